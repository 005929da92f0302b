/*
 * Draws one icon for an item, a piece of equipment, a rune or a gem, and supplies its tooltip.
 * Data comes in as a `Goods` or as an id with a type; both ways lead to `SetInfo`, which blanks
 * the icon and lets one method per type look up the row, keep it in `config` and set picture and
 * frame. Afterwards `config` decides what the tooltip says and which taps can be attached, while
 * `userDataVO` adds what the player's own record knows. The record must therefore be stored before
 * `SetInfo` runs.
 */
#include "common/items/ItemRender.h"

#include <algorithm>

#include "common/drops/ItemDropsView.h"
#include "common/tooltips/Tooltips.h"
#include "common/tooltips/TooltipsRune.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/script/ScriptClass.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "player/records/AttributeSet.h"
#include "player/records/RuneTexts.h"
#include "player/records/UserEquipVO.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr Vec2 kPictureSize{72, 72}, kRuneSize{55, 55}, kFramelessSize{88, 88};
constexpr int kMaxGemLevel = 10;
constexpr int kRuneStars = 6, kRuneStarStep = 12;
constexpr Vec3 kRuneStarShift{30, 0, 0};
/// Items from this rank on borrow the frames of equipment with these level caps.
constexpr int kFirstBorrowingRank = 11;
constexpr std::array kBorrowedLevelCaps{1, 40, 60, 80};

// Frame names count from zero, ranks from one: rank 1 uses "itemFrame_0".
std::string rankFrame(int rank) {
    return fmt::format("itemFrame_{}", rank - 1);
}

std::string levelCapFrame(int levelCap) {
    return fmt::format("lv00{}", levelCap);
}

// Carries over what the tooltip of a piece needs. The entry's count is not among it, so the count
// has to be read from the entry itself.
std::shared_ptr<UserEquipVO> samplePiece(const ItemVO& entry) {
    auto piece = std::make_shared<UserEquipVO>();
    piece->equipType = entry.id;
    piece->star = entry.star;
    piece->evolveLevel = entry.evolve;
    piece->baseAtt = entry.baseAtt;
    piece->randomAtt = entry.randomAtt;
    return piece;
}

// The slot must be one of 4 to 7. Line breaks in the translated name are dropped, as the tooltip
// puts it inside a single line.
std::string partName(int slot) {
    static const OrderedMap<int, std::string> keys{
        {7, "UI_toggle_type_3"}, {4, "UI_toggle_type_0"}, {5, "UI_toggle_type_1"}, {6, "UI_toggle_type_2"}};
    return text::replaceAll(lan(keys.at(slot)), "\n", "");
}

std::string gemTips(const config_gem& gem, int level) {
    std::string attribute;
    float value = 0;
    // Each turn overwrites the last, so a gem with several attributes would show the final one.
    // Values are listed by level from index 0: level 3 reads element 2, and the level must be at
    // least 1.
    for (const auto& [name, byLevel] : JsonMapper::ToObject(gem.att).members()) {
        attribute = attributeName(name);
        value = byLevel[level - 1].toFloat();
    }
    return formatText("{0}\n{1}\n{2}+{3}", formatText(gem.name(), level), lan("UI_inlay_position", partName(gem.type)),
                      attribute, value);
}

std::string countText(const Goods& award) {
    if (const auto entry = award.as<ItemVO>()) return std::to_string(entry->count);
    if (const auto gems = award.as<UserGemVO>()) return std::to_string(gems->n);
    // Lists that merge equal pieces keep their number, negated, in place of the owner.
    const auto piece = award.as<UserEquipVO>();
    // A merged piece with uid -3 shows "3"; a piece with a real owner, and whatever else has no
    // count of its own, shows "1".
    return std::to_string(piece && piece->uid < 0 ? -piece->uid : 1);
}

}  // namespace

