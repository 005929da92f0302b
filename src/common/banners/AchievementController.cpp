/*
 * Queues ribbon banners as functions that can open them, and releases one at a time through
 * `next`. A banner that is destroyed calls `next` again, as do the reward pop-ups after their last
 * one. The function behind the released banner is kept, so `makeWay` can close the banner for a
 * reward and put it back at the head of the queue. Skill banners skip the queue: they open at once
 * and hold the rewards back until they are gone.
 */
#include "common/banners/AchievementController.h"

#include "common/HeadPortrait.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeDelayUtil.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "player/records/PlainRecords.h"
#include "player/records/UserHeroVO.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"
#include "screen/View.h"

namespace velmora {
namespace {

/// Its effect's events reveal and clear the words in step with the ribbon.
class Banner : public View {
public:
    static Banner& open() { return openScreen<Banner>("common/Panel_Achievement"); }

    /// Shows the text while the ribbon is open, and goes with it.
    void announce(std::string text) {
        label("label_name").setText(std::move(text));
        onEffectEvent("start", [this] { show("words"); });
        onEffectEvent("end", [this] { hide("words"); });
        // Closing here is what lets the queue move on, because the banner's destruction calls
        // `next`.
        effect().state().onEnd.add(bind(this, [this](int) { close(); }));
    }

    // The effect freezes at its "stop" event with the words in view, and a tap then closes the
    // banner. An effect that runs to its end becomes tappable there too, so the banner can still
    // be dismissed.
    void holdUntilTapped() {
        onEffectEvent("start", [this] { show("words"); });
        onEffectEvent("stop", [this] {
            effect().pause = true;
            makeTappable();
        });
        effect().state().onEnd.add(bind(this, [this](int) { makeTappable(); }));
    }

private:
    SkeletonAnimation& effect() const { return component<SkeletonAnimation>("tongguan"); }

    void onEffectEvent(std::string name, Callback handler) {
        effect().state().onEvent.add(bind(this, [name, handler](int, const std::string& event) {
            if (event == name) handler();
        }));
    }

    void makeTappable() {
        show("Sprite");
        onClick("Sprite", [this] { close(); });
    }

    // It goes at the end of a frame, when nothing new should be opened.
    void onDestroy() override {
        // A delay of zero puts the call off until this object's destruction is over. The lambda
        // goes through the singleton and not `this`, which is gone by then.
        TimeDelayUtil::instance().delaySeconds(0, [] { AchievementController::instance().next(); });
    }
};

/// Of the highest level that the skill has reached. Nothing when its `str` holds no such list.
std::optional<std::string> levelDescription(const config_skill& skill, int level) try {
    const JsonData levels = JsonMapper::ToObject(skill.str())["skill_level"];
    if (!levels.IsArray()) return std::nullopt;
    std::string description;
    for (const JsonData& entry : levels.elements()) {
        if (const int from = entry["level"].toInt(); from <= level)
            description = lan("UI_role_level", from) + " : " + entry["desc"].toText();
    }
    return description;
} catch (const Error&) {
    return std::nullopt;
}

}  // namespace

AchievementController& AchievementController::instance() {
    static AchievementController controller;
    return controller;
}

// The hooks capture `this` and are not removed here; the controller is a function-local static, so
// it lasts until the program ends.
AchievementController::AchievementController() {
    GetSomethingView::afterLast.add([this] { next(); });
    GetSomethingView::beforeOpen.add([this] { makeWay(); });
}

void AchievementController::whenFree(Opener open) {
    waiting_.push_back(std::move(open));
    next();
}

// Can be called at any time: it does nothing while a reward shows, a released banner is open or
// the queue is empty.
void AchievementController::next() {
    if (GetSomethingView::isBusy() || isOpen(released_) || waiting_.empty()) return;
    // The function is kept after its call because `makeWay` may need it to open the same banner
    // again.
    releasedBy_ = std::move(waiting_.front());
    waiting_.pop_front();
    released_ = releasedBy_();
}

void AchievementController::makeWay() {
    if (!isOpen(released_)) return;
    // An achievement that waits again still keeps others out.
    if (released_.get() == _tran.get()) achievementWaits_ = true;
    released_->close();
    released_ = nullptr;
    // At the front, so the interrupted banner comes back before those that were queued behind it.
    waiting_.push_front(std::move(releasedBy_));
}

void AchievementController::ShowAchievement(const config_achievement& ca) {
    if (isOpen(_tran) || achievementWaits_) return;
    // Set before queueing, since `whenFree` may run the function at once and that clears the flag.
    // Set afterwards, it would stay on and block later achievements.
    achievementWaits_ = true;
    whenFree([this, id = ca.id]() -> View& {
        achievementWaits_ = false;
        // Looked up again by id, because the banner may open long after the caller's reference has
        // gone.
        const config_achievement& reached = *tables().achievementDict.at(id);
        Banner& banner = Banner::open();
        _tran = &banner;
        banner.show("render_tx");
        // Moves the frame to the centre, undoing the small drop that `AddHeadAchievement` gives it
        // on a portrait.
        if (Picture* frame = AddHeadAchievement(banner.widget("render_tx"), std::to_string(reached.id)))
            frame->object().setLocalPosition({});
        banner.announce(reached.name());
        return banner;
    });
}

void AchievementController::ShowStr(std::string str, float x, float y) {
    whenFree([str = std::move(str), x, y]() -> View& {
        Banner& banner = Banner::open();
        banner.object().setLocalPosition({x, y, 0});
        // Passes a copy, as this function runs a second time if a reward interrupts the banner.
        banner.announce(str);
        return banner;
    });
}

void AchievementController::showStrWithDelay(std::string str, float delay, float x, float y) {
    // The text joins the queue when the delay is over, so banners queued meanwhile go first.
    TimeDelayUtil::instance().delaySeconds(delay, [=, this] { ShowStr(str, x, y); });
}

void AchievementController::ShowSkill(const UserSkillVO& skillVO) {
    showSkill(*tables().skillDic.at(skillVO.skillType), skillVO.level);
}

void AchievementController::ShowSkill(const UserHeroSkillVo& skillVO) {
    showSkill(*skillVO.skillc, skillVO.level);
}

void AchievementController::showSkill(const config_skill& skill, int level) {
    Banner& banner = Banner::open();
    // It waits for a tap, and the rewards wait for it.
    GetSomethingView::holdWhileOpen(banner.object());
    banner.show("skill_shade");
    banner.show("skill_render");
    banner.picture("skill_icon").setImage(ResUtil::getIconTexture(skill.icon));
    // The level before the rise stands beside the new one, for example 4 and 5.
    banner.label("label_money").setText(lan("UI_role_level", level - 1));
    banner.label("label_money (1)").setText(lan("UI_role_level", level));
    if (const auto description = levelDescription(skill, level))
        banner.label("label_name1").setText("[ffc600]" + *description + "[-]");
    banner.holdUntilTapped();
}

}  // namespace velmora
