#pragma once

#include <memory>
#include <optional>

#include "platform/base/OrderedMap.h"
#include "player/records/UserEquipVO.h"
#include "screen/View.h"

namespace velmora {

/// Lets the player mark the pieces that are to be fed to another, and shows how far they would raise it.
class SelectStrength : public View {
public:
    /// By id.
    using Materials = OrderedMap<int, std::shared_ptr<UserEquipVO>>;
    static constexpr int kMaxMaterials = 8;

    /// The last confirmed choice. It outlives the picker; the strengthening screens empty it.
    static inline Materials selectDict;

    /// Ignored while a picker is open. `cb` runs on confirmation; without one nothing is committed.
    static void ShowView(std::shared_ptr<UserEquipVO> curr, std::optional<EquipList> equips, Callback cb);
    static void HideView();
    /// The experience that the confirmed choice gives.
    static int GetAddExp();

private:
    void Init(const std::optional<EquipList>& equips);
    void UpdateList(const EquipList& equips);
    /// Tells whether the piece is marked now.
    bool toggleMaterial(const std::shared_ptr<UserEquipVO>& piece);
    int GetTempAddExp() const;
    void UpdateExp();
    void OnSelected();

    static inline Ref<SelectStrength> _this;

    Materials _selectDict;
    Callback _cb;
    std::shared_ptr<UserEquipVO> _data;
};

}  // namespace velmora
