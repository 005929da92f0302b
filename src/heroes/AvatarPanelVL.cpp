// The frame of the main character's panel: the role area beside every page, the tabs, and the way back.

#include "heroes/AvatarPanelVL.h"

#include <algorithm>
#include <array>

#include "battle/core/model/FightRoleModel.h"
#include "campaign/DungeonMainController.h"
#include "common/figures/RoleCreate.h"
#include "common/items/ItemRender.h"
#include "common/tooltips/EquipCompareTipsLeft.h"
#include "common/tooltips/Tooltips.h"
#include "equipment/EquipStrengthenController.h"
#include "equipment/EquipsFilter.h"
#include "equipment/SortCompare.h"
#include "equipment/StrengthController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/text/Lan.h"
#include "heroes/AvatarPanelController.h"
#include "heroes/RoleMercenaryController.h"
#include "lineup/pickers/SelectEquip.h"
#include "lineup/pickers/SelectOne.h"
#include "mainpage/MainPageController.h"
#include "mainpage/ModuleName.h"
#include "mainpage/ModuleOpenController.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "player/RuneModel.h"
#include "player/records/UserHeroVO.h"
#include "pvp/arena/BattleAreaControl.h"
#include "runes/RuneController.h"
#include "screen/ResUtil.h"
#include "screen/badges/RedPointModel.h"
#include "screen/dialogs/MessageText.h"
#include "social/chat/ChatController.h"
#include "social/friends/FriendsController.h"
#include "social/mail/MailController.h"

