#pragma once

#include <memory>

#include "player/records/UserEquipVO.h"
#include "screen/View.h"

namespace velmora {

/// Lets the player pick one piece of equipment, to wear it or to use it up. There is one at a time.
class SelectEquip : public View {
public:
    /// A commission's slot takes the piece chosen, through `onChosen`.
    enum class Mode { MainCharacter = 1, ResonanceMaterial = 3, Commission = 4 };

    /// The piece chosen for a commission's slot.
    static inline CallbackOf<std::shared_ptr<UserEquipVO>> onChosen;

    /// `selected` may be null. An open picker takes only the mode.
    static void ShowView(std::shared_ptr<UserEquipVO> selected, EquipList equips, Mode type);
    static void HideView();
    /// The chosen piece's id; 0 for none.
    static int GetSelected();
    static void SetSelected(int id);

private:
    void Init(EquipList equips);
    void UpdateSelected();
    void OnSelected();
    void OnDischarge();
    void wear();
    void changeEquip(const std::string& up, const std::string& down);
    void showChange();

    static inline Ref<SelectEquip> _view;
    static inline Mode type = Mode::MainCharacter;

    std::shared_ptr<UserEquipVO> _selected;
};

}  // namespace velmora
