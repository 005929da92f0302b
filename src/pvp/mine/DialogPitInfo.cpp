/*
 * Shows the chosen pit as free, held by another or the player's own, with guards, power, yield,
 * clock and the buttons that fit the kind. Init takes the kind and the record from
 * DialogPitController and fills the dialog in a fixed order, because the texts settle cur_p_info,
 * from which yield, power and clock are worked out. For a held pit the mine panel then calls
 * OnTimesGo until the time is up or the dialog goes. The hold, rob and formation buttons set the
 * fight type in FightController, close the dialog and hand over to the line-up.
 */
#include "pvp/mine/DialogPitInfo.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/scene/FightController.h"
#include "campaign/MonsterSlots.h"
#include "common/HeadPortrait.h"
#include "common/items/ItemRender.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/DatatimeHelper.h"
#include "foundation/util/CT.h"
#include "lineup/FightParterController.h"
#include "lineup/FightParterModel.h"
#include "lineup/ParterRender.h"
#include "net/Post.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "pvp/mine/DialogPitController.h"
#include "pvp/mine/MineController.h"
#include "pvp/mine/MineData.h"
#include "pvp/mine/UIMinePanel.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {
namespace {

constexpr std::size_t kMostIcons = 5;
constexpr int kUsualPlunderLimit = 5;
constexpr int kSquarePortrait = 2;
constexpr int kIconCell = 100, kIconsPerRow = 5;
constexpr float kIconShiftX = -15, kIconY = 55;
constexpr Vec3 kSkillMark{25, 25, 0};
constexpr float kSkillMarkScale = 0.5f;
constexpr Vec3 kLoneItem{-105, -62, 0};
constexpr const char* kNoTime = "00:00:00";
constexpr int kElements = 6;

int playerUid() {
    return UserModel::instance().profile().uid;
}

const pit_config& currentPit() {
    return MineData::instance().Cur_Pit_Config();
}

// Only the horizontal place comes from the grid, moved by kIconShiftX. The height is overwritten,
// so the icons share one line whatever row the grid gave them.
Vec3 iconPlace(int count, int index) {
    Vec3 place = CT::GetPosWithZero(kIconCell, kIconCell, kIconsPerRow, count, index);
    place.x += kIconShiftX;
    place.y = kIconY;
    return place;
}

// A missing constant gives the usual limit of 5, while one that is there but is no number gives 0.
int plunderLimit() {
    const std::optional<std::string> limit = tables().findConstant("kuangMaxPlunderNums");
    return limit ? tryParseInt(*limit).value_or(0) : kUsualPlunderLimit;
}

// Takes the first number of a comma list: "0.25,0.5" gives 0.25. A missing or unreadable constant
// gives 0, and the yield shown for another player's pit is then 0 as well.
double plunderRate() {
    const std::optional<std::string> rates = tables().findConstant("kuangPlunderRate");
    return rates ? tryParseDouble(text::split(*rates, ',').front()).value_or(0) : 0;
}

}  // namespace

void DialogPitInfo::Init() {
    button("btn_close").onClick.clear();
    onClick("btn_close", &DialogPitInfo::OnClose);
    onClick("btn_hold", &DialogPitInfo::OnHold);
    onClick("btn_fight", &DialogPitInfo::OnRob);
    onClick("btn_formation", &DialogPitInfo::OnFormation);
    onClick("btn_award", &DialogPitInfo::OnAward);

    DialogPitController& flow = DialogPitController::instance();
    // Copied anew on each Init; the other methods work from these copies. For a free pit the
    // record may belong to a holder seen earlier, so it is used only where the kind is
    // kHeldByOther.
    type = flow.DialogPitType();
    p_pit_info = flow.player_Pit_Info();
    caption("btn_hold").setText(lan("UI_mine_label_12"));
    caption("btn_fight").setText(lan("UI_mine_label_13"));
    caption("btn_award").setText(lan("UI_mine_label_14"));
    show("btn_hold", type != DialogPitController::kOwn);
    // Hold is the one action button left on a free pit, so it moves to the origin of its parent.
    if (type == DialogPitController::kFree) object("btn_hold").setLocalPosition({});
    show("btn_fight", type == DialogPitController::kHeldByOther);
    show("btn_award", type == DialogPitController::kOwn);
    show("btn_formation", type == DialogPitController::kOwn);
    show("Icon_Time", type == DialogPitController::kOwn);

    // Removes the icons of an earlier Init. The list is swapped out first, so icons_ is already
    // empty when addIcon fills it again.
    for (const Ref<SceneObject>& icon : std::exchange(icons_, {}))
        if (icon) icon->destroy();
    // Has to come first: it sets cur_p_info and need_time, which the next calls and the clock
    // read.
    fillTexts();
    ShowAward();
    CalculateValue();
    if (type != DialogPitController::kFree) {
        // Bound before the direct call below, because OnTimesGo unbinds itself when the time is
        // already up. In the other order a finished pit would stay bound. The direct call fills in
        // the clock without waiting for the panel's first call.
        if (UIMinePanel* panel = MineController::instance().ui_mine())
            panel->Bindaction(bind(this, &DialogPitInfo::OnTimesGo));
        OnTimesGo();
    }
}