namespace velmora {
namespace {

constexpr int kTopStars = 5;
constexpr int kRuneSlots = 6;
/// The body positions of the four slots, child by child: weapon, hair, top, low.
constexpr std::array kSlotPositions{bodySlot::kWeapon, bodySlot::kHair, bodySlot::kTop, bodySlot::kLow};
constexpr Vec2 kSlotCollider{88, 88};
// A page number with "p" before it names its root, so page 6 is "p6". "p4" is left out because the
// star row and the slots under it stay visible beside whichever page is open.
constexpr std::array kPageRoots{"p0", "p2", "p3", "p6"};

// Code that only draws keeps the default for `silent`; code that answers a tap passes false.
bool isUnlocked(std::string_view module, bool silent = true) {
    return ModuleOpenController::instance().IsModelOpen(module, silent);
}

std::string slotName(int child) {
    return fmt::format("p4/equips2/slot{}", child);
}

}  // namespace

void AvatarPanelVL::init() {
    onClick("btn_return", &AvatarPanelVL::OnReturn);
    object("page_m");
    object("tog_group");
    object("Panel_fly");
    for (const char* root : kPageRoots)
        object(fmt::format("page_view/{}", root));
    object("pxp/p4");
    object("p4/rolePos");
    dict.clear();
    // Entry n is the level cap after n break-throughs; levelCap reads the list.
    max_level_arr = text::split(tables().constant("heroBreakThroughMaxLevel"), ',');
    frm = std::make_shared<FightRoleModel>();
    // The subscription starts before installData has supplied a character, so OnItemChange has to
    // cope with an empty _hero_vo. onDestroy removes the same pair of object and method.
    UserModel::instance().userChange.add(bind(this, &AvatarPanelVL::OnItemChange));
}

// Shows the first character of `roles`; an empty list or a null first entry throws before any
// member is changed. _isOtherRole has to be settled before the first drawing, because the drawing
// methods read it to decide what is enabled.
void AvatarPanelVL::installData(RoleList roles, EquipList equips, SkillList skills) {
    if (roles.empty() || !roles.front()) throw NullError("The main character's panel needs a character");
    _roles = std::move(roles);
    _equips = std::move(equips);
    _skills = std::move(skills);
    _currentRole = _hero_vo = _roles.front();
    const auto& player = UserModel::instance().userInfo();
    // With no player record loaded, the character counts as another player's, and the panel is
    // read-only.
    _isOtherRole = !player || _currentRole->uid != player->uid;
    if (_isOtherRole) {
        // The player's own characters are linked to the player's lists by the store; another player's are not.
        _currentRole->setEquips(_equips);
        _currentRole->setSkills(_skills);
    }
    RefreshRoleInfo(AvatarPanelController::kWithFigure);
    // The tabs are bound once per panel. Binding them again for a second character would add
    // another onChange handler to the same toggles, and one tap would then draw the page twice.
    if (!_toggle_page) InitTogglePage();
    Toggle4();
    Toggle1();
}

// Without kWithFigure the figure and the four slots stay as they are, and the texts, the badge and
// the stars are redrawn. Of the pages, the attributes and the skills are redrawn here if open; the
// advance and break-through pages are not.
void AvatarPanelVL::RefreshRoleInfo(int t) {
    if (!_hero_vo) return;
    if (t == AvatarPanelController::kWithFigure) {
        // The old figure has to go first, or the new one would stand in the same place together
        // with it.
        releaseFigures();
        const EquipList& worn = _isOtherRole ? _equips : UserModel::instance().userEquips;
        RoleCreate::createRole(*_currentRole, worn, &object("p4/rolePos"));
        Update4Equips();
    }
    InitRole();
    // The index alone does not prove that the page is visible, since it starts as kAttributes
    // before a tab has been chosen; the root's own state is checked as well.
    if (_page_index == kAttributes && object("p0").isActive()) {
        UpdateBaseAtt();
        OtherAtt();
    }
    Toggle4();
    if (_page_index == kSkills && object("p3").isActive()) Toggle3();
}

// Takes the first child until none is left, so releaseRole has to detach the figure from the stand
// before it returns; otherwise the loop would not end.
void AvatarPanelVL::releaseFigures() {
    SceneObject& stand = object("p4/rolePos");
    while (stand.childCount() > 0)
        RoleCreate::releaseRole(stand.childAt(0));
}

// Turns _page_index into a root's name, shows that root, hides the others and then draws the page.
// A number without a root, such as 4, returns before anything is hidden, so the page on screen
// stays.
void AvatarPanelVL::SwitchPage() {
    const std::string shown = fmt::format("p{}", _page_index);
    if (std::ranges::find(kPageRoots, shown) == kPageRoots.end()) return;
    for (const char* root : kPageRoots)
        show(fmt::format("page_view/{}", root), root == shown);
    switch (_page_index) {
        case kAttributes:
            UpdateBaseAtt();
            OtherAtt();
            return;
        case kAdvance: return Toggle2();
        case kSkills: return Toggle3();
        case kBreakThrough: return Toggle6();
        default: return;
    }
}

// Redraws the parts that depend on item counts, whether or not their page is open. Other kinds of
// change are ignored.
void AvatarPanelVL::OnItemChange(UserChangeType uct) {
    if (uct != UserChangeType::items || !_hero_vo) return;
    Toggle2();
    Toggle4();
    Toggle6();
}

void AvatarPanelVL::OpenChangeRoleAtk() {
    if (_isOtherRole) return;
    SelectOne::ShowView(SelectOne::Purpose::Element, bind(this, &AvatarPanelVL::UpdateBaseAtt));
}

void AvatarPanelVL::OnStrength() {
    if (_isOtherRole || !isUnlocked(ModuleName::Strength, false)) return;
    AvatarPanelController::instance().closeAvatarPanel();
    StrengthController::instance().ShowView();
}

// The panel is hidden and not closed, unlike in OnStrength, because the callback below has to come
// back to this same object.
void AvatarPanelVL::OnRunes() {
    if (_isOtherRole || !isUnlocked(ModuleName::Runes, false)) return;
    AvatarPanelController::instance().SetViewVisible(false);
    RuneController& runes = RuneController::instance();
    runes.ShowRuneView();
    // The runes may have changed while their screen was open, so what is computed from them is
    // drawn again on the way back, the badge included.
    runes.OnRuneViewClose(bind(this, [this] {
        AvatarPanelController::instance().SetViewVisible(true);
        UpdateBaseAtt();
        OtherAtt();
        Toggle6();
        UpdateRunesRed();
    }));
    RuneModel::instance().RefreshHeroRunes(_hero_vo);
}

void AvatarPanelVL::InitRole() {
    const UserRoleVO& role = *_hero_vo;
    label("page_m/label_role_lv").setText(lan("UI_role_level", role.level));
    // At evolveLv 0 the bare name is shown; at 2 the text is "[b]", the name and " + 2".
    label("page_m/label_role_name")
        .setText(role.evolveLv == 0 ? role.name : formatText("[b]{0} + {1}", role.name, role.evolveLv));
    sprite("p4/Sprite_role_bg").setSprite("kuang001");
    picture("p4/Sprite_role_kuang")
        .setImage(
            ResUtil::getIconTexture("herobg/" + UserHeroVO::GetRankSpriteName(role.evolveLv, role.breakThrough, "b")));
    // The label is kept because onUpdate writes the score into it again.
    label_role_power = label("page_m/label_role_power");
    label_role_power->setText(fmt::format("{} : {}", lan("UI_power"), role.score));
    label("p0/label_t (1)").setText(lan("UI_role_mercenary_page_0"));

    caption("page_m/btn_runes").setText(lan("UI_runes_6"));
    onClick("page_m/btn_runes", &AvatarPanelVL::OnRunes);
    btn_runes_redpoint = object("page_m/btn_runes/sprite_flag");
    onClick("page_m/btn_change_type", &AvatarPanelVL::OpenChangeRoleAtk);
    onClick("page_m/btn_strength", &AvatarPanelVL::OnStrength);
    button("page_m/btn_runes").setInteractable(!_isOtherRole);
    show("page_m/btn_strength", !_isOtherRole);
    button("page_m/btn_change_type").setInteractable(!_isOtherRole);
    UpdateRunesRed();
}

// Lights the badge as soon as GetRuneRed answers true for one of the six slots, and then stops
// asking. The comparison uses the player's own main character, so on another player's panel the
// badge is simply switched off.
void AvatarPanelVL::UpdateRunesRed() {
    bool better = false;
    if (!_isOtherRole && isUnlocked(ModuleName::Runes)) {
        const UserRoleVO& mainRole = UserModel::instance().mainRole();
        for (int slot = 0; slot < kRuneSlots && !better; ++slot)
            better = RuneModel::instance().GetRuneRed(nullptr, &mainRole, slot);
    }
    if (btn_runes_redpoint) btn_runes_redpoint->setActive(better);
}

// Tab numbers follow the order on screen and page numbers the roots, and the two differ: tab 3
// opens page 6 and tab 4 opens page 3.
void AvatarPanelVL::InitTogglePage() {
    _toggle_page = true;
    bindTab(1, kAttributes, lan("UI_role_mercenary_page_0"), "");
    bindTab(2, kAdvance, lan("UI_role_mercenary_page_2"), ModuleName::Jinjie);
    bindTab(3, kBreakThrough, "[size=22]" + lan("UI_role_mercenary_page_6"), ModuleName::BreakThrough);
    bindTab(4, kSkills, lan("UI_role_mercenary_page_3"), "");
}

// Connects one tab to its page. An empty `gate` means that the tab needs no unlocking. The lock is
// decided at the time of binding, which InitTogglePage does once for the panel.
void AvatarPanelVL::bindTab(int tab, int page, std::string_view caption, std::string_view gate) {
    SceneObject& tog = object(fmt::format("tog_group/btn_player{}", tab));
    Toggle& toggle = tog.require<Toggle>();
    const bool locked = !gate.empty() && !isUnlocked(gate);
    findNamed(tog, "Label_lock").setActive(locked);
    if (locked) {
        // A locked tab gets a button in place of its toggle, so a tap cannot change the page and
        // asks about the module aloud instead. The gate's name is copied into a string because the
        // handler outlives the string_view.
        toggle.setEnabled(false);
        Button& tapped = tog.getOrAdd<Button>();
        tapped.onClick.clear();
        tapped.onClick.add([module = std::string(gate)] { isUnlocked(module, false); });
        return;
    }
    findNamed(tog, "label_page_name").require<Label>().setText(std::string(caption));
    // The handler also hears of a tab being switched off; it ignores that, so that the tab being
    // left does not draw its page again.
    toggle.onChange.add(bind(this, [this, page](bool on) {
        if (!on) return;
        _page_index = page;
        SwitchPage();
    }));
    // Reached for an unlocked tab alone. While break-through is locked the reference stays empty,
    // and onUpdate skips the badge.
    if (page == kBreakThrough) red_point_breakthrough = findNamed(tog, "sprite_flag");
}

// Draws the stars, the badge that says a star can be gained, and the button. With three whole
// stars, the children at 0, 1 and 2 turn white and the rest black.
void AvatarPanelVL::Toggle4() {
    if (!_hero_vo) return;
    const UserRoleVO& role = *_hero_vo;
    const int whole = role.starInt();
    for (SceneObject* star : object("p4/a/Grid_stars").children())
        star->require<Widget>().setColor(star->siblingIndex() < whole ? Color::white() : Color::black());

    const JsonData growth = UserRoleVO::config()->growth_Json();
    const int chipId = growth["chipId"].toInt();
    // The cost of the whole star, not of the next point of it.
    const int needed = whole > kTopStars - 1 ? 0 : UserHeroVO::GetStarNeedCount(growth, float(whole));
    const int held = owned(chipId);
    // Three conditions must hold together: enough chips, fewer than five whole stars, and the
    // player's own character. At five stars `needed` is 0, which any count would meet, so the
    // second condition is what keeps the badge off there. With a need of 40, holding 40 lights it
    // and 39 does not.
    show("p4/sprite_flag", held >= needed && whole < kTopStars && !_isOtherRole);

    button("p4/btn_star").setInteractable(!_isOtherRole);
    caption("p4/btn_star").setText("[b]" + lan("UI_role_mercenary_page_4"));
    Button& star = button("p4/btn_star");
    // This method runs on many redraws. Without clearing, handlers would pile up and one tap would
    // open the stars view several times. At the top star count no handler is added again.
    star.onClick.clear();
    if (role.star == kTopStars) return;
    show("p4/btn_star");
    star.onClick.add(bind(this, [this] {
        if (!_isOtherRole) RoleMercenaryController::instance().ShowStarsView(_hero_vo);
    }));
}

void AvatarPanelVL::Update4Equips() {
    for (int child = 0; child < int(kSlotPositions.size()); ++child)
        showSlot(child, kSlotPositions[std::size_t(child)]);
}

// Draws one slot. `child` is its place in the row and names the slot object; `position` is the
// body position and names the item inside it. The two must come from the same entry of
// kSlotPositions.
void AvatarPanelVL::showSlot(int child, int position) {
    const UserRoleVO& role = *_currentRole;
    const std::shared_ptr<UserEquipVO> piece = role.getEquip(role.GetBodySlot(position));
    const std::string slot = slotName(child);
    // The mark says that the slot is empty although something would fit. The candidates are
    // filtered and sorted only for an empty slot, since a worn piece ends the test first.
    if (!_isOtherRole) show(slot + "/Sprite_red", !piece && !GetFilterEquips(position).empty());
    show(slot + "/empty", !piece);

    SceneObject& icon = object(fmt::format("{}/ItemPrefab_{}", slot, position));
    AddEquipTips(icon, position, piece);
    ItemRender& render = icon.require<ItemRender>();
    render.initWithVO(piece);
    render.SetLabel("");
}

// Makes the slot's icon tappable: a worn piece opens its tips, and an empty slot of the player's
// own character opens the choice of candidates. An empty slot of another player does nothing.
void AvatarPanelVL::AddEquipTips(SceneObject& icon, int position, const std::shared_ptr<UserEquipVO>& piece) {
    Button& tap = icon.getOrAdd<Button>();
    if (!tap.target) tap.target = icon.get<Widget>();
    if (Widget* face = icon.get<Widget>(); face && face->size() != kSlotCollider) face->setSize(kSlotCollider);
    tap.onClick.clear();
    // The handler holds the piece that was worn when the slot was drawn. After a change of
    // equipment the slot has to be drawn again, or a tap would still show the old piece.
    tap.onClick.add(bind(this, [this, &icon, position, piece] {
        if (piece) return ShowTips(icon, position, piece);
        // Null stands for no piece being replaced; from ShowTips the same screen receives the worn
        // piece.
        if (!_isOtherRole) SelectEquip::ShowView(nullptr, GetFilterEquips(position), SelectEquip::Mode::MainCharacter);
    }));
}

// Another player's piece gets plain tips. The player's own gets two actions with them:
// strengthening it, or choosing another piece for the same position.
void AvatarPanelVL::ShowTips(SceneObject& icon, int position, const std::shared_ptr<UserEquipVO>& piece) {
    std::string tips = Tooltips::GetEquipTips(_currentRole.get(), *piece, true);
    if (_isOtherRole)
        return EquipCompareTipsLeft::ShowTips(icon, std::move(tips), {}, Tooltips::kUsualFontSize,
                                              Tooltips::kUsualSpacing);
    // The piece's screen takes this panel's place, and brings it back when it closes.
    const Callback strengthen = [piece] {
        // strengthenAction returns the action, and the second pair of brackets runs it. The
        // callback captures the piece and not `this`, so nothing in it depends on the panel after
        // closeAvatarPanel.
        EquipStrengthenController::strengthenAction(piece, EquipStrengthenController::kAvatarPanel,
                                                    PieceOwner::theMainCharacter())();
        AvatarPanelController::instance().closeAvatarPanel();
    };
    EquipCompareTipsLeft::ShowTips_Hero(icon, std::move(tips), strengthen,
                                        bind(this,
                                             [this, position, piece] {
                                                 SelectEquip::ShowView(piece, GetFilterEquips(position),
                                                                       SelectEquip::Mode::MainCharacter);
                                             }),
                                        Tooltips::kUsualFontSize, Tooltips::kUsualSpacing);
}

// Narrows the player's equipment by position and by two further filters, then sorts it. The
// candidates are worked out afresh on each call, so a tap on an empty slot sees the current
// equipment.
EquipList AvatarPanelVL::GetFilterEquips(int position) const {
    EquipList candidates = EquipsFilter::FilterEquipsByType(UserModel::instance().userEquips, position);
    candidates = EquipsFilter::FilterEquipsBySex3(EquipsFilter::FilterHerosEquips(std::move(candidates), nullptr));
    // CompareOhter answers with a sign, and a result below 0 puts `a` first. Equal pieces must
    // give false here, as the sort requires, and they keep the order of the player's list.
    std::ranges::stable_sort(candidates,
                             [](const auto& a, const auto& b) { return SortCompare::CompareOhter(*a, *b) < 0; });
    return candidates;
}

int AvatarPanelVL::owned(int itemType) const {
    return _isOtherRole ? 0 : UserModel::instance().GetItemsCount(itemType);
}

// With the list 20, 40, 60, a break-through of 0 gives 20, of 1 gives 40, and of 5 is clamped to
// the last entry, 60. The test for an empty list comes first because clamping needs an upper bound
// that is not below 0.
int AvatarPanelVL::levelCap(int breakThrough) const {
    if (max_level_arr.empty()) return 0;
    return parseInt(max_level_arr.at(std::size_t(std::clamp(breakThrough, 0, int(max_level_arr.size()) - 1))));
}

void AvatarPanelVL::OnReturn() {
    // Copied before the panel closes, so that the choice below does not read a member of a closed
    // panel.
    const bool wasOtherRole = _isOtherRole;
    AvatarPanelController::instance().closeAvatarPanel();
    MainPageController& town = MainPageController::instance();
    if (!wasOtherRole) return town.showMainPage(true);
    // The friends' screens moved what lay under another player's character aside; all of it comes back. The town is
    // built afresh only when nothing is left to go back to: the card may have come from a screen that the town made
    // way for, such as the friends or the mailbox, which a new town would cover.
    const bool hasTown = town.MoveMainPageVisible(true);
    ChatController::instance().MoveChatVLVisible(true);
    FriendsController::instance().MoveFriendsVLVisible(true);
    BattleAreaControl::instance().MoveSelectVisible(true);
    DungeonMainController::instance().MoveSelectVisible(true);
    MailController::Instance().MoveMailVisible(true);
    if (!hasTown && !isAnyScreenBesideTheTown()) town.showMainPage(true);
}

// Writes the score again on each update, so a change of it appears without a call of
// RefreshRoleInfo.
void AvatarPanelVL::onUpdate() {
    if (label_role_power && _hero_vo)
        label_role_power->setText(fmt::format("{} : {}", lan("UI_power"), _hero_vo->score));
    if (red_point_breakthrough) {
        RedPointModel& badges = RedPointModel::instance();
        badges.Update(RedPointFunction::role_breakthrough);
        // The badge tells of the player's own character, and means nothing on another player's.
        red_point_breakthrough->setActive(!_isOtherRole && badges.GetState(RedPointFunction::role_breakthrough));
    }
}

// The panel can be enabled before installData has run, and then there is nothing to draw. The
// break-through page is redrawn if visible, the advance page in either case.
void AvatarPanelVL::onEnable() {
    if (!_hero_vo) return;
    Toggle2();
    Toggle4();
    if (object("p6").isActive()) Toggle6();
}

// Hands the figures back through RoleCreate and takes down the tips, which are shown through
// static calls and not held by this panel. The message queue is shared too, so clearing it drops
// whatever is still waiting there.
void AvatarPanelVL::onDestroy() {
    releaseFigures();
    Tooltips::HideTips();
    EquipCompareTipsLeft::HideTips();
    MessageText::msgQueue.clear();
    // Without this, the next change of items would call into a destroyed panel.
    UserModel::instance().userChange.remove(bind(this, &AvatarPanelVL::OnItemChange));
}

}  // namespace velmora
