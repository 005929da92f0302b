/*
 * Draws the talent pages from the configuration tables and the state in `TalentModel`. Choosing a
 * tab fills the ten places through `UpdateStars`, which remembers the page in `curr_group`;
 * tapping a place opens the detail panel through `ShowDetail`, which remembers the talent in
 * `curr_star`. A level-up or reset goes to the server, and its callback redraws from those two and
 * the replaced model state. Nothing is changed locally ahead of the reply.
 */
#include "heroes/TalentView.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/ModeRows.h"
#include "foundation/text/Lan.h"
#include "heroes/TalentController.h"
#include "heroes/TalentModel.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Toggle.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

constexpr Color kUnchosenPage = Color::fromRgb(0xbe9651);
constexpr const char* kMet = "00ff00";
constexpr const char* kUnmet = "ff0000";

// `index` is the row's position in the table, not its id. Only the upper end is checked, so
// callers must pass 0 or more, as the loops over `kPages` do.
const config_star_group& pageAt(int index) {
    const auto& pages = tables().starGroupDic.rows();
    if (index >= std::ssize(pages)) throw NullError(fmt::format("There is no talent page {}", index));
    return *pages[std::size_t(index)];
}

int playerLevel() {
    return UserModel::instance().profile().level;
}

/// The talent and the level that it needs first, or nothing.
std::optional<std::pair<int, std::string>> prerequisiteOf(const config_star& star) {
    // `preStar` is an id, optionally followed by an underscore and a level: "105_3" gives 105 and
    // "3", plain "105" gives 105 and "0". Empty text or "0" means there is no prerequisite.
    if (star.preStar.empty() || star.preStar == "0") return std::nullopt;
    const std::vector<std::string> parts = text::split(star.preStar, '_');
    return std::pair{parseInt(parts.at(0)), parts.size() > 1 ? parts[1] : "0"};
}

/// What a talent's levels add up to: a decimal as a single-precision number in seven digits, else a whole one.
std::string effectValue(const config_star& star, int level) {
    // The decimal point in the table's text picks the kind of number: "1.5" at level 3 gives 4.5,
    // "20" at level 3 gives 60. The whole product is taken in 64 bits so that it can't overflow an
    // int.
    if (text::contains(star.preValue, ".")) return numberText(parseFloat(star.preValue) * float(level));
    return std::to_string(std::int64_t(parseInt(star.preValue)) * level);
}

}  // namespace

VELMORA_COMPONENT(TalentView);

void TalentView::Init() {
    onClick("btn_return", [] { TalentController::instance().Return(); });
    onClick("btn_reset", &TalentView::askReset);
    for (int page = 0; page < kPages; ++page) {
        const std::string tab = fmt::format("page_{}", page);
        label(tab + "/label_kind").setText(pageAt(page).name());
        toggle(tab).onChange.add(bind(this, [this, page](bool isOn) { choosePage(page, isOn); }));
    }
    RefreshPageState();
    showCoin();
    label("label_from").setText("");
}

void TalentView::choosePage(int page, bool isOn) {
    const std::string tab = fmt::format("page_{}/label_kind", page);
    // Runs for the tab switched off as well as the one switched on; the first only loses its white
    // text, the second also fills the places.
    label(tab).setColor(isOn ? Color::white() : kUnchosenPage);
    if (isOn) UpdateStars(pageAt(page));
}

bool TalentView::isLocked(const config_star_group& group) {
    // Either shortfall locks the page. With a needed level of 30 and 20 points, a level 30 player
    // with a total of 19 is still locked out.
    return playerLevel() < group.needLevel || TalentModel::instance().totalStar < group.openPoint;
}

void TalentView::RefreshPageState() {
    for (int page = 0; page < kPages; ++page) {
        const config_star_group& group = pageAt(page);
        const std::string cover = fmt::format("page_{}/sprite_disable", page);
        const bool locked = isLocked(group);
        const std::vector<std::string> stars = text::split(group.stars, ',');
        // The first talent in the group's list stands for the page's entry. Until it is learned
        // the tab stays covered, but without a padlock when the page itself is open.
        const bool entryLearned = TalentModel::instance().hasLearned(parseInt(stars.at(0)));
        show(cover, locked || !entryLearned);
        show(cover + "/sprite_lock", locked);
    }
}

bool TalentView::IsPreEnough(const config_star& star) const {
    const auto needs = prerequisiteOf(star);
    if (!needs) return true;
    const TalentModel& model = TalentModel::instance();
    // The first test matters when the needed level is 0: an unlearned talent also has level 0 and
    // would pass the comparison alone.
    return model.hasLearned(needs->first) && model.levelOf(needs->first) >= parseInt(needs->second);
}