void DialogPitInfo::fillTexts() {
    const pit_config& pit = currentPit();
    if (type == DialogPitController::kFree) {
        // Without a holding, ShowAward shows the configured amounts as they stand.
        cur_p_info = nullptr;
        label("Txt_PlayerName").setText(pit.name);
        label("Txt_Drop").setText(lan("UI_mine_dialog_label_1"));
        ShowMaster();
        return;
    }
    if (type == DialogPitController::kHeldByOther) {
        // Null when the record lacks the pit. The dialog then shows no guards, a power of 0 and a
        // stopped clock.
        cur_p_info = p_pit_info ? p_pit_info->GetPitInfoById(pit.id) : nullptr;
        const auto& own = MineData::instance().heldPitInfo();
        const std::string name = p_pit_info ? p_pit_info->name() : "";
        // Enemies are known from the player's own pit record, so until that has been loaded the
        // name stays plain.
        const bool isEnemy = own && p_pit_info && own->IsMyEnemy(p_pit_info->uid);
        label("Txt_PlayerName").setText(isEnemy ? lan("UI_mine_dialog_label_7") + " " + name : name);
        label("Txt_Drop").setText(lan("UI_mine_dialog_label_2"));
    } else {
        const auto& own = MineData::instance().heldPitInfo();
        // The player's own pit is read from MineData and not from the state reply, so changes made
        // there by a refresh show at the next Init.
        cur_p_info = own ? own->GetPitInfoById(pit.id) : nullptr;
        label("Txt_PlayerName").setText(UserModel::instance().profile().name);
        label("Txt_Drop").setText(lan("UI_mine_dialog_label_3"));
        caption("btn_formation").setText(lan("UI_skybattle_36"));
    }
    need_time = cur_p_info ? cur_p_info->needTime() : 0;
}

