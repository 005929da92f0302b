/*
 * Offers a row of up to five choices, either skill books with their stock or elements with their
 * price in diamonds, and passes the chosen one to the model. The purpose decides the content and
 * the call. A click on a cell stores its choice in _select_id, which OnSelect reads. Studying a
 * skill closes the picker afterwards, while a change of element keeps it open and redraws it.
 */
#include "lineup/pickers/SelectOne.h"

#include <fmt/format.h>

#include <array>

#include "common/banners/AchievementController.h"
#include "common/items/ItemRender.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "lineup/MainDamage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr int kUniversalBook = 162;
// The order in which the cells offer the elements. The first cell offers element 3 and so shows
// entry 2 of iconArray, which counts from 0.
constexpr std::array kElements{3, 2, 4, 6, 5};
constexpr int kCells = 5;
// The more cells, the further left the row starts, which keeps it centred: from two to three cells
// it moves 59, from three to five another 111.
constexpr float kLeftOfTwo = -61, kLeftOfThree = -120, kLeftOfFive = -231, kRowHeight = 10;
constexpr Vec2 kElementSize{60, 60};

/// The book that is made for heroes of that rank and element; 0 when there is none.
int bookMadeFor(const config_hero& hero) {
    const JsonData recipes = JsonMapper::ToObject(tables().constant("normalCompose"));
    // Rank and element are joined by an underscore to form the key, so rank 4 with attrType 2
    // looks up "4_2".
    return recipes["skillbook"][fmt::format("{}_{}", hero.rank, hero.attrType)]["produceId"].toInt();
}

const config_hero& selectedHero() {
    const auto& hero = RoleMercenaryModel::instance().currSelected;
    if (!hero) throw NullError("No hero is selected");
    return *hero;
}

std::string cellName(int cell) {
    return fmt::format("cell{}", cell);
}

}  // namespace

void SelectOne::ShowView(Purpose purpose, Callback cb) {
    type = purpose;
    if (isOpen(_view)) return;
    _view = openScreen<SelectOne>("RoleMercenary/SelectOne");
    _view->_callback = std::move(cb);
    _view->Init();
}

void SelectOne::HideView() {
    closeScreen(_view);
}

void SelectOne::Init() {
    const bool isElement = type == Purpose::Element;
    onClick("btn_close", HideView);
    onClick("btn_select", &SelectOne::OnSelect);
    label("label_title").setText(lan(isElement ? "UI_change_atk_t" : "UI_skill_up"));
    label("label_desc").setText(tables().findConstant(isElement ? "changeAtkType" : "skillUpDesc").value_or(""));
    UpdateItems();
}

void SelectOne::UpdateItems() {
    switch (type) {
        case Purpose::MainCharacterSkill: return showBooks({UserRoleVO::config()->skillBookId, kUniversalBook});
        case Purpose::HeroSkill:
            return showBooks({selectedHero().skillbookId, bookMadeFor(selectedHero()), kUniversalBook});
        case Purpose::Element: return showElements();
    }
}

void SelectOne::showBooks(const std::vector<int>& item_ids) {
    layOut(int(item_ids.size()), item_ids.size() == 2 ? kLeftOfTwo : kLeftOfThree);
    for (int cell = 0; const int id : item_ids) {
        const int stock = UserModel::instance().GetItemsCount(id);
        ItemRender& icon = iconIn(cell);
        icon.initWithVO(ItemVO{.id = id, .count = 1, .total = stock});
        // Stock over need: five books in hand read "5/1", and none reads "0/1".
        icon.SetLabel(fmt::format("{}/{}", stock, 1));
        icon.AddEquipTips();
        // A hero's study takes the position in the list, the main character's the item id. The
        // universal book is therefore choice 3 for a hero but 162 for the main character, and the
        // order of the ids passed in matters.
        offer(cell, type == Purpose::HeroSkill ? cell + 1 : id);
        ++cell;
    }
}

void SelectOne::showElements() {
    const int diamonds = UserModel::instance().profile().rmb, price = tables().intConstant("roleChangeAtkTypePrice");
    show("price");
    // The third argument is the colour tag in front: 50 diamonds against a price of 100 give
    // "[f00000]50[-]/100". Having exactly the price counts as enough.
    label("label_rmb").setText(fmt::format("[{2}]{0}[-]/{1}", diamonds, price, diamonds < price ? "f00000" : "00ff43"));

    layOut(kCells, kLeftOfFive);
    for (int cell = 0; const int element : kElements) {
        ItemRender& icon = iconIn(cell);
        icon.hide("Label");
        icon.sprite("Sprite").setSize(kElementSize);
        icon.sprite("Sprite").setSprite(iconArray.at(element - 1));
        // This runs again after each change of element, and offer adds a handler every time;
        // without clearing, the old ones would pile up.
        icon.object().require<Button>().onClick.clear();
        offer(cell++, element);
    }
}

void SelectOne::layOut(int count, float left) {
    object("items_grid").setLocalPosition({left, kRowHeight});
    // Visits all the cells and not just the used ones, so that those beyond the count are hidden.
    for (int cell = 0; cell < kCells; ++cell)
        show(cellName(cell), cell < count);
}

ItemRender& SelectOne::iconIn(int cell) const {
    return component<ItemRender>(cellName(cell) + "/item");
}

void SelectOne::offer(int cell, int choice) {
    // 0 means that nothing is chosen yet, so the first choice offered becomes the default and the
    // select button works without a click. A redraw keeps the player's earlier choice, as it is no
    // longer 0.
    if (_select_id == 0) _select_id = choice;
    iconIn(cell).object().require<Button>().onClick.add(bind(this, [this, cell, choice] {
        _select_id = choice;
        object("sprite_selected").setLocalPosition(object(cellName(cell)).localPosition());
    }));
}

void SelectOne::OnSelect() {
    // Shared by both kinds of skill study. The callback is copied in, so the opener can be told
    // without going through the picker. A null skill skips the banner only; the opener still hears
    // of it and the picker still closes.
    const auto celebrate = [opener = _callback](const auto& skill) {
        opener();
        if (skill) AchievementController::instance().ShowSkill(*skill);
        HideView();
    };
    switch (type) {
        case Purpose::MainCharacterSkill: return UserModel::instance().LevelupOneSkill(_select_id, celebrate);
        case Purpose::HeroSkill:
            return RoleMercenaryModel::instance().LevelupOneSkill(selectedHero().id, _select_id, celebrate);
        case Purpose::Element:
            return UserModel::instance().ChangeRoleAtkType(_select_id, bind(this, [this] {
                                                               _callback();
                                                               UpdateItems();
                                                           }));
    }
}

}  // namespace velmora
