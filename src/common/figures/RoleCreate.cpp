/*
 * Builds figures and lends out fight effects. A main character is a base figure whose ChangeSkin
 * parts are filled from its record and then applied in one go, while heroes and monsters are
 * loaded as they are. Effects go round in a pool: getOneEffect takes an idle one or loads a new
 * one and lists it as live, and fightDestoryEffect moves it back to the idle stack of its path.
 * The object's name carries that path between the two, so users must not rename an effect.
 */
#include "common/figures/RoleCreate.h"

#include <map>

#include "common/figures/ChangeSkin.h"
#include "foundation/config/ConfigManager.h"
#include "platform/base/Text.h"
#include "platform/engine/SceneObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "player/records/UserRoleVO.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr std::string_view kMaleBase = "SpineRes/male_base/male";
constexpr std::string_view kFemaleBase = "SpineRes/femal_base/female";
constexpr std::string_view kStandInFighter = "SpineRes/monster/senlinlang/senlinlang";
constexpr std::string_view kStandInEffect = "SpineRes/effects/hit_204/hit_204";
constexpr int kFemale = 2;
constexpr int kNoFace = -1;

// The references do not keep objects alive: an effect destroyed elsewhere reads as null, so each
// use checks for that.
struct EffectPool {
    std::vector<Ref<SceneObject>> live;
    std::map<std::string, std::vector<Ref<SceneObject>>, std::less<>> idle;
};

EffectPool& effects() {
    static EffectPool pool;
    return pool;
}

SceneObject& loadFigure(std::string_view path, SceneObject* parent) {
    return *Ref(ResUtil::LoadAndAdd(path, parent));
}

SceneObject& createStandIn(SceneObject* parent) {
    SceneObject& figure = loadFigure(kStandInFighter, parent);
    figure.require<SkeletonAnimation>().valid = false;
    return figure;
}

// Replaces the whole part, its hidden keys included. A kind that does not show is passed over.
void setPart(ChangeSkin& skin, const config_equip& row, int sex) {
    if (ChangeSkin::Part* part = skin.partFor(row.type))
        *part = {sex == kFemale ? row.femaleRes : row.maleRes, text::withoutEmpty(text::split(row.hideRes, ','))};
}

/// The kind of the piece with that id, or null. Without a list the id is itself a kind.
Row<config_equip> findEquipById(int id, const RoleCreate::Equips* equips) {
    // In a preview, an id of 0 or less means that nothing is worn there.
    if (!equips) return id > 0 ? tables().equipDic.at(id) : nullptr;
    const auto piece = std::ranges::find(*equips, id, [](const auto& each) { return each->id; });
    return piece == equips->end() ? nullptr : (*piece)->config();
}

SceneObject& createDoll(const UserRoleVO& ur, const RoleCreate::Equips* equips, SceneObject* parent) {
    SceneObject& figure = loadFigure(ur.sex == 0 || ur.sex == 1 ? kMaleBase : kFemaleBase, parent);
    auto& skin = figure.require<ChangeSkin>();
    setPart(skin, *tables().equipDic.at(ur.skin), ur.sex);
    setPart(skin, *tables().equipDic.at(ur.hair), ur.sex);
    if (ur.face != kNoFace) setPart(skin, *tables().equipDic.at(ur.face), ur.sex);

    // Default clothes go in first, and a piece that is found below overwrites them. A man's
    // default top is empty, which leaves that place bare.
    skin.w_equip_top.resource = ur.sex == kFemale ? "w_equip_top_011" : "";
    skin.w_equip_low.resource = ur.sex == kFemale ? "w_equip_low_011" : "m_equip_low_011";
    for (const int id : {ur.equipHair, ur.equipTop, ur.equipLow})
        if (const auto piece = findEquipById(id, equips)) setPart(skin, *piece, ur.sex);
    if (const auto weapon = findEquipById(ur.equipWeapon, equips)) {
        setPart(skin, *weapon, ur.sex);
        figure.require<SkeletonAnimation>().setAnimationName(fmt::format("Idle{}", weapon->detailType));
    }
    // Must come last: until this call the parts are only noted and the figure does not change.
    skin.changeSkin();
    return figure;
}

// Pops from the back until it meets a usable effect. Those that are gone or about to be destroyed
// are dropped from the stack on the way.
SceneObject* takeIdleEffect(std::string_view path) {
    const auto entry = effects().idle.find(path);
    if (entry == effects().idle.end()) return nullptr;
    auto& stack = entry->second;
    while (!stack.empty()) {
        SceneObject* effect = stack.back().get();
        stack.pop_back();
        if (effect && !effect->isDoomed()) return effect;
    }
    return nullptr;
}

