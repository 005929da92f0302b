#pragma once

#include <string>

#include "common/items/Goods.h"
#include "foundation/config/Row.h"
#include "screen/View.h"

namespace velmora {

struct config_equip;
struct config_gem;
struct config_item;
struct config_runes;

/// The icon of an item, a piece of equipment, a rune or a gem, 88 units square, in the frame of its quality.
///
///     <Include template="CommonPrefabs/ItemPrefab" name="prize" at="0 40"/>
///     component<ItemRender>("prize").showAward(entry);
class ItemRender : public View {
public:
    static constexpr std::string_view kTemplate = "CommonPrefabs/ItemPrefab";

    static ItemRender& CreateWithTypeID(SceneObject& parent, int itemID, int startDepth, ItemType type);
    static ItemRender& CreateWithDepth(SceneObject& parent, int startDepth, const Goods& vo);

    void init();
    /// Leaves the count text to `SetLabel`. An id that its table lacks gives a blank icon, but throws for equipment.
    void initWithVO(const Goods& vo);
    void SetInfo(int itemID, ItemType type);
    /// What award lists do: the goods, their count, and the tooltip on a tap.
    void showAward(const Goods& award);

    /// A number is shown in its short form. Runes show no count.
    void SetLabel(const std::string& str);
    void SetColor(float r, float g, float b, float a);

    /// Makes a tap show the tooltip of whatever the icon shows at that time.
    void AddEquipTips();
    /// Makes a tap open the list of where the item is found. Does nothing for other goods.
    void AddItemDropPath(const ItemVO& vo);
    std::string GetTips() const;

    /// Null unless the icon shows a row of that table.
    template <class T>
    Row<T> row() const {
        const auto* shown = std::get_if<Row<T>>(&config);
        return shown ? *shown : nullptr;
    }

    /// The count text, the picture and the frame.
    Ref<Label> label;
    Ref<Picture> bg;
    Ref<Sprite> quality;
    std::string itemName;
    ItemType _type = ItemType::item;
    /// The record last given. An award entry for equipment is held as a sample piece.
    Goods userDataVO;
    int _gem_lv = 1;

    static void describe(Members<ItemRender>& members);

protected:
    void onCreate() override { init(); }

private:
    using Config =
        std::variant<std::monostate, Row<config_item>, Row<config_equip>, Row<config_runes>, Row<config_gem>>;

    static ItemRender& create(SceneObject& parent);
    static Config configOf(const Value& row);

    void clear();
    void showItem(int id);
    void showEquipment(int id);
    void showGem(int id);
    void showRune(int id);
    void decorateRune(const RuneVO& rune, const std::string& levelText);
    void showFrame(const std::string& sprite);
    std::string equipmentTips() const;
    void showTips() const;
    void setTapHandler(Callback handler);

    Config config;
};

}  // namespace velmora
