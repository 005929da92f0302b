/*
 * Builds the preview as one cloned section for each grade, with an icon for each piece and the
 * grade's weight as a share of the whole rule's. showChances() has to run before Init(), because
 * the sections read the weights while they are built. Init() sorts the ids by grade, adds the
 * sections and leaves their placing to a routine that runs a frame later.
 */
#include "shop/LotteryReview.h"

#include <fmt/format.h>

#include "common/items/ItemRender.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/Grid.h"
#include "platform/widgets/layout/TableLayout.h"

namespace velmora {
namespace {

struct Grade {
    int lv;
    const char* sprite;
};

/// From the finest down; other grades are not shown.
constexpr Grade kGrades[] = {{4, "chuanshuo"}, {3, "shishi"}, {2, "xiyou"}, {1, "jingliang"}};
constexpr int kIconDepth = 10;
constexpr float kIconScale = 0.8f, kIconStep = 38.2f, kGridY = -47;
constexpr int kMostShifts = 5;

}  // namespace

VELMORA_COMPONENT(LotteryReview);

// The three lists run in parallel, and the shortest of them ends the loop.
void LotteryReview::showChances(const config_drop& rule) {
    gradeWeights_.clear();
    totalWeight_ = 0;
    const auto types = text::split(rule.dropType, ','), ids = text::split(rule.dropId, ','),
               weights = text::split(rule.weight, ',');
    for (std::size_t i = 0; i < ids.size() && i < types.size() && i < weights.size(); ++i) {
        const int weight = tryParseInt(weights[i]).value_or(0);
        // Added before the type is looked at, so drops that are not equipment lower the shares.
        // With weights 10 and 30 on two pieces of one grade and 60 on an item, that grade shows
        // 40.0%.
        totalWeight_ += weight;
        if (tryParseInt(types[i]) != int(ItemType::equip)) continue;
        if (const auto piece = tables().equipDic.find(tryParseInt(ids[i]).value_or(0)))
            gradeWeights_[piece->lv] += weight;
    }
}

void LotteryReview::Init(const std::vector<std::string>& equips) {
    label("label_title").setKey("UI_lottery_review");
    _scroll = object("Scroll View");
    _render = object("render");
    _table = object("Table");
    onClick("btn_close1", [this] { object().setActive(false); });
    _table->destroyChildren();

    std::map<int, std::vector<int>> byGrade;
    for (const std::string& id : equips) {
        const std::optional<int> number = tryParseInt(id);
        // An id that is not a number ends like one that names no piece: it is logged and skipped.
        const auto piece = number ? tables().equipDic.find(*number) : nullptr;
        if (!piece) {
            log::warning("找不到装备ID：{}", id);
            continue;
        }
        byGrade[piece->lv].push_back(piece->id);
    }
    // Follows the order of kGrades, since the map would give the lowest grade first.
    for (const Grade& grade : kGrades)
        if (byGrade.contains(grade.lv)) addSection(grade.lv, byGrade[grade.lv]);
    startRoutine(settle());
}

void LotteryReview::addSection(int grade, const std::vector<int>& equips) {
    SceneObject& section = _render->clone(_table.get());
    section.setActive(true);
    // Init() passes grades of kGrades alone, so the search finds an entry and looks can be
    // followed unchecked.
    const auto looks = std::ranges::find(kGrades, grade, &Grade::lv);
    findNamed(section, "Sprite").require<Sprite>().setSprite(looks->sprite);
    findNamed(section, "label_grade").require<Label>().setKey(fmt::format("UI_lottery_grade_{}", grade));
    Label& chance = findNamed(section, "label_odds").require<Label>();
    chance.setText(totalWeight_ > 0 && gradeWeights_.contains(grade)
                       ? lan("UI_lottery_chance", fmt::format("{:.1f}%", 100.0 * gradeWeights_[grade] / totalWeight_))
                       : "");
    SceneObject& grid = findNamed(section, "items_grid");
    for (const int id : equips) {
        ItemRender& icon = ItemRender::CreateWithTypeID(grid, id, kIconDepth, ItemType::equip);
        icon.AddEquipTips();
        icon.object().setLocalScale(Vec3::all(kIconScale));
    }
    // One icon leaves the grid at 0, three move it left by 2 × 38.2 = 76.4, and from six on it
    // stays at 191.
    const int shifts = std::min(kMostShifts, int(equips.size()) - 1);
    grid.setLocalPosition({float(shifts) * -kIconStep, kGridY, 0});
    grid.require<Grid>().reposition();
    // The section grows with its lines of icons.
    const Grid& layout = grid.require<Grid>();
    // Divides rounding up: 11 icons at 5 a line make (11 + 4) / 5 = 3 lines, so the plate grows by
    // two cell heights. Moving it down by half of that keeps its top edge in place.
    const int lines = (int(equips.size()) + layout.maxPerLine - 1) / layout.maxPerLine;
    Widget& plate = findNamed(section, "plate").require<Widget>();
    const float extra = float(lines - 1) * layout.cellHeight;
    plate.setHeight(plate.size().y + extra);
    plate.object().setLocalPosition(plate.object().localPosition() - Vec3{0, extra / 2, 0});
}

// The table is placed a frame after the sections were added, and the scroll view is set back after
// that, when the content has its final places.
Routine LotteryReview::settle() {
    co_await nextFrame();
    _table->require<TableLayout>().reposition();
    _scroll->require<ScrollView>().setDragAmount({0, 0});
}

void LotteryReview::describe(Members<LotteryReview>& members) {
    members.inherit<Component>();
}

}  // namespace velmora