void DialogPitInfo::CalculateValue() {
    if (type == DialogPitController::kFree) {
        // Monsters have a configured power; the sum below is for pits that players hold.
        label("Txt_BattlePower").setText(std::to_string(currentPit().zhandouli));
        return;
    }
    std::vector<std::shared_ptr<UserHeroVO>> units;
    // Each id becomes one unit, and the scores are added up: heros "301,0,305" with scores of
    // 1200, 900 and 800 shows 2900. An id that matches no hero, such as 0 here, stands for the
    // main character.
    const std::vector<std::string> ids = cur_p_info ? text::split(cur_p_info->heros, ',') : std::vector<std::string>();
    for (std::size_t place = 0; place < ids.size() && place < kMostIcons; ++place) {
        const int id = tryParseInt(ids[place]).value_or(0);
        if (type == DialogPitController::kOwn) {
            if (const auto hero = RoleMercenaryModel::instance().hero(id)) {
                hero->temp_skills = ParterRender::GetConfigSkill(nullptr, hero.get());
                units.push_back(hero);
            } else {
                const UserModel& store = UserModel::instance();
                // The main character has no hero record, so a unit is made for it that carries the
                // role's score, portrait and skills. UpdateRender can then treat it like the
                // others.
                Unit leader = FightParterModel::instance().role2hero();
                leader->score = store.mainRole().score;
                leader->temp_icon = GetHeadIcon(store.profile().headIcon, store.mainRole().sex, kSquarePortrait);
                leader->temp_skills = ParterRender::GetConfigSkill(&store.mainRole(), nullptr);
                units.push_back(leader);
            }
        } else if (p_pit_info) {
            const auto guards = p_pit_info->GetAllHerosList();
            // Looked up among the holder's heroes by type, as defendingTeam does, so the icons
            // match the team that would be fought.
            const auto hero = std::ranges::find(guards, id, &UserHeroVO::heroType);
            if (hero != guards.end()) {
                (*hero)->myRune = p_pit_info->GetAllRunes();
                (*hero)->temp_skills = ParterRender::GetConfigSkill(nullptr, hero->get());
                units.push_back(*hero);
            } else if (!p_pit_info->GetUserRoles().empty()) {
                const auto& role = p_pit_info->GetUserRoles().front();
                auto leader = std::make_shared<UserHeroVO>();
                // This type makes UpdateRender take temp_icon rather than look for a hero texture
                // by number.
                leader->heroType = unitType::kMainCharacter;
                leader->score = role->score;
                leader->temp_icon = GetHeadIcon(p_pit_info->headIcon(), role->sex, kSquarePortrait);
                leader->temp_skills = ParterRender::GetConfigSkill(role.get(), nullptr);
                role->myRune = p_pit_info->GetAllRunes();
                units.push_back(std::move(leader));
            }
        }
    }
    const std::vector<std::string> choices =
        cur_p_info && !cur_p_info->defence.empty() ? text::split(cur_p_info->defence, ',') : std::vector<std::string>();
    int power = 0;
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
        // A unit beyond the end of the choices keeps the value it had.
        if (unit < choices.size()) units[unit]->temp_normalFisrt = tryParseInt(choices[unit]).value_or(0);
        power += units[unit]->score;
    }
    label("Txt_BattlePower").setText(std::to_string(power));
    UpdateRender(units);
}

void DialogPitInfo::UpdateRender(const std::vector<std::shared_ptr<UserHeroVO>>& units) {
    const int count = int(units.size());
    for (int index = 0; index < count && index < int(kMostIcons); ++index) {
        const UserHeroVO& unit = *units[std::size_t(index)];
        SceneObject& icon = addIcon();
        icon.setLocalPosition(iconPlace(count, index));
        Picture& face = findNamed(icon, "icon").require<Picture>();
        face.setImage(unit.heroType == unitType::kMainCharacter
                          ? unit.temp_icon
                          : ResUtil::getIconTexture(fmt::format("HeroIcon/{}_a", unit.heroType)));
        // Element and level are marked on monsters only; both templates' marks are switched off
        // for heroes.
        findNamed(icon, "damage_type").setActive(false);
        findNamed(icon, "label_mlv").setActive(false);
        // Takes the portrait's depth, so that the skill mark can be layered in relation to it.
        ParterRender::AddSkillTex(icon, face.depth(), unit.temp_normalFisrt, unit.temp_skills, kSkillMark,
                                  kSkillMarkScale);
    }
}

SceneObject& DialogPitInfo::addIcon() {
    SceneObject& icon = addCopyOf("monster_render");
    icon.setParent(&object("root"));
    // The list is how the next Init finds the icon to destroy it; a copy made past this method
    // would stay on screen.
    icons_.emplace_back(icon);
    return icon;
}

