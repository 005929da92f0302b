// The attributes page of the main character's panel, and its level-up block: experience items are eaten on the spot
// and sent when the icon is let go.

#include <fmt/format.h>

#include "battle/core/model/FightRoleModel.h"
#include "common/items/ItemRender.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/util/RandomUtil.h"
#include "heroes/AttributeSheet.h"
#include "heroes/AvatarPanelVL.h"
#include "lineup/MainDamage.h"
#include "net/http/Response.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/layout/Grid.h"
#include "screen/dialogs/MessageText.h"
#include "screen/widgets/LongPress.h"

namespace velmora {
namespace {

constexpr std::string_view kGrid = "p0/Scroll View/Grid";
constexpr std::string_view kBlock = "p0/a (1)";
// The block has widgets a1 to a3. Entries of the item list past the third are still parsed into
// `tonics_` but get no icon.
constexpr int kOfferedItems = 3;
/// How far an icon trembles while it is eaten.
constexpr int kShake = 8;

// `weaponClass` is matched against the character's `getRoleClass()`. `key` is the text key of the
// class name.
struct RoleClass {
    int weaponClass;
    std::string_view sprite, key;
};
constexpr std::array kClasses{RoleClass{2, "icon_t1", "UI_extratype_1"}, RoleClass{3, "icon_t4", "UI_extratype_4"},
                              RoleClass{7, "icon_t3", "UI_extratype_3"}};
constexpr RoleClass kOtherClass{0, "icon_t2", "UI_extratype_2"};

// A class that is not in the table gets `kOtherClass`, whose own `weaponClass` is not compared.
// The returned reference stays valid because both tables have static storage.
const RoleClass& classOf(int weaponClass) {
    for (const RoleClass& known : kClasses)
        if (known.weaponClass == weaponClass) return known;
    return kOtherClass;
}

// `item` counts from 0 and the widgets from 1, so `blockPart(0, "label_num")` gives "p0/a
// (1)/a1/label_num".
std::string blockPart(int item, std::string_view part) {
    return fmt::format("{}/a{}/{}", kBlock, item + 1, part);
}

}  // namespace

// Works the fighter out afresh into `frm`, which the break-through comparison reads too, and
// leaves the extra attributes in `dict` for `OtherAtt`. Without a current character both keep
// their former contents.
void AvatarPanelVL::UpdateBaseAtt() {
    if (!_currentRole) return;
    frm = std::make_shared<FightRoleModel>();
    frm->initRole(_currentRole, _isOtherRole ? _equips : UserModel::instance().userEquips, true);
    const MainDamage damage = GetMainDamage(*frm, _currentRole->atkType);
    const AttributeSheet sheet = AttributeSheet::of(*frm, damage.kind, damage.attack);
    for (int row = 0; row < AttributeSheet::kBaseRows; ++row) {
        const AttributeSheet::Line& line = sheet.base[std::size_t(row)];
        // `BaseAttribute` takes the value before the name. Both are strings, so the compiler would
        // not notice a swap.
        BaseAttribute(row, line.value, line.name, line.icon);
    }
    dict = sheet.extra;
    sprite("page_m/btn_change_type").setSprite(iconArray.at(std::size_t(damage.kind)));

    const RoleClass& shown = classOf(_currentRole->getRoleClass());
    Sprite& mark = sprite("p0/Sprite_type");
    mark.setSprite(shown.sprite);
    mark.useNaturalSize();
    label("p0/label_role_type").setText(lan(shown.key));
}

void AvatarPanelVL::BaseAttribute(int row, const std::string& value, const std::string& key,
                                  std::string_view damageType) {
    // The row is found by its place, so the five base rows must stay the first children of the
    // grid, with extra rows only behind them.
    SceneObject& line = object(kGrid).childAt(row);
    findNamed(line, "label").require<Label>().setText("[b]     " + key);
    findNamed(line, "label_att_value1").require<Label>().setText("[b]" + value);
    SceneObject& icon = findNamed(line, "damage_type");
    icon.setActive(!damageType.empty());
    if (!damageType.empty()) icon.require<Sprite>().setSprite(damageType);
}

void AvatarPanelVL::OtherAtt() {
    SceneObject& grid = object(kGrid);
    // Detaching takes the row out of the grid at once, so the count falls by one in each pass and
    // the same index then names the next extra row. With eight children, three passes remove the
    // one at index 5 and the five base rows remain.
    while (grid.childCount() > AttributeSheet::kBaseRows) {
        SceneObject& extra = grid.childAt(AttributeSheet::kBaseRows);
        extra.attachTo(nullptr);
        extra.destroy();
    }
    int position = 0;
    for (const auto& [key, value] : dict) {
        SceneObject& extra = object("p0/label_extra_att").clone(&grid);
        extra.setActive(true);
        findNamed(extra, "label").require<Label>().setText("[b]" + AttributeSheet::extraName(key));
        findNamed(extra, "label_att_value1").require<Label>().setText("[b]" + AttributeSheet::extraValue(key, value));
        // `position` moves on once per entry, so the first extra row gets "dt02", the second
        // "dt01", and so on.
        findNamed(extra, "Sprite2").require<Sprite>().setSprite(AttributeSheet::extraStripe(position++));
    }
    // Laid out once, after the last row is in.
    grid.require<Grid>().reposition();
}

// The order matters: `OtherAtt` draws the `dict` that `UpdateBaseAtt` has just filled.
void AvatarPanelVL::Toggle0() {
    UpdateBaseAtt();
    OtherAtt();
}

// Starts a new round of feeding: counts from the bag, nothing eaten, and the record's level and
// experience as the point to return to. A refused preview must be taken back before this runs, or
// it would become the new starting point.
void AvatarPanelVL::Toggle1() {
    label(fmt::format("{}/label_p1_desc", kBlock)).setText(lan("UI_role_mercenary_quick"));
    exp_overflow = lan("UI_exp_overflow");
    tonics_.clear();
    // The constant lists pairs of item type and experience, so "5_100,6_500" would give two items
    // worth 100 and 500. An entry that does not split into exactly two parts is dropped.
    for (const std::string& entry : text::split(tables().findConstant("itemExp").value_or(""), ',')) {
        const std::vector<std::string> pair = text::split(entry, '_');
        if (pair.size() == 2) tonics_.push_back({.type = parseInt(pair[0]), .experience = parseInt(pair[1])});
    }
    eat_item_num = 0;
    eat_item_index = 0;

    for (int i = 0; i < kOfferedItems; ++i) {
        const bool offered = i < std::ssize(tonics_);
        show(fmt::format("{}/a{}", kBlock, i + 1), offered);
        if (!offered) continue;
        Tonic& tonic = tonics_[std::size_t(i)];
        // The player's own bag, whoever's character is shown.
        tonic.count = tonic.count2 = UserModel::instance().GetItemsCount(tonic.type);
        ItemRender& icon = component<ItemRender>(blockPart(i, "ItemPrefab"));
        icon.initWithVO(ItemVO{.id = tonic.type, .count = tonic.count});
        icon.SetLabel(std::to_string(tonic.count));
        // Undoes the last tremble of `feed`.
        icon.object().setLocalPosition({});
        label(blockPart(i, "label_num")).setText(fmt::format("+{}", tonic.experience));
        label(blockPart(i, "label_name")).setText(icon.itemName);

        LongPress& press = icon.object().getOrAdd<LongPress>();
        // The callbacks keep the index and not a reference to the item, because `tonics_` is
        // rebuilt each time this runs.
        press.Init(bind(this, [this, i] { feed(i); }), bind(this, [this, i] { release(i); }), LongPress::Type::Quick,
                   false, LongPress::UseClick::Never);
        // Also switches a press on again that `feed` had switched off.
        press.setEnabled(!_isOtherRole && _hero_vo);
    }

    if (!_hero_vo) {
        // With no feeding state, `feed` returns at once.
        feed_.reset();
        label("page_m/label_role_lv").setText(lan("UI_role_level", 1));
        slider(fmt::format("{}/jindutiao_p1", kBlock)).setValue(0);
        label(fmt::format("{}/jindutiao_p1/label_process_p1", kBlock)).setText("[b]0/0");
        return;
    }
    start_level = _hero_vo->level;
    start_exp = _hero_vo->exp;
    feed_.emplace(start_level, start_exp, levelCap(_hero_vo->breakThrough));
    showBar();
    label("page_m/label_role_lv").setText(lan("UI_role_level", _hero_vo->level));
}

// Needs a value in `feed_`. The numbers are shown while a next level lies under the cap, or while
// the experience is still short of the need; otherwise the limit text takes their place.
void AvatarPanelVL::showBar() {
    const bool isMeasured = feed_->hasNextLevel() && feed_->level < feed_->cap;
    slider(fmt::format("{}/jindutiao_p1", kBlock)).setValue(feed_->fill());
    label(fmt::format("{}/jindutiao_p1/label_process_p1", kBlock))
        .setText(isMeasured || feed_->now_exp < feed_->curr_need
                     ? fmt::format("[b]{0}/{1}", feed_->now_exp, feed_->curr_need)
                     : "[b]" + lan("UI_limit_max"));
}

// One step of a long press. It takes items off the shown count only, moves the preview on and
// writes it into the record; nothing is sent before `release`.
void AvatarPanelVL::feed(int index) {
    if (_isOtherRole || !feed_ || !_hero_vo) return;
    Tonic& tonic = tonics_.at(std::size_t(index));
    if (tonic.count < 1) return;
    switch (feed_->refusal()) {
        case LevelFeed::Refusal::Full: return;
        case LevelFeed::Refusal::OverCap: return MessageText::AddMessageText(exp_overflow);
        case LevelFeed::Refusal::None: break;
    }

    // The step size depends on how many items this round has already eaten and on how many are
    // left.
    const int eaten = LevelFeed::itemsPerStep(eat_item_num, tonic.count);
    tonic.count -= eaten;
    ItemRender& icon = component<ItemRender>(blockPart(index, "ItemPrefab"));
    icon.SetLabel(std::to_string(tonic.count));
    eat_item_index = index;
    eat_item_num += eaten;
    // Read before `gain`, which may change the level and with it the answer.
    const bool hadNextLevel = feed_->hasNextLevel();
    // Three items of 100 experience each are gained as a single 300. The level label and the
    // attributes are redrawn only when `gain` reports a fill; the bar is redrawn after each step.
    const bool filled = feed_->gain(eaten * tonic.experience);
    // The preview is the store's own record, so that everything that shows the character follows it.
    _hero_vo->level = feed_->level;
    _hero_vo->exp = feed_->experience;
    if (filled) {
        if (!hadNextLevel) icon.object().require<LongPress>().setEnabled(false);
        label("page_m/label_role_lv").setText(lan("UI_role_level", _hero_vo->level));
        Toggle0();
    }
    showBar();
    icon.object().setLocalPosition({float(RandomUtil::rand(kShake)), float(RandomUtil::rand(kShake)), 0});
}

// Ends a press: it shows the tip of an item the player did not have, then sends the whole round as
// one request.
void AvatarPanelVL::release(int index) {
    MessageText::msgQueue.clear();
    const Tonic& tonic = tonics_.at(std::size_t(index));
    ItemRender& icon = component<ItemRender>(blockPart(index, "ItemPrefab"));
    // Tests the count from the set-up, not the current one: with 4 held and all 4 just eaten,
    // `count` is 0 but no tip appears.
    if (tonic.count2 < 1) Tooltips::showAbove(icon.object(), icon.GetTips());
    if (eat_item_num == 0 || !_hero_vo) return;

    // The request names the first stack of the eaten type in the bag, or 0 when there is none.
    int stackId = 0;
    for (const auto& stack : UserModel::instance().userItems) {
        if (stack->itemType == tonics_.at(std::size_t(eat_item_index)).type) {
            stackId = stack->id;
            break;
        }
    }
    icon.object().setLocalPosition({});
    UserModel::instance().LevelUp(_hero_vo->level, _hero_vo->exp, stackId, eat_item_num,
                                  bind(this, &AvatarPanelVL::afterLevelUp));
}

void AvatarPanelVL::afterLevelUp(int code) {
    // Only the last two digits of the code decide, so 1203 is tested as 3. The preview is restored
    // before `Toggle1`, which reads the starting level and experience from the record.
    if (code % 100 != Response::kSuccess) restorePreview();
    Toggle1();
    InitRole();
    if (_page_index == kAttributes) Toggle0();
}

void AvatarPanelVL::restorePreview() {
    // A refused level-up must not leave the preview in the store.
    _hero_vo->level = start_level;
    _hero_vo->exp = start_exp;
}

}  // namespace velmora
