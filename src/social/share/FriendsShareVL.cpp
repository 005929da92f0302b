/*
 * Runs the shard sharing screen, its list cells and the controller that opens it. The controller
 * fetches the wishes first, and the view then draws from FriendsShareModel, switching between the
 * list of wishes (send_chip) and the choice of a piece (want_chip), with get_chip shown when
 * shards wait. Giving, wishing and collecting each post through the model and redraw the list from
 * the callback. The chosen piece is kept in the model, where the view and the cells both read it.
 */
#include "social/share/FriendsShareVL.h"

#include "common/items/ItemRender.h"
#include "crafting/ForgeModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"
#include "player/UserModel.h"
#include "player/records/UserEquipVO.h"
#include "player/records/UserRoleVO.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/UIList.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsModel.h"
#include "social/share/FriendsShareModel.h"

namespace velmora {
namespace {

// Kinds 4 to 7 belong to the tabs page_0 to page_3, so a tab's index is its kind less kFirstKind.
constexpr int kFirstKind = 4, kKinds = 4, kLowestGrade = 2, kShardItemType = 6;

FriendsShareModel& model() {
    return FriendsShareModel::instance();
}

int friendLimit() {
    const auto row = tables().levelDic.find(UserModel::instance().profile().level);
    return row ? row->friendMax : 0;
}

// The digit is the weapon's detailType: 2 gives "youtouxiang002", and a weapon without a row gives
// "youtouxiang000".
std::string classSprite(int weapon) {
    const auto row = tables().equipDic.find(weapon);
    return fmt::format("youtouxiang00{}", row ? row->detailType : 0);
}

// A whole of zero counts as full, which also avoids the division. The result is not capped: 15 of
// 10 gives 1.5.
float share(int part, int whole) {
    return whole > 0 ? float(part) / float(whole) : 1.f;
}

/// The kinds of piece that the player has ever forged, as far as the forge has told.
std::vector<int> forgedPieces() {
    const auto& forge = ForgeModel::instance().forgeVO;
    if (!forge || forge->forgeListForAtt.empty()) return {};
    std::vector<int> pieces;
    // Bad data must not keep the panel from opening. The list is declared outside the try, so
    // pieces read before the error are still returned.
    try {
        for (const JsonData& forged : JsonMapper::ToObject(forge->forgeListForAtt).elements())
            pieces.push_back(forged["i"].toInt());
    } catch (const std::exception& error) {
        log::warning("The forge's list of pieces cannot be read: {}", error.what());
    }
    return pieces;
}

/// The shards that the recipe's next forge takes: each forge of it asks more.
int shardsForNextForge(const config_forge& recipe) {
    const auto& forge = ForgeModel::instance().forgeVO;
    try {
        int forgedBefore = 0;
        if (forge) return forge->GetCompCount(&recipe, forgedBefore);
    } catch (const std::exception& error) {
        log::warning("The forge's list of pieces cannot be read: {}", error.what());
    }
    // Without forge data, or when it cannot be read, the first forge's price stands in: an
    // itemCount of "10,20,30" gives 10, and text that is no number gives 0.
    return tryParseInt(text::split(recipe.itemCount, ',').front()).value_or(0);
}

}  // namespace

// Expects the model to be filled already, since nothing here fetches the wishes. ShowVL sees to
// that by opening the screen from the callback of its request.
void FriendsShareVL::Init() {
    onClick("btn_return", &FriendsShareVL::OnReturn);
    GetMyRequestInfo();
    ShowFriendsNeedChip();
}

void FriendsShareVL::ShowFriendsNeedChip() {
    hide("want_chip");
    show("send_chip");
    label("label_left").setText(lan("UI_item_send_time", model().todayPresentTime));
    // The friends may not be loaded yet, so the count is written either at once or when the list
    // arrives. An empty list is requested again each time this panel is drawn.
    const Callback countFriends = bind(this, [this] {
        label("label_right")
            .setText(fmt::format("{2} ：{0}/{1}     ", FriendsModel::instance().friendsList.size(), friendLimit(),
                                 lan("UI_friend_count")));
    });
    if (FriendsModel::instance().friendsList.empty()) {
        FriendsModel::instance().GetFriendsList(countFriends);
    } else {
        countFriends();
    }

    // One wish at a time: the red notice and the way to the choice are there only while myNeed is
    // empty.
    show("btn_goWant/red_notice", !model().myNeed);
    onClick("btn_goWant", [this] {
        if (!model().myNeed) return WantClipFromFriends();
        MessageText::AddMessageText(lan("UI_friend_share_send"));
    });
    onClick("btn_desc", [] {
        const auto row = tables().baseDic.find("chipShareDesc");
        MessageBox::showMessage(row ? row->value() : std::string(), MessageBox::kOk, {}, "")
            .label("label_message")
            .alignment = Alignment::Left;
    });

    // The player's own wish comes first and stays even when complete. A friend's wish is dropped
    // once nothing is missing: num 10 with got 6 and un 4 is left out.
    std::vector<ShardWish> wishes;
    if (model().myNeed) wishes.emplace_back(model().myNeed);
    for (const JsonData& request : model().friendRequests.elements())
        if (request["num"].toInt() != request["got"].toInt() + request["un"].toInt()) wishes.emplace_back(request);
    component<UIList>("send_chip/Scroll View").show(wishes);
    show("send_chip/label_empty", wishes.empty());
}

void FriendsShareVL::WantClipFromFriends() {
    show("want_chip");
    hide("send_chip");
    own.clear();
    // Indexing creates an empty entry for each kind. The offer below accepts only kinds that are
    // present in the map, so without this loop it would turn every piece down.
    for (int kind = kFirstKind; kind < kFirstKind + kKinds; ++kind)
        own[kind];
    // Gathers pieces from four sources into one map. A piece found in several of them is listed
    // once, because the id is the key; missing rows, grades below kLowestGrade and other kinds are
    // passed over.
    const auto offer = [this](const Row<config_equip>& row) {
        if (row && row->lv >= kLowestGrade && own.contains(row->type)) own[row->type][row->id] = row;
    };
    for (const int piece : forgedPieces())
        offer(tables().equipDic.find(piece));
    const int level = UserModel::instance().profile().level;
    for (const auto& recipe : tables().forge.rows())
        if (recipe->lv >= 1 && recipe->lv <= level) offer(tables().equipDic.find(recipe->id));
    for (const auto& piece : UserModel::instance().userEquips)
        offer(tables().equipDic.find(piece->equipType));
    // A shard in the bag also makes its piece available: item 10000123 stands for piece 123.
    for (const auto& stack : UserModel::instance().userItems) {
        const auto item = tables().itemDic.find(stack->itemType);
        if (item && item->type == kShardItemType)
            offer(tables().equipDic.find(stack->itemType - FriendsShareModel::kShardOffset));
    }

    component<UIList>("want_chip/Scroll View").onSelect(this, &FriendsShareVL::SelectOne);
    onClick("btn_sure", [this] {
        // Zero means that nothing is chosen. The choice outlives the panel, so a piece picked on
        // an earlier visit still counts.
        if (model().currSelectedId == 0) return MessageText::AddMessageText(lan("UI_plz_slt_equip"));
        model().SendChipRequest(model().currSelectedId + FriendsShareModel::kShardOffset, bind(this, [this] {
                                    MessageText::AddMessageText(lan("UI_friend_share_sucess"));
                                    ShowFriendsNeedChip();
                                }));
    });
    label("label_left").setText(std::string(16, ' ') + lan("UI_plz_slt_equip_0"));
    label("label_right").setText("");
    for (int index = 0; index < kKinds; ++index) {
        const std::string tab = "page_" + std::to_string(index);
        caption(tab).setKey("UI_toggle_type_" + std::to_string(index));
        // This method runs on each visit to the panel, so the handlers of the last visit are
        // removed before new ones are added.
        toggle(tab).onChange.clear();
        toggle(tab).whenChosen(bind(this, [this, index] { showKind(kFirstKind + index); }));
    }
    // The first visit opens on the first kind, with its tab lit.
    const Toggle* active = Toggle::activeIn(2, object());
    // Lighting page_0 sets off its handler, which fills the list. On later visits a tab is lit
    // already, so the list is filled directly: "page_2" gives 2 and so kind 6.
    if (!active) return toggle("page_0").setValue(true);
    showKind(kFirstKind + parseInt(active->object().name().substr(5)));
}

void FriendsShareVL::showKind(int kind) {
    std::vector<Row<config_equip>> rows;
    for (const auto& [id, row] : own[kind])
        rows.push_back(row);
    // Highest grade first. The map yields the rows by id, and the stable sort keeps that order
    // within a grade.
    std::ranges::stable_sort(rows, std::greater<>(), [](const Row<config_equip>& row) { return row->lv; });
    component<UIList>("want_chip/Scroll View").show(rows);
}

// The model is set before the loop because each cell compares its own piece with currSelectedId,
// which also takes the mark off the piece chosen before.
void FriendsShareVL::SelectOne(FriendsShareSelectRender& cell) {
    model().currSelectedId = cell.equipId();
    for (auto* each : component<UIList>("want_chip/Scroll View").cells<FriendsShareSelectRender>())
        each->SelectOne();
}

// Sends no request when called: it shows what friends have given, from the wish already in the
// model, and does nothing if no shards wait. Pressing btn_ret is what collects them, and the list
// is redrawn after the reply.
void FriendsShareVL::GetMyRequestInfo() {
    const auto& need = model().myNeed;
    if (!need || need->un <= 0) return;
    show("get_chip");
    onClick("btn_ret", [this] {
        hide("get_chip");
        model().ReceiveFriendChip(bind(this, &FriendsShareVL::ShowFriendsNeedChip));
    });
    label("label_hadNum")
        .setText(fmt::format("{0} {1} {2}", lan("UI_item_got"), need->got + need->un, lan("UI_unit_ge")));
    // Waiting shards count as progress: got 3 and un 2 of num 10 show 5/10 and half a bar.
    label("get_chip/label_process").setText(fmt::format("{}/{}", need->got + need->un, need->num));
    slider("get_chip/progress_bar").setValue(share(need->got + need->un, need->num));
    label("Label_give_to_me").setKey("UI_give_to_me");
    component<ItemRender>("get_chip/item").SetInfo(need->it, ItemType::item);

    SceneObject& group = object("group");
    for (SceneObject* row : group.children())
        row->setActive(false);
    // Counts the rows filled, not the uids read, so a giver who is missing from users leaves no
    // gap. A uid that occurs twice in the list takes two rows.
    int used = 0;
    for (const std::string& uid : text::split(need->uids, ',')) {
        // The template has so many rows, and the givers beyond them are left out.
        if (uid.empty() || used >= group.childCount()) continue;
        for (const JsonData& giver : need->users.elements()) {
            if (giver["user"]["uid"].toText() != uid) continue;
            SceneObject& row = group.childAt(used++);
            row.setActive(true);
            findNamed(row, "label_name").require<Label>().setText(giver["user"]["name"].toText());
            findNamed(row, "label_lv").require<Label>().setText("LV: " + giver["user"]["level"].toText());
            findNamed(row, "sprite_class").require<Sprite>().setSprite(classSprite(giver["weaponType"].toInt()));
            break;
        }
    }
}

// Goes back one step: from the choice of a piece to the wishes, and from the wishes to the main
// page.
void FriendsShareVL::OnReturn() {
    if (object("want_chip").isActiveSelf()) return ShowFriendsNeedChip();
    FriendsShareController::instance().HideVL();
    MainPageController::instance().showMainPage(true);
}

VELMORA_COMPONENT(FriendsShareRender);

// Shared by both sorts of wish. It also sets _itemId, which the check for a gift and the gift
// itself read, so it has to run before them.
void FriendsShareRender::showProgress(int item, int got, int waiting, int wished) {
    _itemId = item;
    auto& icon = component<ItemRender>("item");
    icon.SetInfo(item, ItemType::item);
    icon.AddEquipTips();
    label("label_giveNum").setText(lan("UI_own") + "： x" + std::to_string(UserModel::instance().GetItemsCount(item)));
    label("label_process").setText(fmt::format("{0}/{1}", got + waiting, wished));
    slider("progress_bar").setValue(share(got + waiting, wished));
}

void FriendsShareRender::installData(const ShardWish& wish, bool /*onlyRefreshData*/) {
    if (const auto* own = std::get_if<std::shared_ptr<FriendsShareVO>>(&wish)) {
        const FriendsShareVO& need = **own;
        showProgress(need.it, need.got, need.un, need.num);
        const UserModel& store = UserModel::instance();
        label("label_name").setText(store.profile().name);
        label("label_lv").setText("LV: " + std::to_string(store.profile().level));
        // The class of the eldest character, whichever comes first.
        const auto eldest = std::ranges::min_element(store.userRoles, {}, [](const auto& role) { return role->id; });
        // With no characters loaded, min_element returns the end, and the main role is used
        // instead.
        const UserRoleVO& role = eldest == store.userRoles.end() ? store.mainRole() : **eldest;
        sprite("sprite_class").setSprite(fmt::format("youtouxiang00{}", role.getRoleClass()));
        hide("btn_give");
        label("label_notEnough").setText("");
        return;
    }
    const JsonData& request = std::get<JsonData>(wish);
    sprite("sprite_class").setSprite(classSprite(request["weaponType"].toInt()));
    label("label_name").setText(request["user"]["name"].toText());
    label("label_lv").setText("LV: " + request["user"]["level"].toText());
    _friendId = request["user"]["uid"].toInt();
    showProgress(request["it"].toInt(), request["got"].toInt(), request["un"].toInt(), request["num"].toInt());

    // Giving needs a shard in the bag and a gift left today. The daily limit is tested last, so
    // its message replaces the one about the missing item when both apply.
    bool condition = true;
    if (UserModel::instance().GetItemsCount(_itemId) <= 0) {
        label("label_notEnough").setKey("UI_not_enough_item");
        condition = false;
    }
    if (model().todayPresentTime < 1) {
        label("label_notEnough").setKey("UI_not_enough_count");
        hide("btn_give");
    } else if (condition) {
        label("label_notEnough").setText("");
        show("btn_give");
        onClick("btn_give", &FriendsShareRender::PresentFriendOneChip);
    } else {
        hide("btn_give");
    }
}

// The callback holds no pointer to this cell, so it does not depend on the cell still being there.
// It goes through the controller, which fetches the wishes again and redraws the list.
void FriendsShareRender::PresentFriendOneChip() {
    model().PresentFriendOneChip(_friendId, _itemId,
                                 [] { FriendsShareController::instance().RefreshFriendsNeedChip(); });
}

VELMORA_COMPONENT(FriendsShareSelectRender);

void FriendsShareSelectRender::installData(const Row<config_equip>& row, bool onlyRefreshData) {
    // When the cell already shows this piece, a refresh only has to renew the mark.
    if (onlyRefreshData && row && row->id == _equipId) return SelectOne();
    _equipId = row->id;
    auto& icon = component<ItemRender>("item");
    icon.SetInfo(_equipId, ItemType::equip);
    label("label_name").setText(icon.itemName);
    const auto recipe = tables().forge.find(_equipId);
    if (recipe) {
        const int held = UserModel::instance().GetItemsCount(recipe->itemId);
        // The label shows the true numbers while the bar stops at full: 15 held of 10 needed reads
        // 15/10. A piece without a recipe has an empty label and a full bar.
        const int needed = shardsForNextForge(*recipe);
        label("label_process").setText(fmt::format("{0}/{1}", held, needed));
        picture("jindutiao").setFillAmount(std::min(1.f, share(held, needed)));
    } else {
        label("label_process").setText("");
        picture("jindutiao").setFillAmount(1);
    }
    SelectOne();
}

void FriendsShareSelectRender::SelectOne() {
    show("equiped", model().currSelectedId == _equipId);
}

FriendsShareController& FriendsShareController::instance() {
    static FriendsShareController controller;
    return controller;
}

// The old screens are closed only when the replies are in, so a failed request leaves the player
// where they were. HideVL comes first so that an earlier sharing screen is not left under the new
// one.
void FriendsShareController::ShowVL() {
    model().GetFriendRequests([this] {
        HideVL();
        FriendsController::instance().HideFriendsVL();
        _vl = openScreen<FriendsShareVL>("FriendsShare/FriendsShare");
        _vl->Init();
    });
}

void FriendsShareController::RefreshFriendsNeedChip() {
    model().GetFriendRequests([this] {
        // The player may have closed the screen while the request was under way, and then only the
        // model is updated.
        if (isOpen(_vl)) _vl->ShowFriendsNeedChip();
    });
}

void FriendsShareController::HideVL() {
    closeScreen(_vl);
}

}  // namespace velmora