void DialogPitInfo::ShowMaster() {
    const std::string groups = std::to_string(currentPit().monster);
    // A pit with monster 0 has no guards to list.
    if (groups.empty() || groups == "0") return;
    std::vector<std::pair<Row<config_monster>, int>> monsters;
    for (const std::string& groupId : text::split(groups, ',')) {
        const auto group = tables().monsterGroupDic.find(tryParseInt(groupId).value_or(0));
        // An unknown group adds no icons, whereas monsterTeam puts the fallback group in its
        // place.
        if (!group) continue;
        // A level stands at the place of its monster: a place left empty passes its level by too.
        for (const MonsterSlot& slot : monsterSlots(group->monsterId, group->levels)) {
            const auto monster = tables().monsterDic.at(slot.id);
            // A monster that appears more than once is listed once, with the level of its first
            // place: A at 10, B at 12 and A at 15 gives A at 10 and B at 12.
            if (std::ranges::none_of(monsters, [&](const auto& listed) { return listed.first == monster; }))
                monsters.emplace_back(monster, slot.level);
        }
    }
    const int count = int(monsters.size());
    for (int place = 0; place < count && place < int(kMostIcons); ++place) {
        // Runs from the back: of A, B and C the first place shows C. Of seven monsters the last
        // five are shown, and the first two are left out.
        const auto& [monster, level] = monsters[std::size_t(count - 1 - place)];
        SceneObject& icon = addIcon();
        findNamed(icon, "icon").require<Picture>().setImage(ResUtil::getIconTexture(monster->icon));
        // Types count from 1, while the icon's enum is a bit per element: type 3 becomes 1 << 2,
        // which is 4. The range check keeps the shift from a negative count, and a type outside it
        // shows no mark.
        const bool hasElement = monster->atkType >= 1 && monster->atkType <= kElements;
        if (hasElement)
            findNamed(icon, "damage_type")
                .require<Sprite>()
                .setSprite(UserHeroVO::GetAttackIconName(RoleAttackType(1 << (monster->atkType - 1))));
        Label& levelLabel = findNamed(icon, "label_mlv").require<Label>();
        levelLabel.setText(lan("UI_role_level", level));
        // Compared in lower case, so the spelling of the language code does not matter. In
        // languages other than Chinese the level moves to x 0 and keeps its height.
        if (!text::toLower(Lan::instance().nowLan).starts_with("zh")) {
            const Vec3 at = levelLabel.object().localPosition();
            levelLabel.object().setLocalPosition({0, at.y, 0});
        }
        findNamed(icon, "damage_type").setActive(hasElement);
        findNamed(icon, "Sprite_hbg").setActive(false);
        findNamed(icon, "Sprite_mbg").setActive(true);
        icon.setLocalPosition(iconPlace(count, place));
        // The name is copied because the handler outlives this loop. The icon is held by
        // reference, which fits as the handler sits on that icon's own button.
        icon.require<Button>().onClick.add(bind(this, [&icon, name = monster->name()] {
            Tooltips::ShowTips(icon, name, TipsDirection::Above, 25, 2, true, false);
        }));
    }
}

// Take 10 configured and a maxtime of 8, a whole of 80. The player's own pit at progress 0.5 gives
// 40, or 20 when GetItemVoById(0) is not zero. For another holder progress plays no part: a rate
// of 0.25 gives 20. Fractions are rounded down, and without a pit the configured 10 is returned.
int DialogPitInfo::UpdateVoCount(int configured, const pit_info* pit, float progress, int uid, double rate) {
    if (!pit) return configured;
    const double whole = double(configured) * double(pit->maxtime);
    if (pit->uid == uid) {
        const double share = double(progress) * whole;
        return int(std::floor(pit->GetItemVoById(0) != 0 ? share / 2 : share));
    }
    return int(std::floor(rate * whole));
}

void DialogPitInfo::ShowAward() {
    const std::string& award = currentPit().award;
    if (award.empty() || award == "0") return;
    const auto items = recordsOf<ItemVO>(JsonMapper::ToObject(award)["awards"]);
    // A holding without a timer counts as progress 0, so the player's own yield then starts at 0.
    const float progress = cur_p_info && cur_p_info->hasTimer() ? cur_p_info->progress() : 0;
    for (std::size_t number = 1; number <= items.size(); ++number) {
        // A copy, so that the count worked out for display does not go into the parsed record.
        ItemVO item = *items[number - 1];
        item.count = UpdateVoCount(item.count, cur_p_info.get(), progress, playerUid(), plunderRate());
        // The dialog has two item slots; further awards are not shown.
        if (number > 2) break;
        ItemRender& slot = component<ItemRender>(fmt::format("ItemPrefab_{}", number));
        slot.initWithVO(Goods(item));
        slot.SetLabel("+" + std::to_string(item.count));
        // The count widget reads a signed number as a plain amount; the yield keeps its plus.
        if (slot.label && !slot.label->text().empty() && !slot.label->text().starts_with('+'))
            slot.label->setText("+" + slot.label->text());
        slot.AddEquipTips();
    }
    // A single item takes the lone position, and the empty second slot is hidden.
    if (items.size() == 1) {
        object("ItemPrefab_1").setLocalPosition(kLoneItem);
        hide("ItemPrefab_2");
    }
}

