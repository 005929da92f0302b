/*
 * Fills the line-up screen and keeps it in step with FightParterModel, which owns the chosen
 * units. A tab's choice runs UpdatePage, which filters and sorts the roster into `_page_data`, and
 * UpdateList then lays that out on reusable cards. Cards report back through CallBackSelected,
 * which redraws the bottom row and the cards' marks without rebuilding the list. The fight type
 * decides which cards react, which health they show and whether a leader's skill counts. Init must
 * run first, since it reads the carried health that the drawing methods depend on.
 */
#include "lineup/FightParterView.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "battle/scene/FightController.h"
#include "common/HeadPortrait.h"
#include "equipment/SortCompare.h"
#include "foundation/config/rows/SkillRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "heroes/HeroInfoView.h"
#include "lineup/FightKinds.h"
#include "lineup/FightParterController.h"
#include "lineup/LentFighter.h"
#include "lineup/MainDamage.h"
#include "lineup/ParterRender.h"
#include "lineup/UnitFace.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageText.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsModel.h"

namespace velmora {
namespace {

// Kinds 0 to 5 are bit positions in a RoleAttackType, and 6 stands for all of them together. It is
// also an index, so `attStr` and `iconArray` need an entry for it.
constexpr int kAllKinds = 6;
/// The kind that each tab lists.
constexpr std::array kTabKinds{0, 2, 1, 3, 5, 4, kAllKinds};
constexpr int kChineseTabFontSize = 24;
/// With no more heroes than this, the main character's card comes last.
constexpr int kSmallRoster = 4;
constexpr Color kLeadApplies = Color::fromRgb(0xffff00), kLeadIdle = Color::fromRgb(0x9a9a9a);

// No value means that the mode carries no wounds. That differs from a value without an entry for a
// unit, which carriedHpOf reads as unhurt.
std::optional<TrialHooks::HpLeft> carriedHpIn(FightType type) {
    if (type == FightType::Expedition) return TrialHooks::expeditionHp();
    if (type == FightType::SkyTower || type == FightType::Review) return TrialHooks::towerHp();
    return std::nullopt;
}

/// The tower's buildings change heroes for the length of a run.
Unit asShownIn(FightType type, const Unit& unit) {
    if (type != FightType::SkyTower && type != FightType::Review) return unit;
    const Unit changed = TrialHooks::towerHero(unit->heroType);
    if (!changed) return unit;
    // The changed hero is a separate record, so the player's first-skill choice has to be copied
    // onto it.
    changed->normalFirst = unit->normalFirst;
    return changed;
}

/// The end of a leader's skill's `special` may limit it to one mode.
bool leadApplies(const config_skill& skill, FightType type) {
    // Only the part after the last "_" counts: "5_20_9" gives "9", which limits the skill to the
    // expedition. Endings not listed here apply in any mode.
    const std::string mode = text::split(skill.special, '_').back();
    if (mode == "3") return type == FightType::Activity;
    if (mode == "4") return type == FightType::Battle || type == FightType::Defend;
    if (mode == "6") return type == FightType::SkyTower;
    if (mode == "9") return type == FightType::Expedition;
    if (mode == "11") return type == FightType::GuildBoss || type == FightType::ChallengeHall;
    return true;
}

// Text that cannot be read as JSON gives no description instead of an exception, and
// UpdateLeadTips then leaves its label alone.
std::optional<std::string> descriptionOf(const config_skill& skill) {
    try {
        return JsonMapper::ToObject(skill.str())["skill_desc"].toOptionalText();
    } catch (const Error&) {
        return std::nullopt;
    }
}

void showDetails(const Unit& unit) {
    HeroInfoView::Subject subject = unit;
    // The unit in the line-up only stands for the main character, so the details are shown from
    // the player's role record.
    if (isMainCharacter(*unit)) subject = UserModel::instance().userRoles.at(0);
    // Raised before the details open and lowered by their callback, so taps on cards are ignored
    // for as long as they are shown.
    FightParterView::isShowingHeroDetail = true;
    HeroInfoView::ShowHeroDetails(subject, [] { FightParterView::isShowingHeroDetail = false; });
}

void ShowMessage() {
    MessageText::AddMessageText(lan("UI_dungeon_only_friends"));
}

}  // namespace

FightType FightParterView::fightType() {
    return FightController::instance().currFightType;
}

void FightParterView::Init() {
    // The flag is static and outlives a view, so one left raised earlier would make the new screen
    // ignore taps.
    isShowingHeroDetail = false;
    label("label_battle").setText("[b]" + lan("UI_formation_desc"));
    onClick("btn_return", &FightParterView::OnReturn);
    onClick("btn_add_friend", &FightParterView::OnSelectFriend);
    onClick("btn_autoFight", &FightParterView::OnAutoFight);
    // Main alone goes through the rune warning before the fight. The choice is made once, here, so
    // the fight type must be set before Init.
    onClick("btn_fight", fightType() == FightType::Main ? &FightParterView::OnFightMain : &FightParterView::OnFight);
    // Read before anything is drawn, since markCard and the removal of dead units both look at it.
    _dieheros_hp = carriedHpIn(fightType());

    FightParterModel& lineUp = FightParterModel::instance();
    // Lent units left from an earlier visit go first, so a loan has to be placed anew.
    lineUp.removeLentUnits();
    // A pit's defence brings its own choices, which the device's stored ones would overwrite.
    if (fightType() != FightType::MineDefend) lineUp.RefreshSkill();
    // Their fingers point at the places of the campaign's line-up, for the stage that they prepare.
    if (fightType() == FightType::Main) {
        TutorialGuideController::Instance().ZuziLead();
        TutorialGuideController::Instance().DwagsLead();
    }
    lineUp.UseDungeonAsDefaultJJC();

    DiffFightType();
    InitPage();
    // A review shows no chosen units, so the bottom row is neither drawn nor bound to changes of
    // position.
    if (fightType() == FightType::Review) return;
    BottonSelectedHeros();
    OnBottomRolePosChange = bind(this, &FightParterView::BottonSelectedHeros);
}

void FightParterView::InitPage() {
    const std::string& language = Lan::instance().nowLan;
    const bool isChinese = language == Lan::kSimplifiedChinese || language == Lan::kTraditionalChinese;
    for (SceneObject* tab : object("page").children()) {
        // The tab's place picks the kind: the second tab, at index 1, gets kind 2 for its name,
        // icon and filter. A child beyond the seventh would make `at` throw.
        const int kind = kTabKinds.at(tab->siblingIndex());
        Label& words = *tab->getInChildren<Label>();
        words.setText("[b]" + lan(attStr.at(kind)));
        if (isChinese) words.fontSize = kChineseTabFontSize;
        findNamed(*tab, "damage_type").require<Sprite>().setSprite(iconArray.at(kind));
        tab->require<Toggle>().whenChosen(bind(this, [this, kind] { UpdatePage(kind); }));
        // The kinds' tabs say the same word in the colours of their icons; on the chosen tab's gold it is white.
        tab->require<Toggle>().onChange.add(
            bind(this, [&words, tint = words.color()](bool isOn) { words.setColor(isOn ? Color::white() : tint); }));
    }
}

// Builds the list for one tab. Kind 2 gives the mask 1 << 2 = 4, and a unit is listed when its
// attack type shares a bit with the mask.
void FightParterView::UpdatePage(int kind) {
    const int mask = kind == kAllKinds ? int(RoleAttackType::ALL) : 1 << kind;
    const auto isListed = [mask](const Unit& unit) { return (int(unit->GetRoleAttackType()) & mask) != 0; };
    const RoleMercenaryModel& roster = RoleMercenaryModel::instance();
    // Taken and reset in one step, so the tutorial's hero is put in front for a single page. It is
    // skipped in the loop below, or it would be listed twice.
    const int first = std::exchange(TutorialGuideController::Instance().firstPosID, 0);

    _page_data.clear();
    for (const auto& [type, hero] : roster.userHeros)
        if (type != first && isListed(hero)) _page_data.push_back(asShownIn(fightType(), hero));
    auto sorted = std::ssize(_page_data);
    if (const Unit& main = FightParterModel::instance().role2hero(); is_role_optional && isListed(main)) {
        _page_data.push_back(main);
        // Widening the range lets the main character be sorted among the heroes. With four in the
        // roster, all listed, `sorted` stays 4 and the main character at index 4 keeps the last
        // place. The size of the whole roster decides, not the number listed on this tab.
        if (int(roster.userHeros.size()) > kSmallRoster) ++sorted;
    }
    std::stable_sort(_page_data.begin(), _page_data.begin() + sorted,
                     [](const Unit& a, const Unit& b) { return SortCompare::CompareHero(*a, *b) < 0; });
    // Inserted after the sort so that it stays in front, and without asking whether the tab's kind
    // matches.
    if (const Unit pointedAt = roster.hero(first)) _page_data.insert(_page_data.begin(), pointedAt);
    UpdateList();
}

// Cards are made when a list is longer than any before it and are then kept. After a list of 12, a
// list of 5 reuses the first five cards and hides the other seven.
void FightParterView::UpdateList() {
    while (_render_list.size() < _page_data.size())
        _render_list.emplace_back(&object("render").clone(&object("grid")).require<ParterRender>());
    for (std::size_t i = 0; i < _render_list.size(); ++i) {
        ParterRender& card = *_render_list[i];
        card.object().setActive(i < _page_data.size());
        if (i >= _page_data.size()) continue;
        // Before markCard, which looks up the health of the unit that the card holds.
        card.installData(_page_data[i], cardAction());
        markCard(card);
        // The unit is captured by value because `_page_data` is refilled on the next tab, while
        // the handler stays on the card.
        onLongPress(card.object("other"), [unit = _page_data[i]] { showDetails(unit); });
    }
    show("label_none", _page_data.empty());
    grid("grid").reposition();
    scrollView("Scroll View").resetPosition();
}

// Random cards answer with a message and review cards get an empty callback. In the other modes
// the callback only redraws, so the line-up must already have changed when it runs.
Callback FightParterView::cardAction() {
    if (fightType() == FightType::Random) return ShowMessage;
    if (fightType() == FightType::Review) return {};
    return bind(this, &FightParterView::CallBackSelected);
}

void FightParterView::markCard(ParterRender& card) const {
    // In modes with carried wounds a card is marked through its health, in the others through its
    // selection.
    if (_dieheros_hp) {
        card.ExpeditionHp(carriedHpOf(*card.unit()));
    } else {
        card.UpdateSelected(fightType() == FightType::Random);
    }
}

// A unit without an entry has not been hurt yet and counts as 1, and 0 means dead.
float FightParterView::carriedHpOf(const UserHeroVO& unit) const {
    const float* hp = _dieheros_hp ? _dieheros_hp->tryGet(unit.heroType) : nullptr;
    return hp ? *hp : 1;
}

void FightParterView::BottonSelectedHeros() {
    FightParterModel& lineUp = FightParterModel::instance();
    for (const Unit& unit : lineUp.selectHeros())
        if (carriedHpOf(*unit) == 0) lineUp.Remove(*unit);

    // Read again because removals move the later units forward, and slots are matched to units by
    // index.
    const std::vector<Unit> units = lineUp.selectHeros();
    for (SceneObject* slot : object("slt").children()) {
        const int place = slot->siblingIndex();
        slot->setActive(place < std::ssize(units));
        if (place >= std::ssize(units)) continue;
        slot->require<ParterRender>().installSelectedData(asShownIn(fightType(), units[place]),
                                                          bind(this, &FightParterView::CallBackSelected));
    }
    grid("slt").reposition();
    UpdateLeadTips();
}

void FightParterView::CallBackSelected() {
    BottonSelectedHeros();
    UpdateFriendIcon();
    // Hidden cards are left over from a longer list and still hold its units. UpdateList marks
    // them when it uses them again.
    for (const Ref<ParterRender>& card : _render_list)
        if (card->object().isActiveSelf()) markCard(*card);
}

// The first unit leads. An empty line-up or a lent leader gives the general text in grey, and a
// leader's skill that does not count in this mode keeps its description but is grey too.
void FightParterView::UpdateLeadTips() {
    const std::vector<Unit> units = FightParterModel::instance().selectHeros();
    const Row<config_skill> lead = !units.empty() && !isLent(*units.front()) ? leaderSkillOf(*units.front()) : nullptr;
    const std::optional<std::string> tip = lead ? descriptionOf(*lead) : lan("UI_label_ranking");
    // A skill without a readable description leaves both the text and its colour as they were.
    if (!tip) return;
    label("label_battle").setText(*tip);
    label("label_battle").setColor(lead && leadApplies(*lead, fightType()) ? kLeadApplies : kLeadIdle);
}

void FightParterView::UpdateFriendIcon() {
    if (!object("fri").isActiveSelf()) return;
    const FriendsModel::Partner& loan = FriendsModel::instance().selectedFriends;
    // In the campaign the lent unit has a card in the bottom row instead.
    const bool showsLoan = loan.record.isPresent() && !isCampaignFight(fightType());
    show("friend_icon", showsLoan);
    if (!showsLoan) return;

    Picture& icon = picture("friend_icon");
    // A `heroType` of 0 means that the friend's main character is lent, shown by the friend's own
    // portrait and achievement. Other values show the lent hero.
    if (loan.heroType != 0) return icon.setImage(heroPortrait(*loan.hero));
    icon.setImage(portraitOf(loan.record));
    AddHeadAchievement(icon, loan.record["user"]["useAchievement"].toText());
}

void FightParterView::OnSelectFriend() {
    const std::vector<Unit> units = FightParterModel::instance().selectHeros();
    // Lent units are left out of the count, so a player with four units and a loan can still
    // change the loan. Five own units leave no place, except in an activity.
    const auto ownUnits = std::ranges::count_if(units, [](const Unit& unit) { return !isLent(*unit); });
    if (fightType() != FightType::Activity && std::size_t(ownUnits) >= FightParterModel::kMaxUnits)
        return MessageText::AddMessageText(lan("UI_friend_add_fight"));
    // The chosen units survive the closing because the model holds them, not the view.
    FightParterController::instance().HideView();
    FriendsController::instance().ShowSelectFriendFightVL();
}

}  // namespace velmora
