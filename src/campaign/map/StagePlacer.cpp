/*
 * Clones the node render_dungeon into baidian, and reads the clones back as tab-separated rows for
 * the log. PrintAAA and PrintXY3 each clear baidian first, so places moved by hand have to be
 * logged before either runs again. addNode leaves the icon active on main stages only, and
 * logPlaces tells the two kinds apart by that.
 */
#include "campaign/map/StagePlacer.h"

#include "campaign/map/ChapterStages.h"
#include "foundation/config/ConfigManager.h"
#include "platform/base/Log.h"
#include "platform/base/Members.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Sprite.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr int kSubStages = 3;
constexpr float kStageScale = 0.5f, kBlankScale = 0.4f;
constexpr std::string_view kMainPrefix = "大点-", kSubPrefix = "白点-";

Picture& iconOf(const SceneObject& node) {
    return findNamed(node, "tex_dungeon_icon").require<Picture>();
}

}  // namespace

VELMORA_COMPONENT(StagePlacer);

void StagePlacer::PrintAAA() {
    const ChapterStages stages(tables().chapterDic.at(chapterId), false);
    object("baidian").destroyChildren();
    for (const int id : ChapterStages::idsOf(stages.chapter->dungeon)) {
        const Row<config_dungeon> stage = tables().dungeonDic.at(id);
        const bool isMain = std::ranges::count(stages.mainStages, id) > 0;
        SceneObject& node = addNode(std::to_string(id), object("baidian"), isMain);
        node.setLocalPosition({float(stage->mapX), float(stage->mapY), 0});
        node.setLocalScale(Vec3::all(kStageScale));
        if (isMain) iconOf(node).setImage(ResUtil::getIconTexture("dungeonIcon/" + stage->defaultTuCao));
    }
}

void StagePlacer::PrintXY3() {
    object("baidian").destroyChildren();
    for (int number = 1; number <= mainStageCount; ++number) {
        SceneObject& node = addNode(fmt::format("{}{}", kMainPrefix, number), object("baidian"), true);
        node.setLocalScale(Vec3::all(kBlankScale));
        // Sub-stages hang under their main stage and inherit its 0.4, so a scale of 1 here makes
        // both equally large on the map.
        for (int sub = 1; sub <= kSubStages; ++sub)
            addNode(fmt::format("{}{}", kSubPrefix, sub), node, false).setLocalScale(Vec3::all(1));
    }
}

SceneObject& StagePlacer::addNode(std::string name, SceneObject& parent, bool isMain) {
    SceneObject& node = object("render_dungeon").clone(&parent);
    node.setName(std::move(name));
    node.setActive(true);
    findNamed(node, "sprite_bottom").require<Sprite>().setSprite(isMain ? "map/dizuo" : "map/dian01");
    iconOf(node).object().setActive(isMain);
    return node;
}

void StagePlacer::logPlaces(bool withSubStages) {
    const SceneObject& map = object("baidian");
    std::string rows;
    for (const SceneObject* node : map.children()) {
        // Skips the sub-stages that PrintAAA lays directly on the map. Those of PrintXY3 are found
        // below, as children of their main stage.
        if (!iconOf(*node).object().isActiveSelf()) continue;
        for (const SceneObject* sub : node->children()) {
            // A main node's children also include the parts cloned from the template, and the name
            // prefix picks out the sub-stages.
            if (!withSubStages || !sub->name().starts_with(kSubPrefix)) continue;
            // A sub-stage's own position is relative to its main stage and scaled by it. At (100,
            // 0) under an unrotated main stage at (200, 50) with scale 0.4, it is logged as (240,
            // 50).
            const Vec3 place = map.worldToLocal(sub->worldPosition());
            rows += fmt::format("{}\t{}\t{}\n", sub->name(), place.x, place.y);
        }
        const Vec3 place = node->localPosition();
        rows += fmt::format("{}\t{}\t{}\t{}\n", node->name(), place.x, place.y, iconOf(*node).pictureName());
    }
    log::warning("{}", rows);
}

void StagePlacer::describe(Members<StagePlacer>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, chapterId, mainStageCount);
    VELMORA_METHODS(members, PrintAAA, PrintXY3, PrintXX, PrintA);
}

}  // namespace velmora
