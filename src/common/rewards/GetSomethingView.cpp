/*
 * Shows reward pop-ups one at a time. `ShowView` opens a pop-up at once or queues it in `popCache`
 * when one is showing, a window holds them back or others wait already; `HideView` closes the
 * current one and goes on to the next. A new hero first gets the spinning card, and the pop-up
 * behind it is filled when that closes. The queue, the holds, the open pop-up and `onHideView` are
 * shared by all callers, and the hook runs once the queue is empty, not after each pop-up.
 */
#include "common/rewards/GetSomethingView.h"

#include <array>
#include <string_view>

#include "common/CommonHooks.h"
#include "common/rewards/AwardList.h"
#include "common/rewards/GetHeroEffect.h"
#include "common/rewards/RewardBlocks.h"
#include "foundation/time/TimeDelayUtil.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/script/ScriptClass.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/layout/FitContent.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/records/AttributeSet.h"
#include "player/records/UserEquipVO.h"
#include "player/records/UserHeroVO.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"
#include "screen/SoundManager.h"

namespace velmora {
namespace {

using Objs = GetSomethingView::Objs;

constexpr float kLevelUpSeconds = 5;
constexpr Vec3 kNewHeroCrestPlace{0, 170, 0};
constexpr std::array<std::string_view, 2> kNewHeroTemplates{"GetSomething/GetSomething", "GetSomething/GetHeroEffect"};

/// Null when the record is missing or of another class.
template <class T>
std::shared_ptr<T> recordAt(const Objs& objs, std::size_t index) {
    if (index >= objs.size()) return nullptr;
    // Heroes are an alternative of their own in the list, while every other record sits inside a
    // `Goods`.
    if constexpr (std::same_as<T, UserHeroVO>) {
        const auto* hero = std::get_if<std::shared_ptr<T>>(&objs[index]);
        return hero ? *hero : nullptr;
    } else {
        const auto* goods = std::get_if<Goods>(&objs[index]);
        return goods ? goods->as<T>() : nullptr;
    }
}

template <class T>
const T& requiredAt(const Objs& objs, std::size_t index) {
    if (const auto record = recordAt<T>(objs, index)) return *record;
    // Thrown while a block is being filled, this ends in `fill`, which closes the pop-up and lets
    // the next one come.
    throw NullError("The reward pop-up was not given the records that it is to show");
}

GoodsList goodsOf(const Objs& objs) {
    GoodsList all;
    // Heroes and the closing text are passed over.
    for (const auto& obj : objs)
        if (const auto* goods = std::get_if<Goods>(&obj)) all.push_back(*goods);
    return all;
}

std::string closingText(const Objs& objs) {
    // Text counts only as the last element; elsewhere in the list it is ignored.
    const auto* text = objs.empty() ? nullptr : std::get_if<std::string>(&objs.back());
    return text ? *text : "";
}

GetSomethingView::Obj objFromScript(const Value& value) {
    // Text is tested first, since the next line needs a record instance. What is neither text nor
    // a hero must be something an icon can show, or the conversion throws.
    if (const auto* text = value.getIf<std::string>()) return *text;
    if (value.toInstance().type->isA(typeOf<UserHeroVO>())) return fromValue<std::shared_ptr<UserHeroVO>>(value);
    return fromValue<Goods>(value);
}

void showFromScript(Reward type, const Value::List& records) {
    Objs objs;
    std::ranges::transform(records, std::back_inserter(objs), objFromScript);
    GetSomethingView::ShowView(type, std::move(objs));
}

/// Keeps the pop-ups waiting while its window is open.
class RewardHold : public Component {
    // The window goes at the end of a frame, when nothing new should be opened.
    void onDestroy() override {
        // With the delay, `resume` runs after the window's destruction, when `isHeld` no longer
        // counts this hold. If another window still holds the pop-ups, the call does nothing.
        TimeDelayUtil::instance().delaySeconds(0, [] { GetSomethingView::resume(); });
    }
};

}  // namespace

VELMORA_SCRIPT_CLASS(GetSomethingView);

void GetSomethingView::ShowView(Reward type, Objs objs) {
    // A hero joins once: a reply that names him again, or a hundred thousand times, would queue as many pop-ups, each
    // waiting for two touches, and hold every screen behind them.
    if (const int heroType = newHeroType(type, objs); heroType != 0 && isNewHeroTold(heroType))
        return log::warning("The pop-up of new hero {} was asked for again, and left out", heroType);
    // Stays hidden across the whole queue; `HideView` brings it back after the last pop-up.
    RewardHooks::showTutorialOverlay(false);
    // A queue that is not empty also sends the newcomer to its end, which keeps the order of the
    // requests. `resume` then opens the oldest one if nothing stands in the way.
    if (isShowing() || isHeld() || !popCache.empty()) {
        popCache.push_back({type, std::move(objs)});
        return resume();
    }
    open(type, objs);
}

int GetSomethingView::newHeroType(Reward type, const Objs& objs) {
    // Zero stands for no new hero: another kind of pop-up, or a list without a hero at its head.
    // `ShowView` never treats zero as a repeat.
    const auto hero = type == Reward::NewHero ? recordAt<UserHeroVO>(objs, 0) : nullptr;
    return hero ? hero->heroType : 0;
}

bool GetSomethingView::isNewHeroTold(int heroType) {
    const auto isOfHero = [heroType](const GetObj& waiting) {
        return newHeroType(waiting.type, waiting.objs) == heroType;
    };
    // `shownHeroType_` is not reset on closing, so it means something only while a pop-up is
    // showing. The same hero may be announced again once his pop-up has gone and none waits.
    return (isShowing() && shownHeroType_ == heroType) || std::ranges::any_of(popCache, isOfHero);
}

void GetSomethingView::forgetWaiting() {
    popCache.clear();
}

void GetSomethingView::open(Reward type, const Objs& objs) {
    beforeOpen();
    GetSomethingView& popUp = openScreen<GetSomethingView>("GetSomething/GetSomething");
    // Set before anything is filled: from here on further requests are queued, and a filling that
    // fails can close this pop-up through `HideView`.
    _this = popUp;
    shownHeroType_ = newHeroType(type, objs);
    if (type != Reward::NewHero) return popUp.fill(type, objs);

    // Kept out of sight behind the spinning card; `fill` makes it active again.
    popUp.object().setActive(false);
    // The records are copied into the callback because the card outlives this call, and `resume`
    // passes in a local that is gone by then.
    ShowHero(objs, bind(&popUp, [&popUp, objs] { popUp.fill(Reward::NewHero, objs); }));
    // A feature's own hook, such as the summon screen's way back from its result, runs before the offer opens.
    if (Callback openShop = RewardHooks::limitShopOpener()) {
        onHideView = [before = std::move(onHideView), openShop = std::move(openShop)] {
            before();
            openShop();
        };
    }
}

void GetSomethingView::resume() {
    if (isShowing() || isHeld() || popCache.empty()) return;
    const GetObj next = std::move(popCache.front());
    // The entry leaves the queue before it is opened. Should its filling fail, `HideView` calls
    // back into here, and would otherwise open the same entry again.
    popCache.pop_front();
    open(next.type, next.objs);
}

bool GetSomethingView::isBusy() {
    // Windows that hold the queue do not count: with nothing waiting, a held queue is not busy.
    return isShowing() || !popCache.empty();
}

bool GetSomethingView::isHeld() {
    // Holds are never released by hand. A reference whose window has been destroyed is empty and
    // is dropped here.
    std::erase_if(holds_, [](const Ref<Component>& hold) { return !hold; });
    return !holds_.empty();
}

void GetSomethingView::holdWhileOpen(SceneObject& window) {
    holds_.push_back(window.add<RewardHold>());
}

void GetSomethingView::showAwards(const GoodsList& awards) {
    // An empty list opens nothing, and so `onHideView` is not run on its account either.
    if (!awards.empty()) ShowView(Reward::Awards, Objs(awards.begin(), awards.end()));
}

void GetSomethingView::showAwardEntries(const JsonData& entries) {
    showAwards(awardEntries(entries));
}

bool GetSomethingView::readNewHeroAhead(const UserHeroVO& hero, std::size_t turn,
                                        std::vector<std::shared_ptr<const void>>& held) {
    // Turns 0 and 1 read the two templates, and turn 2 is the card's own turn 0. The last picture
    // comes at turn 5, and turn 6 gives false.
    if (turn >= kNewHeroTemplates.size()) return GetHeroEffect::readAhead(hero, turn - kNewHeroTemplates.size(), held);
    held.push_back(Resources::instance().find<Template>(kNewHeroTemplates[turn]));
    return true;
}

void GetSomethingView::ShowHero(const Objs& objs, Callback onClose) {
    const auto hero = recordAt<UserHeroVO>(objs, 0);
    // With no card to show, the callback runs at once, so the pop-up is still filled or given up
    // rather than left hidden.
    if (!hero || !hero->config()) return onClose();
    openScreen<GetHeroEffect>("GetSomething/GetHeroEffect").Init(*hero, std::move(onClose));
}

bool GetSomethingView::isShowing() {
    return isOpen(_this);
}

void GetSomethingView::HideView() {
    if (isShowing()) {
        _this->object().setActive(false);
        _this->close();
    }
    // Cleared before `resume`, which opens nothing while a pop-up counts as showing.
    _this = nullptr;
    // With more waiting, the hook and `afterLast` are put off, even if a hold keeps the next
    // pop-up from opening right now.
    if (!popCache.empty()) return resume();
    // The level-up pop-up names the features it opens itself, so nothing comes after it to bring a lesson's guide
    // back: it comes back here, whatever the last pop-up was.
    RewardHooks::showTutorialOverlay(true);
    // The hook is emptied before it runs, so it runs once, and one that sets a new hook for a
    // further pop-up does not have it wiped out afterwards.
    std::exchange(onHideView, {})();
    afterLast();
}

void GetSomethingView::fill(Reward type, const Objs& objs) {
    _type = type;
    object().setActive(true);
    // Appears when the opening tween has finished.
    component<TweenScale>("tween").onFinished = bind(this, [this] { show("go"); });
    onClick("btn_ok", &GetSomethingView::HideView);

    // A pop-up that cannot be filled must not hold up those behind it.
    bool isFilled = false;
    log::guarded([&] { isFilled = fillBlock(type, objs); });
    // A failed pop-up leaves before the sound and the title picture, and the next one in the queue
    // follows at once.
    if (!isFilled) return HideView();
    // The icons pop up once the band has taken the room that they fill at their full size.
    component<FitContent>("band").fit();
    // Null for pop-ups that did not open the awards block.
    if (auto* awards = object("items_drop").get<AwardsBlock>()) awards->popIn();

    const bool isGift = type == Reward::Awards || type == Reward::AwardsAndText;
    SoundManager::Instance().playEffect(isGift ? "sound/ui/reward" : "sound/ui/ui_lvup");
    picture("sp_title")
        .setImage(ResUtil::getUITexture(type == Reward::NewHero ? "Textures/UI/xingxing" : "Textures/UI/ditu01"));
}

// Sets the title, shows the named part of the template and attaches the block that fills it; the
// caller then hands the records to the returned block.
template <class Block>
Block& GetSomethingView::openBlock(std::string_view name, std::string_view titleKey) {
    label("label_title").setKey(std::string(titleKey));
    show(name);
    return object(name).add<Block>();
}

// False means a type without a case here. A missing record does not return false but throws, and
// `fill` treats both alike.
bool GetSomethingView::fillBlock(Reward type, const Objs& objs) {
    const auto hero = [&](std::size_t index) -> auto& {
        return requiredAt<UserHeroVO>(objs, index);
    };
    switch (type) {
        case Reward::PlayerLevel:
            openBlock<LevelUpBlock>("level_up", "UI_get_something_1").showPlayer();
            // This is the one pop-up that also closes by itself.
            after(kLevelUpSeconds, &GetSomethingView::HideView);
            return true;
        case Reward::RuneLevel:
            openBlock<LevelUpBlock>("level_up", "UI_get_something_7").showRune(requiredAt<RuneVO>(objs, 0));
            return true;
        case Reward::EquipAdvance:
        case Reward::EquipStar:
            openBlock<EquipUpBlock>("equip_up", type == Reward::EquipStar ? "UI_get_something_3" : "UI_get_something_2")
                .compare(requiredAt<UserEquipVO>(objs, 0), requiredAt<UserEquipVO>(objs, 1));
            return true;
        case Reward::Awards:
        case Reward::AwardsAndText:
            // Both award types are filled alike: a text at the end of the list is shown whichever
            // of them was asked for.
            openBlock<AwardsBlock>("items_drop", "UI_get_something_4").showAwards(goodsOf(objs), closingText(objs));
            caption("btn_ok").setKey("UI_task_btn_1");
            caption("btn_ok").setText(caption("btn_ok").plainText());
            return true;
        case Reward::HeroAdvance:
            openBlock<HeroUpBlock>("hero_up", "UI_get_something_2").showAdvance(hero(0), hero(1));
            return true;
        case Reward::HeroLevel:
            openBlock<HeroUpBlock>("hero_up", "UI_get_something_7").showLevel(hero(0), hero(1));
            return true;
        case Reward::HeroStar:
            openBlock<HeroUpBlock>("hero_up", "UI_get_something_6").showStar(hero(0), hero(1));
            return true;
        case Reward::HeroSublime:
            openBlock<HeroUpBlock>("hero_up", "UI_get_something_5").showSublimation(hero(0));
            return true;
        case Reward::NewHero:
            // Released before the move, so that the crest keeps the place given to it next.
            widget("sp_title").releaseAnchors();
            object("sp_title").setLocalPosition(kNewHeroCrestPlace);
            openBlock<NewHeroBlock>("got_hero", "UI_get_something_hero").introduce(hero(0));
            return true;
    }
    return false;
}

bool GetSomethingView::IsBaseAttInt(std::string_view baseKey) {
    // The namespace is needed: the bare name would find this method and call it without end.
    return velmora::IsBaseAttInt(baseKey);
}

std::string GetSomethingView::AttKeyToFightModelKey(std::string_view attKey) {
    static const OrderedMap<std::string, std::string> renamed{
        {"hpMaxV", "hpMax"}, {"shieldV", "shieldMax"}, {"defenceV", "defence"},  {"deBlockV", "deBlock"},
        {"deCriV", "deCri"}, {"blockV", "block"},      {"missOddsV", "missOdds"}};
    // Keys that are not in the map come back unchanged: "hpMaxV" gives "hpMax", while "hpMax"
    // stays as it is.
    return renamed.valueOr(attKey, std::string(attKey));
}

void GetSomethingView::describe(Members<GetSomethingView>& members) {
    members.inherit<Component>();
    VELMORA_FIELDS(members, onHideView);
    // Scripts get the wrapper, which turns their untyped list into records before it calls the
    // real method.
    members.method("ShowView", &showFromScript);
    VELMORA_METHODS(members, HideView, IsBaseAttInt, AttKeyToFightModelKey, showAwardEntries);
}

}  // namespace velmora