/// Undoes whatever its last user did to it.
void refurbish(SceneObject& effect, SceneObject* parent) {
    effect.attachTo(parent);
    if (parent) effect.setLayer(parent->layer());
    effect.setLocalPosition({});
    effect.setLocalRotation({});
    effect.setLocalScale(Vec3::all(1));
    if (auto* skeleton = effect.get<SkeletonAnimation>()) {
        skeleton->setColorMatrix({});
        skeleton->timeScale = 1;
        skeleton->pause = false;
    }
    // Shown only now that everything is reset, so that it does not appear in its last user's
    // place.
    effect.setActive(true);
}

SceneObject* getOneEffect(std::string_view path, SceneObject* parent, bool fast) {
    // All fast effects share one path, and so one idle stack, whatever was asked for.
    if (fast) path = kStandInEffect;
    SceneObject* effect = takeIdleEffect(path);
    if (effect)
        refurbish(*effect, parent);
    else
        effect = ResUtil::LoadAndAdd(path, parent);
    if (!effect) return nullptr;

    effect->setName(std::string(path));
    if (auto* skeleton = effect->get<SkeletonAnimation>()) skeleton->valid = !fast;
    // An effect that went down with its fighter never comes back.
    std::erase_if(effects().live, [](const Ref<SceneObject>& each) { return !each; });
    effects().live.emplace_back(effect);
    return effect;
}

}  // namespace

SceneObject& RoleCreate::createRole(const UserRoleVO& ur, const Equips& equips, SceneObject* parent, bool fast) {
    return fast ? createStandIn(parent) : createDoll(ur, &equips, parent);
}

SceneObject& RoleCreate::createRole(const UserRoleVO& ur, SceneObject* parent, bool fast) {
    return fast ? createStandIn(parent) : createDoll(ur, nullptr, parent);
}

SceneObject* RoleCreate::createHero(std::string_view model, SceneObject* parent, bool fast) {
    return fast ? &createStandIn(parent) : ResUtil::LoadAndAdd(fmt::format("SpineRes/monster/{}", model), parent);
}

SceneObject* RoleCreate::createMonster(const config_monster& cm, SceneObject* parent, bool fast) {
    return createHero(cm.model, parent, fast);
}

void RoleCreate::releaseRole(SceneObject& role) {
    // The art goes back to the cache here and not only when the object is destroyed. The later
    // onDestroy then finds nothing left to release.
    if (auto* skin = role.get<ChangeSkin>()) skin->releaseAllRes();
    role.setActive(false);
    role.attachTo(nullptr);
    role.destroy();
}

void RoleCreate::clearStand(SceneObject& stand) {
    for (SceneObject* figure : stand.children())
        releaseRole(*figure);
}

SceneObject* RoleCreate::fightCreateEffect(std::string_view effectName, SceneObject* parent, bool fast) {
    return fightCreateEffectWithPrefix(effectName, "effects", parent, fast);
}

SceneObject* RoleCreate::fightCreateEffectWithPrefix(std::string_view effectName, std::string_view prefix,
                                                     SceneObject* parent, bool fast) {
    // The name is used for both folder and file: "hit_204" with "effects" gives
    // "SpineRes/effects/hit_204/hit_204".
    return getOneEffect(fmt::format("SpineRes/{0}/{1}/{1}", prefix, effectName), parent, fast);
}

SceneObject* RoleCreate::fightCreateFlyEffect(std::string_view effectName, SceneObject* parent, bool fast) {
    return fightCreateEffectWithPrefix(effectName, "FlyEffects", parent, fast);
}

void RoleCreate::fightDestoryEffect(SceneObject& effect) {
    // An effect that is not listed as live is ignored. Handing one back twice would otherwise put
    // it on the idle stack twice, and two users would get the same object. A doomed one leaves the
    // live list but is not kept for reuse.
    if (std::erase(effects().live, &effect) == 0 || effect.isDoomed()) return;
    effect.setActive(false);
    effect.attachTo(nullptr);
    if (auto* skeleton = effect.get<SkeletonAnimation>(); skeleton && skeleton->hasSkeleton())
        skeleton->state().clearHandlers();
    effects().idle[effect.name()].emplace_back(effect);
}

void RoleCreate::pauseAllEffect(bool pause) {
    for (const auto& effect : effects().live)
        if (auto* skeleton = effect ? effect->get<SkeletonAnimation>() : nullptr) skeleton->pause = pause;
}

void RoleCreate::clearAllEffect() {
    // The pool is emptied before the first destroy, so nothing can be taken from it meanwhile.
    // Live effects are left alone.
    for (const auto& [path, stack] : std::exchange(effects().idle, {}))
        for (const auto& effect : stack)
            if (effect) effect->destroy();
}

}  // namespace velmora