void DialogPitInfo::OnTimesGo() {
    // The player's own yield grows with the holding, so it is counted again while the dialog stays open.
    if (type == DialogPitController::kOwn) ShowAward();
    // Covers three ends at once: no record, no timer, and a progress of 1 or more. Each shows the
    // zero clock and stops the calls.
    if (cur_p_info && cur_p_info->hasTimer() && cur_p_info->progress() < 1) {
        label("Txt_Time").setText(DatatimeHelper::GetRemainTimeStr(cur_p_info->occupytime, need_time));
        return;
    }
    label("Txt_Time").setText(kNoTime);
    // The binding names the same object and method as the one made in Init, which is what ties the
    // two together.
    if (UIMinePanel* panel = MineController::instance().ui_mine())
        panel->UnBindaction(bind(this, &DialogPitInfo::OnTimesGo));
}

void DialogPitInfo::onDestroy() {
    // OnTimesGo unbinds itself only when the time is up, so a dialog that closes earlier has to be
    // taken off the panel here.
    if (UIMinePanel* panel = MineController::instance().ui_mine())
        panel->UnBindaction(bind(this, &DialogPitInfo::OnTimesGo));
}

// The buttons.

void DialogPitInfo::OnClose() {
    // Brings the map to the rows of this pit, so the player finds it again once the dialog has
    // gone.
    if (UIMinePanel* panel = MineController::instance().ui_mine()) panel->MoveToTargetRowsById(currentPit().id);
    DialogPitController::instance().HidePanel();
}

void DialogPitInfo::OnHold() {
    // Set before the line-up opens and needed until the report: attackType() sends 1 for MineHold
    // and 2 for any other type.
    FightController::instance().currFightType = FightType::MineHold;
    OnFight();
}

void DialogPitInfo::OnRob() {
    // The limit itself is already too many: with a limit of 5, a pit robbed 4 times passes and one
    // robbed 5 times is refused. Without a record the check is passed over.
    if (cur_p_info && cur_p_info->GetRobTimes() >= plunderLimit()) {
        MessageBox::showMessage(lan("UI_mine_dialog_label_4"), MessageBox::kClose);
        return;
    }
    FightController::instance().currFightType = FightType::MineRob;
    OnFight();
}

void DialogPitInfo::OnFormation() {
    FightController::instance().currFightType = FightType::MineDefend;
    OnFight();
}

void DialogPitInfo::OnFight() {
    // Closing may destroy this dialog, so nothing after this line may touch its members; what
    // follows goes through the controllers alone.
    DialogPitController::instance().HidePanel();
    MineController::instance().hideMinePage();
    FightParterController::instance().ShowView();
}

void DialogPitInfo::OnReplayBtnClick() {
    DialogPitController::instance().OnFightReview();
}

void DialogPitInfo::OnAward() {
    // Copied because the reply comes later, when another pit may be chosen or the dialog gone. For
    // the same reason the callback holds the id and not `this`.
    const int pitId = currentPit().id;
    post(ActionConfig::USERMINE_FINISHMINE, {{"kuangid", pitId}}, [pitId](const Response& reply) {
        if (UIMinePanel* panel = MineController::instance().ui_mine()) panel->MoveToTargetRowsById(pitId);
        DialogPitController::instance().HidePanel();
        // The pits are refreshed before the pop-up opens, so the map behind it already has the
        // state after the collect. A refused request gets to none of these steps, and the dialog
        // stays open.
        MineData::instance().RefreshMyPitInfo(reply.data, true);
        DialogPitController::instance().ShowAward(reply.data);
    });
}

VELMORA_COMPONENT(DialogPitInfo);

}  // namespace velmora
