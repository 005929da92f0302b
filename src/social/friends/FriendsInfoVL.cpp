/*
 * Fills one card layout in two ways: for another player from a fetched record, or for the player
 * from UserModel. Init runs first, then ShowMore or ShowMe, which switch parts of the layout on or
 * off and give btn_ok a different task. ShowMore keeps the other player's characters and runes in
 * fields, which the equipment, the defence and the later character view read. While it lives, the
 * card listens for profile changes, but only the player's own card acts on them.
 */
#include "social/friends/FriendsInfoVL.h"

#include "campaign/DungeonMainController.h"
#include "common/HeadPortrait.h"
#include "common/items/ItemRender.h"
#include "equipment/StrengthModel.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "heroes/AvatarPanelController.h"
#include "heroes/HeroInfoView.h"
#include "heroes/OtherRoleVO.h"
#include "heroes/RoleSignController.h"
#include "heroes/RoleSignModel.h"
#include "lineup/FightParterModel.h"
#include "lineup/ParterRender.h"
#include "lineup/UnitFace.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "player/UserModel.h"
#include "player/records/RankVO.h"
#include "player/records/UserEquipVO.h"
#include "player/records/UserHeroVO.h"
#include "player/records/UserRoleVO.h"
#include "pvp/arena/BattleAreaControl.h"
#include "pvp/arena/BattleAreaModel.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "social/chat/ChatController.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsModel.h"
#include "social/mail/MailController.h"
#include "social/mail/MailVO.h"

