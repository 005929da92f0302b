/*
 * Fills a card about another player from one JSON record. `Init` turns the record into `_vo`, and
 * `InitInfo` looks up the widgets once and then runs the methods that each fill one part from a
 * section of `_vo`. Those methods use the cached pointers without checking them, so the lookups
 * must come first. The figure placed under `_roles` is given back through `RoleCreate` when the
 * view is destroyed.
 */
#include "heroes/OtherRoleInfoVL.h"

#include <algorithm>

#include "campaign/DungeonController.h"
#include "common/figures/RoleCreate.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "heroes/OtherRoleVO.h"
#include "platform/base/Format.h"
#include "platform/engine/graphics/Image.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageText.h"
#include "social/friends/FriendsModel.h"

namespace velmora {
namespace {

constexpr int kFigureZIndex = 3250;
constexpr int kClassSlots = 4;
/// The tier whose lower bound a ranked player's score must reach as well.
constexpr int kRankedTierFloor = 4;
constexpr int kTipsFontSize = 25, kTipsSpacing = 2;

/// Leaves the template's picture where there is none of that name.
void showIcon(Picture& picture, std::string_view name) {
    if (auto image = Image::find(fmt::format("Icons/{}", name))) picture.setImage(image);
}

}  // namespace

void OtherRoleInfoVL::Init(const JsonData& obj) {
    // Anything but a JSON object, such as a null answer, ends in an empty record, so the methods
    // below can use `_vo` without a null check.
    _vo = obj.IsObject() ? obj.GetType<OtherRoleVO>() : nullptr;
    if (!_vo) _vo = std::make_shared<OtherRoleVO>();
    // Must be set before `InitInfo`, which dereferences it at once.
    _info = &object("info");
    InitInfo();
}

void OtherRoleInfoVL::InitInfo() {
    _level = _vo->userinfo["level"].toText();
    _info->setActive(true);
    Tooltips::HideTips();
    // What follows runs once per view. A later call gets no further than reading the level,
    // showing the panel and hiding the tips.
    if (inited_info) return;
    inited_info = true;

    findNamed(*_info, "btn_ret").require<Button>().onClick =
        bind(this, [] { DungeonController::instance().HideOtherRoleInfo(); });
    onClick("btn_add", &OtherRoleInfoVL::AddFriend);
    _name = &findNamed(*_info, "label_name").require<Label>();
    _lv = &findNamed(*_info, "label_lv").require<Label>();
    _desc = &findNamed(*_info, "label_desc").require<Label>();
    _power = &findNamed(*_info, "label_power").require<Label>();
    _cla = &findNamed(*_info, "cla").require<Sprite>();
    _roles = &findNamed(*_info, "roles");
    findNamed(*_info, "Label_sign").require<Label>().setKey("UI_role_sign");
    for (int i = 0; i < 3; ++i)
        findNamed(*_info, fmt::format("Label_{}", i)).require<Label>().setKey(fmt::format("UI_other_info_{}", i));
    // `RoleAvatar` writes through `_name`, `_lv`, `_desc`, `_cla` and `_roles`, so it can't move
    // above the lookups.
    RoleAvatar();
    BattleInfo();
    VIPInfo();
    ForgeInfo();
}

void OtherRoleInfoVL::RoleAvatar() {
    const std::shared_ptr<UserRoleVO> first = _vo->firstRole();
    if (first) {
        // The figure becomes a child of `_roles`, which is where `releaseAll` looks for it.
        SceneObject& figure = RoleCreate::createRole(*first, _vo->GetUserEquips(), _roles);
        figure.require<SkeletonAnimation>().zIndex = kFigureZIndex;
    }
    _name->setText(_vo->userinfo["name"].toText());
    _lv->setText("Lv:" + _level);
    _desc->setText(_vo->userinfo["sign"].toText());

    const auto& roles = _vo->GetUserRoles();
    // All four marks are set, also those past the end of the list, which get class 0 and an empty
    // sprite. The list is sorted by position, so roles at positions 1 and 3 take marks 0 and 1.
    for (int i = 0; i < kClassSlots; ++i) {
        Sprite& mark = sprite(fmt::format("wuqi_{}", i));
        // A role without a weapon has no class to show.
        const int roleClass = i < int(roles.size()) ? roles[i]->getRoleClass() : 0;
        mark.setSprite(roleClass != 0 ? fmt::format("wuqi{}", roleClass) : "");
    }
    // This is the class of the role with the smallest id, which need not be the one in mark 0.
    const int ownClass = first ? first->getRoleClass() : 0;
    _cla->setSprite(ownClass != 0 ? fmt::format("youtouxiang00{}", ownClass) : "");
}

// The first matching tier in table order wins, and both bounds are inclusive. Rows of type 1 go by
// rank but also ask for the floor tier's lowest score; the others go by score alone. If the floor
// starts at 2000, a player ranked 1 with 1900 points fails every type 1 row and gets the row whose
// scores hold 1900. With no match, the template's picture and text stay.
void OtherRoleInfoVL::BattleInfo() {
    const int rank = _vo->rank["rank"].toInt(), score = _vo->rank["score"].toInt();
    const auto floorTier = tables().areaAwardDic.find(kRankedTierFloor);
    for (const auto& tier : tables().areaAwardDic.rows()) {
        const bool matches = tier->type == 1
                                 ? rank >= tier->start && rank <= tier->end && floorTier && score >= floorTier->start
                                 : score >= tier->start && score <= tier->end;
        if (!matches) continue;
        // Tiers below the floor share its icon: id 2 shows icon_4, while id 6 shows icon_6.
        showIcon(picture("tex_0"), fmt::format("jjc/icon_{}", std::max(tier->id, kRankedTierFloor)));
        label("label_jjc").setText(tier->name());
        return;
    }
}

void OtherRoleInfoVL::VIPInfo() {
    const int level = _vo->vip["level"].toInt();
    showIcon(picture("tex_2"), fmt::format("viplv/VIP_{}", level));
    label("label_vip").setText(fmt::format("VIP{}", level));
}

void OtherRoleInfoVL::ForgeInfo() {
    const std::string done = _vo->userForge["forgeListForAtt"].toText();
    // An empty text counts as nothing made and is not given to the parser.
    const int made = done.empty() ? 0 : JsonMapper::ToObject(done).Count();
    const int recipes = tables().forge.size();
    // With no recipes in the tables there is nothing to have made.
    const double share = recipes > 0 ? double(made) / recipes : 0;
    label("label_forge").setText(CT::FrTxtReplace(formatText("{0:P0}", share)));
}

void OtherRoleInfoVL::AddFriend() {
    const auto first = _vo->firstRole();
    // The request is addressed by the uid of the first role, so a player without roles can't be
    // asked.
    if (!first) return;
    FriendsModel::instance().SendFriendApply(first->uid,
                                             [] { MessageText::AddMessageText(lan("UI_send_invite_friend")); });
}

void OtherRoleInfoVL::WeaponCodeInfo() {
    const auto codes = _vo->addBuffs();
    for (std::size_t k = 0; k < codes.size(); ++k) {
        SceneObject* slot = _info->find(fmt::format("tex_{}", k));
        if (!slot) break;
        slot->require<Picture>().setImage(ResUtil::getIconTexture(codes[k]->icon));
        slot->getOrAdd<Button>().onClick =
            bind(this, [slot, tip = formatText("{0}\n{1}\n", codes[k]->name, codes[k]->desc)] {
                Tooltips::ShowTips(*slot, tip, TipsDirection::Above, kTipsFontSize, kTipsSpacing, true, false);
            });
    }
}

void OtherRoleInfoVL::releaseAll() {
    // `_roles` stays null until `InitInfo` has run, and a view may be destroyed before that.
    if (!_roles) return;
    for (SceneObject* figure : _roles->children())
        RoleCreate::releaseRole(*figure);
}

void OtherRoleInfoVL::onDestroy() {
    releaseAll();
    Tooltips::HideTips();
}

}  // namespace velmora