/// What a script puts in `config`: a row of one of the four tables, or nil.
ItemRender::Config ItemRender::configOf(const Value& row) {
    // Nil from a script empties the config, after which the icon has no tooltip text.
    if (row.isAbsent()) return {};
    const TypeInfo& type = *row.toInstance().type;
    if (type.isA(typeOf<config_item>())) return fromValue<Row<config_item>>(row);
    if (type.isA(typeOf<config_equip>())) return fromValue<Row<config_equip>>(row);
    if (type.isA(typeOf<config_runes>())) return fromValue<Row<config_runes>>(row);
    if (type.isA(typeOf<config_gem>())) return fromValue<Row<config_gem>>(row);
    throw ArgumentError("An icon's config is a row of the item, equipment, rune or gem table");
}

VELMORA_COMPONENT(ItemRender);
VELMORA_SCRIPT_CLASS(ItemRender);

ItemRender& ItemRender::create(SceneObject& parent) {
    return Ref<SceneObject>(ResUtil::LoadAndAdd(kTemplate, &parent))->require<ItemRender>();
}

ItemRender& ItemRender::CreateWithTypeID(SceneObject& parent, int itemID, int startDepth, ItemType type) {
    ItemRender& icon = create(parent);
    icon.SetInfo(itemID, type);
    // Depths are shifted after the icon is filled, because showing a rune may load further objects
    // under it.
    Widget::shiftDepths(icon.object(), startDepth);
    return icon;
}

ItemRender& ItemRender::CreateWithDepth(SceneObject& parent, int startDepth, const Goods& vo) {
    ItemRender& icon = create(parent);
    icon.initWithVO(vo);
    Widget::shiftDepths(icon.object(), startDepth);
    return icon;
}

void ItemRender::init() {
    // Runs on creation and can be called again by scripts; a label that is already bound means
    // that there is nothing left to do.
    if (label) return;
    label = View::label("Label");
    bg = picture("icon");
    quality = sprite("Sprite");
    label->setText("");
}

void ItemRender::initWithVO(const Goods& vo) {
    const auto entry = vo.as<ItemVO>();
    // An award entry for equipment turns into a piece, so that the tooltip finds the same kind of
    // record as for equipment the player owns. Everything else is kept as given.
    userDataVO = entry && entry->type == ItemType::equip ? samplePiece(*entry) : vo;
    if (userDataVO) return SetInfo(userDataVO.rowId(), userDataVO.type());
    // Empty goods never reach `SetInfo`, so the blanking is done here and `_type` keeps its
    // earlier value.
    clear();
    label->setText("");
}

void ItemRender::showAward(const Goods& award) {
    initWithVO(award);
    // The count comes from the award itself, not from `userDataVO`, where an equipment entry has
    // already become a sample piece without a count. It follows `initWithVO` because `SetLabel`
    // looks at `_type`.
    SetLabel(countText(award));
    AddEquipTips();
}

// Does not touch `userDataVO`: gems and runes still read their level and details from the record
// given before. The count text is left alone as well.
void ItemRender::SetInfo(int itemID, ItemType type) {
    _type = type;
    // Blanking comes first, so that an id without a row leaves no trace of the previous goods, and
    // the methods below need to set only what differs from a blank icon.
    clear();
    switch (type) {
        case ItemType::item: return showItem(itemID);
        case ItemType::equip: return showEquipment(itemID);
        case ItemType::rune: return showRune(itemID);
        case ItemType::gem: return showGem(itemID);
        // There is no table lookup for skills here, so the icon stays blank.
        case ItemType::skill: return;
    }
}

void ItemRender::clear() {
    config = {};
    itemName.clear();
    bg->setImage(nullptr);
    bg->setSize(kPictureSize);
    showFrame("");
    // The decoration exists only once this icon has shown a rune; it is then hidden and kept for
    // the next one.
    if (has("rune_root")) hide("rune_root");
}

void ItemRender::showFrame(const std::string& sprite) {
    quality->setSprite(sprite);
    quality->object().setActive(!sprite.empty());
}

void ItemRender::showItem(int id) {
    const Row<config_item> item = tables().itemDic.find(id);
    if (!item) return log::warning("道具配置不存在：ID{}", id);
    config = item;
    itemName = item->name();
    bg->setImage(ResUtil::getIconTexture(item->icon));
    if (item->isShard()) {
        // Shards get the full 88 units and no frame; `clear` has already hidden it.
        bg->setSize(kFramelessSize);
    } else if (item->rank >= kFirstBorrowingRank) {
        // Rank 11 takes the first cap and so "lv001", rank 14 the last and so "lv0080". `at`
        // throws for rank 15 and above, so a new rank needs a new entry in the array.
        showFrame(levelCapFrame(kBorrowedLevelCaps.at(std::size_t(item->rank - kFirstBorrowingRank))));
    } else {
        showFrame(rankFrame(item->rank));
    }
}

