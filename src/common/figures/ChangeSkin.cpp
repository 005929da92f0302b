/*
 * Turns the parts set on a figure into the art its skeleton draws. changeSkin walks the table of
 * places, borrows each part's atlas and offsets from SkeletonResManager, and hands the shared
 * worn_ record to the skeleton. Whatever is borrowed is filed under a key in worn_, which is how
 * findRelaese later knows what to give back.
 */
#include "common/figures/ChangeSkin.h"

#include "common/figures/SkeletonResManager.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/SceneObject.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace velmora {
namespace {

struct Place {
    ChangeSkin::Part ChangeSkin::*part;
    std::string_view key;
    bool hasOffsets = true;
};

/// In the order of `config_equip::type`, from 1.
constexpr std::array<Place, 7> kPlaces{{
    {&ChangeSkin::w_body_skin, "body_skin", false},
    {&ChangeSkin::w_body_hair, "body_hair"},
    {&ChangeSkin::w_body_face, "body_face"},
    {&ChangeSkin::w_equip_hair, "equip_hair"},
    {&ChangeSkin::w_equip_top, "equip_top"},
    {&ChangeSkin::w_equip_low, "equip_low"},
    {&ChangeSkin::w_equip_weapon, "equip_weapon"},
}};

std::string keyOf(const Place& place, bool isWoman) {
    return std::string(isWoman ? "w_" : "m_").append(place.key);
}

}  // namespace

VELMORA_COMPONENT(ChangeSkin);

void ChangeSkin::describe(Members<ChangeSkin>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, isw);
}

// Type 1 gives the body skin and type 5 the top; 0 and 8 lie outside the table and give null.
ChangeSkin::Part* ChangeSkin::partFor(int equipType) {
    if (equipType < 1 || equipType > std::ssize(kPlaces)) return nullptr;
    return &(this->*kPlaces[equipType - 1].part);
}

void ChangeSkin::changeSkin() {
    auto& cache = SkeletonResManager::instance();
    if (!worn_) worn_ = std::make_shared<MySkeletonDataDic>();
    for (const Place& place : kPlaces) {
        const Part& part = this->*place.part;
        if (!part.resource) continue;
        const std::string key = keyOf(place, isw);
        // The old art must go back before its entry is overwritten, or its use count would never
        // fall.
        findRelaese(key);
        worn_->atlasAssetDic[key] = cache.getAtlas(*part.resource);
        if (place.hasOffsets) worn_->positionDic[key] = cache.getPosition(*part.resource);
    }
    // Hair leads the list, then the skin and the rest in their usual order.
    worn_->hideParts.clear();
    // Parts without a resource are read too, because the list was emptied and is built anew on
    // each call.
    for (const Part* part :
         {&w_body_hair, &w_body_skin, &w_body_face, &w_equip_hair, &w_equip_top, &w_equip_low, &w_equip_weapon})
        std::ranges::copy(part->hideParts, std::back_inserter(worn_->hideParts));
    object().require<SkeletonAnimation>().Reset(worn_);
}

// Both prefixes are tried, since isw may have changed between calls to changeSkin. Dropping worn_
// makes a second call harmless, such as the one from onDestroy.
void ChangeSkin::releaseAllRes() {
    if (!worn_) return;
    for (const bool isWoman : {true, false})
        for (const Place& place : kPlaces)
            findRelaese(keyOf(place, isWoman));
    worn_ = nullptr;
}

void ChangeSkin::findRelaese(const std::string& key) {
    auto& cache = SkeletonResManager::instance();
    if (const auto atlas = worn_->atlasAssetDic.find(key); atlas != worn_->atlasAssetDic.end())
        cache.releaseAtlas(atlas->second);
    if (const auto table = worn_->positionDic.find(key); table != worn_->positionDic.end())
        cache.releasePosition(table->second);
}

}  // namespace velmora