void TalentView::UpdateStars(const config_star_group& cfg) {
    // Kept for later calls: `ShowDetail` takes its prices from this group, and the reply callbacks
    // redraw it.
    curr_group = tables().starGroupDic.at(cfg.id);
    const bool locked = isLocked(cfg);
    const int total = TalentModel::instance().totalStar;
    // Each condition has its own colour, so the player sees which one is unmet: at a sufficient
    // level but too low a total, only the points turn red.
    label("label_cost")
        .setText(lan("UI_talent_condition", playerLevel() < cfg.needLevel ? kUnmet : kMet, cfg.needLevel,
                     total < cfg.openPoint ? kUnmet : kMet, cfg.openPoint, total));

    // Places count from 1, so the extra element lets a position serve as index and leaves 0
    // unused. Places still false after the loop have no talent on this page and are hidden, which
    // clears away those of the page shown before.
    std::vector<bool> used(kPlaces + 1, false);
    for (const std::string& id : text::withoutEmpty(text::split(cfg.stars, ','))) {
        const Row<config_star> star = tables().starDic.at(parseInt(id));
        const std::string place = fmt::format("stars/Sprite_{}", star->position);
        // The position comes from the table, so it is checked before it becomes an index into
        // `used`.
        if (star->position >= 1 && star->position <= kPlaces) used[std::size_t(star->position)] = true;
        SceneObject& button = object(place);
        button.setActive(true);
        picture(place + "/icon").setImage(ResUtil::getIconTexture(star->icon));
        RefreshTalentState(*star, button, locked);
        const TalentModel& model = TalentModel::instance();
        label(place + "/label_lv")
            .setText(model.hasLearned(star->id) ? fmt::format("{}/{}", model.levelOf(star->id), star->maxL) : "");
        onClick(place, [this, star] { ShowDetail(*star); });
    }
    for (int place = 1; place <= kPlaces; ++place)
        if (!used[std::size_t(place)]) hide(fmt::format("stars/Sprite_{}", place));
}

void TalentView::RefreshTalentState(const config_star& cs, SceneObject& parent, bool group_lock_state) {
    SceneObject& cover = findNamed(parent, "sprite_disable");
    SceneObject& padlock = findNamed(cover, "sprite_lock");
    const bool learned = TalentModel::instance().hasLearned(cs.id);
    // A learned talent on an open page has neither cover nor padlock. An unlearned one is covered,
    // with the padlock added only while its prerequisite is unmet. A locked page shows both on
    // every talent, learned or not.
    cover.setActive(group_lock_state || !learned);
    padlock.setActive(group_lock_state || (!learned && !IsPreEnough(cs)));
}

void TalentView::ShowDetail(const config_star& star) {
    // Has to be set before a level-up button can be tapped, since `levelUp` reads the talent from
    // here.
    curr_star = tables().starDic.at(star.id);
    onClick("detail/btn_close", [this] { hide("detail"); });
    onClick("detail/btn_lvUP", [this] { levelUp(0); });
    onClick("detail/btn_lvUPMax", [this] { levelUp(1); });
    show("detail");
    picture("detail/icon").setImage(ResUtil::getIconTexture(star.icon));

    const int level = TalentModel::instance().levelOf(star.id);
    const std::vector<std::string> costs = text::split(curr_group ? curr_group->levelExp : "", ',');
    // The prices belong to the page, one entry per level, indexed by the current level. With
    // "1,2,4", an unlearned talent costs 1 and one at level 2 costs 4; at level 3 the list is used
    // up and "0" is shown.
    const std::string cost = level < std::ssize(costs) ? costs[std::size_t(level)] : "0";

    std::string prerequisite;
    const auto needs = prerequisiteOf(star);
    show("detail/tex_pre", needs.has_value());
    if (needs) {
        const Row<config_star> before = tables().starDic.at(needs->first);
        prerequisite = lan("UI_talent_condition_0", before->name(), needs->second);
        picture("detail/tex_pre").setImage(ResUtil::getIconTexture(before->icon));
    }
    label("detail/label_name").setText(star.name());
    // The effect is that of the current level, not the next, so an unlearned talent is described
    // with a value of zero.
    const std::string effect = formatText(star.desc(), effectValue(star, level));
    label("detail/label_detail")
        .setText(fmt::format("[ffc600]{0}：[-]{1}\n{2}", lan("UI_current_level"), level, effect));
    label("detail/label_detail2")
        .setText(fmt::format("[ffc600]{0}：[-]    {1}{2}", lan("UI_consume_level"), cost, prerequisite));
}

void TalentView::levelUp(int totop) {
    // The model already holds the new levels when this callback runs. The places, tabs, detail
    // panel and points all have to be redrawn, because one level can open a page, meet another
    // talent's prerequisite and change the next price.
    TalentModel::instance().LevelUpOneStar(curr_star->id, totop, bind(this, [this] {
                                               MessageText::AddMessageText(lan("UI_talent_success"), 0, 0);
                                               if (curr_group) UpdateStars(*curr_group);
                                               RefreshPageState();
                                               ShowDetail(*curr_star);
                                               showCoin();
                                           }));
}

void TalentView::askReset() {
    const std::string message = lan("UI_reset_talent", tables().findConstant("starResetCost").value_or(""));
    MessageBox::showMessage(message, MessageBox::kOk,
                            bind(this,
                                 [this] {
                                     // The request is sent only from the confirmation's callback.
                                     // A missing cost constant merely leaves that part of the
                                     // question empty.
                                     TalentModel::instance().ResetAllStar(bind(this, [this] {
                                         if (curr_group) UpdateStars(*curr_group);
                                         RefreshPageState();
                                         showCoin();
                                     }));
                                 }),
                            MessageBox::kCancel);
}

void TalentView::showCoin() {
    // The points are an ordinary item in the player's bag, separate from `totalStar`, which
    // decides whether pages open.
    label("label_coin").setText(std::to_string(UserModel::instance().GetItemsCount(kTalentItem)));
}

void TalentView::describe(Members<TalentView>& members) {
    members.inherit<Component>();
}

}  // namespace velmora