void ItemRender::showEquipment(int id) {
    const Row<config_equip> kind = tables().equipDic.at(id);
    config = kind;
    itemName = kind->name();
    bg->setImage(ResUtil::getIconTexture(kind->icon));
    // Equipment for heroes is framed by rank, all other equipment by its level cap.
    showFrame(kind->isForHeroes() ? rankFrame(kind->rank) : levelCapFrame(kind->lvMax));
}

void ItemRender::showGem(int id) {
    const Row<config_gem> gem = tables().gemsDict.find(id);
    if (!gem) return;
    // The level comes from an owned stack or an award entry and is held within 1 to 10, since it
    // goes into the picture's name and indexes the attribute values. With neither record,
    // `_gem_lv` stays as it was, 1 at first.
    if (const auto stack = userDataVO.as<UserGemVO>()) _gem_lv = std::clamp(stack->l, 1, kMaxGemLevel);
    if (const auto entry = userDataVO.as<ItemVO>()) _gem_lv = std::clamp(entry->level, 1, kMaxGemLevel);
    config = gem;
    itemName = formatText(gem->name(), _gem_lv);
    bg->setImage(ResUtil::getIconTexture(fmt::format("gem/{}_{}", gem->icon, _gem_lv)));
    // Two levels share a frame: 1 and 2 give rank 1 and "itemFrame_0", while 9 and 10 give rank 5
    // and "itemFrame_4".
    showFrame(rankFrame((_gem_lv + 1) / 2));
}

void ItemRender::showRune(int id) {
    const Row<config_runes> kind = tables().runesDict.find(id);
    if (!kind) return;
    // Begins as a bare rune of that id. An owned rune replaces it whole, whereas an award entry
    // knows only the quality, which it keeps in `level`.
    RuneVO rune{.t = id};
    if (const auto owned = userDataVO.as<RuneVO>()) rune = *owned;
    if (const auto entry = userDataVO.as<ItemVO>()) rune.p = entry->level;

    config = kind;
    // Without a record there is no quality or level to tell, so the plain name is used and the
    // level text stays empty.
    itemName = userDataVO ? GetRuneBeforeName(rune, kind->name()) : kind->name();
    bg->setSize(kRuneSize);
    bg->setImage(ResUtil::getIconTexture(fmt::format("Runes/f_{}_{}", rune.t, rune.e.Count())));
    decorateRune(rune, userDataVO ? fmt::format("+{}", rune.l) : "");
}

void ItemRender::decorateRune(const RuneVO& rune, const std::string& levelText) {
    // Loaded once per icon. The name set here is what `has` finds the next time, and what `clear`
    // looks for.
    if (!has("rune_root")) {
        const Ref<SceneObject> decoration = ResUtil::LoadAndAdd("CommonPrefabs/rune_root", &object());
        decoration->setName("rune_root");
        decoration->setSiblingIndex(0);
    }
    show("rune_root");
    for (int i = 0; i < kRuneStars; ++i) {
        SceneObject& star = object("Grid_stars (1)").childAt(i);
        // All six stars are visited, so those left from a rune with more stars are switched off.
        // Positions depend on the total, which keeps the row arranged for any number of stars.
        star.setActive(i < rune.s);
        if (i < rune.s) star.setLocalPosition(CT::GetStarsPos(kRuneStarStep, rune.s, i) + kRuneStarShift);
        // At most one of these six is on: quality 3 lights the child at index 2, quality 0 lights
        // none.
        object("GameObject6").childAt(i).setActive(rune.p == i + 1);
    }
    sprite("Sprite (1)").setSprite(fmt::format("f_di_{}", rune.e.Count()));
    View::label("Label (1)").setText(levelText);
}

void ItemRender::SetLabel(const std::string& str) {
    const std::optional<int> amount = tryParseInt(str);
    // Text that is not a whole number, such as a ready-made "3/5", is shown unchanged.
    label->setText(_type == ItemType::rune ? "" : amount ? CT::FormatMoney(*amount) : str);
}

