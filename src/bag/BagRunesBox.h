#pragma once

#include "screen/View.h"

namespace velmora {

struct config_item;

/// Lets the player choose what a chest is to hold.
class BagRunesBox : public View {
public:
    enum class Offer { RuneSets = 1, Materials = 2 };

    /// `cb` gets the id of the rune set or item that is confirmed. Ignored while a box is open.
    static void ShowView(const config_item& config, CallbackOf<int> cb, Offer type);

    void OnSelect();
    void HideView() { close(); }

private:
    void Init(const config_item& config, Offer type);
    void UpdateItems();
    void UpdateItems_2(int chestId);
    /// The first entry that is added starts out chosen.
    SceneObject& addEntry(std::string_view pattern, int id, CallbackOf<SceneObject&> afterTap = {});
    void choose(const SceneObject& entry, int id);

    static inline Ref<BagRunesBox> _view;
    CallbackOf<int> _callback;
    int _select_id = 0;
};

}  // namespace velmora
