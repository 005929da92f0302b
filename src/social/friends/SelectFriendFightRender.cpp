/*
 * Draws one possible lender and records which of their units the player borrows. Drawing runs in a
 * fixed order: the terms decide whether the row can be used, the units are filled in, then the
 * chosen cell is marked. A cell's sibling index is also its index in `units_`, with the main
 * character at 0 and the heroes after it. The choice itself is kept in
 * `FriendsModel::selectedFriends`, which the rows compare themselves with.
 */
#include "social/friends/SelectFriendFightRender.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "heroes/HeroInfoView.h"
#include "lineup/LentFighter.h"
#include "lineup/UnitFace.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "player/UserModel.h"
#include "player/records/UserHeroVO.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "social/friends/FriendsModel.h"
#include "social/friends/SelectFriendFightVL.h"

namespace velmora {

VELMORA_COMPONENT(SelectFriendFightRender);

// With help given at 1000 and a wait of 600, the result is 400 at 1200 and -100 at 1700.
int SelectFriendFightRender::restLeft(const JsonData& lender) {
    return lender["lastHelpTime"].toInt() - TimeFormatUtil::serverTime() + tables().intConstant("friendHelpCD");
}

// The limit itself is still allowed: with a limit of 10, a level 30 player can borrow from level
// 40 but not from level 41. A lower lender gives a negative lead and passes.
bool SelectFriendFightRender::isTooFarAhead(const JsonData& lender) {
    const int lead = lender["user"]["level"].toInt() - UserModel::instance().profile().level;
    return lead > tables().intConstant("friendLimitInviteLv");
}

void SelectFriendFightRender::init() {
    onClick("btn_add_friend", &SelectFriendFightRender::OnSendAdd);
    for (SceneObject* cell : object("Grid_c").children()) {
        const auto index = std::size_t(cell->siblingIndex());
        SceneObject& plate = findNamed(*cell, "bg");
        // The handlers capture the index, not the unit, because they are bound once while `units_`
        // is filled again for each new record.
        plate.require<Button>().onClick = bind(this, [this, index] { choose(index); });
        onLongPress(plate, bind(this, [this, index] {
                        HeroInfoView::ShowHeroDetails(index == 0 ? HeroInfoView::Subject(ur) : units_.at(index));
                    }));
    }
}

void SelectFriendFightRender::installData(const JsonData& lender, bool onlyRefreshData) {
    const JsonData user = lender["user"];
    label("label_name").setText(lan("UI_role_level", user["level"].toInt()) + "  " + user["name"].toText());
    showTerms();
    // A mere refresh keeps `ur` and `units_`, so the row must have been installed in full before.
    if (!onlyRefreshData) InitHeadIcon();
    UpdateSelected();
}

// Only friends can meet an obstacle, and the level is tested before the wait. A stranger's row
// therefore stays usable and offers the button to add them instead.
void SelectFriendFightRender::showTerms() {
    const bool isFriend = !isStranger(item());
    std::string terms = lan(isFriend ? "UI_friend_get" : "UI_dont_use_skill"), obstacle;
    if (isFriend && isTooFarAhead(item())) {
        // Empty terms also hide the reward below. A friend who is only resting keeps both.
        terms.clear();
        obstacle = lan("UI_friend_level_too_high");
    } else if (const int rest = restLeft(item()); isFriend && rest > 0) {
        obstacle = lan("UI_use_friend_next_time", TimeFormatUtil::FormatTimeToRemain(rest));
    }
    _isCanUse = obstacle.empty();
    label("label_desc").setText(terms);
    label("label_num").setText(isFriend ? "+" + tables().constant("friendHelpEnergy") : "");
    label("label_black").setText(obstacle);
    show("blocked", !_isCanUse);
    show("reward", isFriend && !terms.empty());
    show("btn_add_friend", !isFriend);
}

void SelectFriendFightRender::InitHeadIcon() {
    ur = mainCharacterOf(item());
    units_ = heroesOf(item());
    // Putting the main character in front moves each hero up by one, to match the cells: three
    // heroes fill cells 1 to 3, and cells from 4 on are switched off.
    units_.insert(units_.begin(), FightParterModel::Role2hero(ur, {}));
    for (SceneObject* cell : object("Grid_c").children()) {
        const auto index = std::size_t(cell->siblingIndex());
        cell->setActive(index < units_.size());
        if (index >= units_.size()) continue;
        const UserHeroVO& unit = *units_[index];
        showUnitFace(*cell, unit, index == 0 ? portraitOf(item()) : heroPortrait(unit, "a"));
        findNamed(*cell, "label_p").require<Label>().setText(std::to_string(index == 0 ? ur->score : unit.score));
    }
}

// 0 stands for the main character, so a player id and this number together name a choice. `choose`
// stores the pair and `UpdateSelected` compares it.
int SelectFriendFightRender::heroTypeIn(std::size_t cell) const {
    return cell == 0 ? 0 : units_.at(cell)->heroType;
}

void SelectFriendFightRender::UpdateSelected() {
    const FriendsModel::Partner& loan = FriendsModel::instance().selectedFriends;
    for (SceneObject* cell : object("Grid_c").children()) {
        const auto index = std::size_t(cell->siblingIndex());
        // The bound is tested first, since `heroTypeIn` uses `at`, which throws for a cell without
        // a unit.
        const bool isChosen = index < units_.size() && loan.uid == uid() && loan.heroType == heroTypeIn(index);
        findNamed(*cell, "sprite_selected").setActive(isChosen);
    }
}

void SelectFriendFightRender::choose(std::size_t cell) {
    if (!_isCanUse) return;
    // Stored before the rows are updated, because each row reads the choice from the model; that
    // is also how the previously chosen row loses its mark.
    FriendsModel::instance().selectedFriends = {item(), uid(), heroTypeIn(cell), units_.at(cell)};
    SelectFriendFightVL& picker = *object().getInParents<SelectFriendFightVL>();
    picker.UpdateSelectedAll();
    // The null asks for the main character's figure, although `units_[0]` holds a unit for it.
    picker.FriendAvator(*ur, cell == 0 ? nullptr : units_[cell].get(), equipmentOf(item()));
}

void SelectFriendFightRender::OnSendAdd() {
    if (!isStranger(item())) return;
    // The id is copied now, so the answer concerns this player even if the cell shows another by
    // then.
    const auto invite = [uid = uid()] {
        FriendsModel::instance().SendFriendApply(uid,
                                                 [] { MessageText::AddMessageText(lan("UI_send_invite_friend")); });
    };
    MessageBox::showMessage(lan("UI_send_invite", item()["user"]["name"].toText()), MessageBox::kOk, invite,
                            std::string(MessageBox::kClose));
}

}  // namespace velmora