void ItemRender::SetColor(float r, float g, float b, float a) {
    // Tints the three basic parts; the stars and level text of a rune keep their colours.
    for (Widget* part : std::initializer_list<Widget*>{&*label, &*bg, &*quality})
        part->setColor({r, g, b, a});
}

std::string ItemRender::GetTips() const {
    std::string tips;
    if (const auto item = row<config_item>()) {
        tips = item->str();
    } else if (row<config_equip>()) {
        tips = equipmentTips();
    } else if (const auto gem = row<config_gem>()) {
        // Uses the level that `showGem` settled on, so text and picture agree.
        tips = gemTips(*gem, _gem_lv);
    } else if (const auto kind = row<config_runes>()) {
        const auto rune = userDataVO.as<RuneVO>();
        // A rune known only by its row has no rolled attributes to list, so its name has to do.
        tips = rune ? rune->fullName() + TooltipsRune::attributeText(*rune) : kind->name();
    }
    return CT::FrTxtReplace(std::move(tips));
}

std::string ItemRender::equipmentTips() const {
    const Row<config_equip> kind = row<config_equip>();
    // A story of "0" in the table counts as none. With a real story, the attributes are not
    // listed.
    if (const std::string story = kind->str(); !story.empty() && story != "0") return kind->name() + "\n" + story;

    auto piece = userDataVO.as<UserEquipVO>();
    // An icon made from a bare id has no piece, so one is made up from the row for its name and
    // attributes.
    if (!piece) piece = samplePiece({.id = kind->id});
    std::string tips = piece->name();
    for (const NoZero& line : piece->getNoZeroAtts()) {
        tips += line.color.empty() ? fmt::format("\n{}:{}", line.key, line.value())
                                   : fmt::format("\n[{}]{}:{}[-]", line.color, line.key, line.value());
    }
    return tips;
}

void ItemRender::showTips() const {
    // Runes have a tooltip of their own with name and attributes apart; for other goods an empty
    // text opens nothing.
    if (const auto kind = row<config_runes>()) {
        const auto rune = userDataVO.as<RuneVO>();
        TooltipsRune::ShowTips(object(), rune ? rune->fullName() : kind->name(),
                               rune ? TooltipsRune::attributeText(*rune) : "", false);
    } else if (std::string tips = GetTips(); !tips.empty()) {
        Tooltips::showAbove(object(), std::move(tips));
    }
}

void ItemRender::AddEquipTips() {
    setTapHandler(bind(this, &ItemRender::showTips));
}

void ItemRender::AddItemDropPath(const ItemVO& vo) {
    // The entry is copied into the handler, which may run long after the caller's own is gone.
    if (row<config_item>()) setTapHandler([vo] { ItemDropsView::ShowDrops(vo); });
}

void ItemRender::setTapHandler(Callback handler) {
    // One button serves the icon, so the handler set last replaces the one before: a drop path
    // added after `showAward` takes the place of the tooltip.
    Button& tap = object().getOrAdd<Button>();
    tap.target = bg;
    tap.onClick = std::move(handler);
}

void ItemRender::describe(Members<ItemRender>& members) {
    members.inherit<Component>();
    VELMORA_FIELDS(members, label, bg, itemName, _type, userDataVO, _gem_lv);
    members.property(
        "config",
        [](const ItemRender& icon) {
            if (const auto item = icon.row<config_item>()) return toValue(item);
            if (const auto kind = icon.row<config_equip>()) return toValue(kind);
            if (const auto kind = icon.row<config_runes>()) return toValue(kind);
            // Also reached by a blank icon, for which the gem row is null.
            return toValue(icon.row<config_gem>());
        },
        [](ItemRender& icon, const Value& row) { icon.config = configOf(row); });
    VELMORA_METHODS(members, CreateWithDepth, CreateWithTypeID, init, initWithVO, SetInfo, SetLabel, SetColor,
                    AddEquipTips, GetTips, AddItemDropPath);
    // A second script name for the same method.
    members.method("SetInfoWithInt", &ItemRender::SetInfo);
}

}  // namespace velmora