namespace velmora {
namespace {

constexpr int kRoundPortrait = 1, kSquarePortrait = 2;
constexpr std::size_t kDefenceSlots = 5;
constexpr int kSignHint = 40;
/// Where a defender's first-skill choice shows on its face.
constexpr Vec3 kSkillMark{-38, -20, 0};
constexpr float kSkillMarkScale = 0.5f;

// The heroes come as JSON text inside the record, so that text is parsed separately. If it cannot
// be read, the result is an empty list and a warning, and the rest of the card is still filled.
std::vector<std::shared_ptr<UserHeroVO>> heroesOf(const JsonData& userinfo) {
    try {
        return heroesOfKnownKinds(JsonMapper::ToObject(userinfo["hero"]["heros"].toText()));
    } catch (const std::exception& error) {
        log::warning("A player's heroes cannot be read: {}", error.what());
        return {};
    }
}

// An empty text means no runes and logs nothing; text that cannot be read also gives an empty
// list, but with a warning.
RuneList runesOf(const JsonData& userinfo) {
    const std::string text = userinfo["runes"].toText();
    if (text.empty()) return {};
    try {
        return recordsOf<RuneVO>(JsonMapper::ToObject(text));
    } catch (const std::exception& error) {
        log::warning("A player's runes cannot be read: {}", error.what());
        return {};
    }
}

}  // namespace

void FriendsInfoVL::Init() {
    onClick("btn_return", [] { FriendsController::instance().HideInfoVL(); });
    // onDestroy removes this same pair of object and method; a handler left behind would be called
    // on a destroyed card.
    UserModel::instance().userChange.add(bind(this, &FriendsInfoVL::userChange));
}

void FriendsInfoVL::onDestroy() {
    UserModel::instance().userChange.remove(bind(this, &FriendsInfoVL::userChange));
    View::onDestroy();
}

void FriendsInfoVL::ShowMore(const JsonData& userinfo, int aa) {
    isOwn_ = false;
    show("equips2");
    hide("label_sign");
    hide("btn_modify");
    show("uid_caption");
    show("btn_send");
    caption("btn_send").setKey("UI_friend_message");
    show("btn_avator");
    caption("btn_avator").setKey("UI_role_detail_info");
    hide("btn_onChallenge");
    // This has to come before btn_ok is styled below, because that step looks at whether the
    // challenge button is active.
    if (aa != 0) showChallenge();

    const JsonData profile = userinfo.Contains("user") ? userinfo["user"] : userinfo["userinfo"];
    const auto user = recordIn<UserVO>(profile);
    other_ = recordIn<OtherRoleVO>(userinfo);
    runes_ = runesOf(userinfo);
    const int level = userinfo["userinfo"]["level"].toInt();
    for (const auto& role : other_->GetUserRoles()) {
        // A character whose level is below the one in userinfo is raised to it: 30 against 42
        // becomes 42, while 45 against 42 stays 45.
        role->level = std::max(role->level, level);
        role->myRune = runes_;
    }
    // DefenceFormation reads other_, runes_ and _current, so it is called after all three are set.
    // Without a character, neither equipment nor defence is drawn.
    _current = other_->firstRole();
    if (_current) Update4Equips();
    DefenceFormation(userinfo, user->headIcon);
    onClick("btn_avator", &FriendsInfoVL::CheckOtherInfo);

    auto& head = picture("sprite_class");
    head.setImage(GetHeadIcon(user->headIcon, _current ? _current->sex : 1, kRoundPortrait));
    AddHeadAchievement(head, user->useAchievement);
    input("label_sign").setValue(user->sign);
    label("label_level").setText(std::to_string(user->level));
    label("label_n1").setKey("UI_custom_name2");
    label("label_n2").setKey("UI_role_sign");
    label("label_n3").setText(user->name);
    label("label_n4").setText(user->sign);
    label("label_n5").setText(std::to_string(user->uid));
    label("label_s").setKey("UI_custom_equipments");

    const int uid = user->uid;
    const std::string name = user->name;
    if (FriendsModel::instance().IsMyFriend(uid)) {
        sprite("btn_ok").setSprite("button_red");
        caption("btn_ok").setKey("UI_friend_delete");
        onClick("btn_ok", [uid, name] {
            // Nothing is sent until the player confirms. The model has already dropped the friend
            // from its list when the inner callback redraws the page and slides the card away.
            MessageBox::showMessage(lan("UI_delete_friend", name), MessageBox::kOk, [uid] {
                FriendsModel::instance().Deletefriend(uid, [] {
                    FriendsController::instance().UpdateList();
                    FriendsController::instance().HideInfoVL();
                });
            });
        });
    } else {
        // Beside a challenge, which is the card's main action, the offer of friendship is another.
        sprite("btn_ok").setSprite(object("btn_onChallenge").isActiveSelf() ? "button_blue" : "button_gold");
        caption("btn_ok").setKey("UI_group_6_fr");
        onClick("btn_ok", [uid] {
            FriendsModel::instance().SendFriendApply(uid, [] {
                MessageText::AddMessageText(lan("UI_send_invite_friend"));
                FriendsController::instance().HideInfoVL();
            });
        });
    }
    onClick("btn_send", [uid, name] {
        FriendsController::instance().HideInfoVL();
        auto mail = std::make_shared<MailVO>();
        mail->uid = uid;
        mail->title = name;
        MailController::Instance().ShowSecretMail(mail);
    });
}

// The caption follows the arena target's wined: 0 offers the challenge, 1 picks the wined text and
// any other value the fail text. A missing target counts as 0 for the caption, but the button
// still cannot be pressed.
void FriendsInfoVL::showChallenge() {
    show("btn_onChallenge");
    const auto& target = BattleAreaModel::instance().challageTarget;
    const int wined = target ? target->wined : 0;
    auto& button = this->button("btn_onChallenge");
    caption("btn_onChallenge")
        .setKey(wined == 1   ? "UI_battle_challenge_wined"
                : wined != 0 ? "UI_battle_challenge_fail"
                             : "UI_battle_challenge");
    button.setInteractable(wined == 0 && target != nullptr);
    onClick("btn_onChallenge", [] {
        FriendsController::instance().HideInfoVLImmediately();
        BattleAreaControl::instance().BuyAndDoChallage();
    });
}

// The children of equips2 pair with StrengthModel::iterArr by order: child 0 shows the piece at
// position iterArr[0], and so on, so a change to either order has to be made in both. _current
// must be set, which ShowMore checks before the call.
void FriendsInfoVL::Update4Equips() {
    SceneObject& panel = object("equips2");
    for (std::size_t index = 0; index < StrengthModel::iterArr.size(); ++index) {
        const int position = StrengthModel::iterArr[index];
        auto& icon = findNamed(panel.childAt(int(index)), "item").require<ItemRender>();
        const auto piece = _current->getEquip(_current->GetBodySlot(position));
        if (piece) {
            icon.initWithVO(piece);
            icon.AddEquipTips();
        } else {
            icon.initWithVO({});
        }
    }
}

// The defence text holds two comma lists parted by a semicolon: who stands at each place, then the
// first-skill choice for each place. In "12,x,7;1,0,2", place 0 shows type 12 with choice 1, place
// 1 stays hidden because x is no number, and place 2 shows type 7 with choice 2.
void FriendsInfoVL::DefenceFormation(const JsonData& userinfo, const std::string& headIcon) {
    label("Label_recent").setText("[b]" + lan("UI_jjc_btn_defend"));
    const std::string defence = userinfo["defence"].toText();
    SceneObject& slots = object("slt");
    // Every slot starts hidden, so places that are skipped below, and a player without a defence,
    // show nothing.
    for (SceneObject* slot : slots.children())
        slot->setActive(false);
    if (defence.empty() || !_current) return;

    const std::vector<std::string> parts = text::split(defence, ';');
    const std::vector<std::string> types = text::split(parts[0], ',');
    // The second list may be absent or shorter than the first; a place without a readable choice
    // keeps the one its unit already has.
    const std::vector<std::string> firsts = parts.size() > 1 ? text::split(parts[1], ',') : std::vector<std::string>();
    std::map<int, std::shared_ptr<UserHeroVO>> heroes;
    // Heroes are looked up by type, and if two share a type the later one in the list is kept.
    for (const auto& hero : heroesOf(userinfo))
        heroes[hero->heroType] = hero;

    for (std::size_t place = 0; place < types.size() && place < kDefenceSlots; ++place) {
        const std::optional<int> type = tryParseInt(types[place]);
        if (!type) continue;
        std::shared_ptr<UserHeroVO> unit;
        std::shared_ptr<Image> portrait;
        Callback details;
        // A type that matches one of the player's heroes stands for that hero. Any other number
        // stands for the player's character, turned into the same kind of record so that the steps
        // after the branch serve both.
        if (const auto found = heroes.find(*type); found != heroes.end()) {
            unit = found->second;
            unit->temp_skills = ParterRender::GetConfigSkill(nullptr, unit.get());
            portrait = heroPortrait(*unit, "a");
            details = [unit] { HeroInfoView::ShowHeroDetails(unit); };
        } else {
            unit = FightParterModel::Role2hero(_current, other_->GetUserEquips());
            portrait = GetHeadIcon(headIcon, _current->sex, kSquarePortrait);
            unit->temp_icon = portrait;
            unit->temp_skills = ParterRender::GetConfigSkill(_current.get(), nullptr);
            details = [role = _current] { HeroInfoView::ShowHeroDetails(role); };
        }
        if (place < firsts.size()) unit->temp_normalFisrt = tryParseInt(firsts[place]).value_or(unit->temp_normalFisrt);
        // The defence fights with the runes that the player has, and its details show them.
        unit->myRune = runes_;
        SceneObject& slot = slots.childAt(int(place));
        slot.setActive(true);
        showUnitFace(slot, *unit, portrait);
        findNamed(slot, "Label_lv").require<Label>().setText("[b]" + lan("UI_role_level", unit->lv));
        auto& button = findNamed(slot, "image").getOrAdd<Button>();
        button.onClick = details;
        ParterRender::AddSkillTex(slot, findNamed(slot, "sprite_kuang").require<Widget>().depth(),
                                  unit->temp_normalFisrt, unit->temp_skills, kSkillMark, kSkillMarkScale);
    }
}

// The main page and the panels are moved out of sight before the character view opens, and this
// card goes with the friends screen. The check comes first so that nothing is hidden when there is
// no character to show.
void FriendsInfoVL::CheckOtherInfo() {
    if (!other_ || !_current) return;
    MainPageController::instance().MoveMainPageVisible(false);
    FriendsController::instance().MoveFriendsVLVisible(false);
    ChatController::instance().MoveChatVLVisible(false);
    BattleAreaControl::instance().MoveSelectVisible(false);
    DungeonMainController::instance().MoveSelectVisible(false);
    MailController::Instance().MoveMailVisible(false);
    AvatarPanelController::instance().ShowOtherRoleAvatar(other_->GetUserRoles(), other_->GetUserEquips(),
                                                          other_->GetUserSkills());
}

// Here label_n2 and label_n4 carry the id, where ShowMore puts the signature, and btn_ok saves the
// signature instead of changing a friendship.
void FriendsInfoVL::ShowMe() {
    isOwn_ = true;
    for (const std::string_view part :
         {"equips2", "slt", "Sprite_defence", "Label_recent", "btn_send", "btn_avator", "btn_onChallenge"})
        hide(part);
    show("label_sign");
    show("btn_modify");
    hide("uid_caption");
    object("btn_ok").setLocalPosition({0, -190, 0});
    const UserModel& store = UserModel::instance();
    const UserVO& me = store.profile();
    showOwnHead();
    label("label_level").setText(std::to_string(me.level));
    label("label_n1").setKey("UI_custom_name2");
    label("label_n2").setKey("UI_custom_id");
    label("label_n3").setText(me.name);
    label("label_n4").setText(std::to_string(me.uid));
    label("label_n5").setText("");
    label("label_s").setKey("UI_custom_twitter");
    sprite("btn_ok").setSprite("button_gold");
    caption("btn_ok").setKey("UI_custom_modify_twitter");

    // Kept in a field because OnSign compares the typed text with it, so that the hint itself is
    // not sent as a signature.
    str_twelve = lan("UI_max_char", kSignHint);
    InputField& sign = input("label_sign");
    sign.setEnabled(true);
    sign.setValue(me.sign);
    sign.setPlaceholder(str_twelve);
    onClick("btn_ok", &FriendsInfoVL::OnSign);
    onClick("btn_modify", [] { RoleSignController::instance().ShowChangeNameView(); });
    auto& head = object("sprite_class").getOrAdd<Button>();
    head.onClick = [] { RoleSignController::instance().ShowHeadView(); };
}

void FriendsInfoVL::showOwnHead() {
    const UserModel& store = UserModel::instance();
    auto& head = picture("sprite_class");
    head.setImage(GetHeadIcon(store.profile().headIcon, store.mainRole().sex, kRoundPortrait));
    AddHeadAchievement(head, store.profile().useAchievement);
}

// An empty field, the hint text and an unchanged signature send nothing, so a signature cannot be
// cleared here. The comparisons use the text as typed; the filter is applied only to what is sent.
void FriendsInfoVL::OnSign() {
    const std::string typed = input("label_sign").value();
    if (typed.empty() || typed == str_twelve || typed == UserModel::instance().profile().sign) return;
    RoleSignModel::instance().SendSign(Lan::instance().sensitiveFilter(typed),
                                       [] { MessageText::AddMessageText(lan("UI_change_success")); });
}

// Other players' cards get this event too, since each card subscribes in Init; without the isOwn_
// test they would take on the player's own portrait and name.
void FriendsInfoVL::userChange(UserChangeType kind) {
    if (kind != UserChangeType::info || !isOwn_) return;
    showOwnHead();
    label("label_n3").setText(UserModel::instance().profile().name);
}

}  // namespace velmora
