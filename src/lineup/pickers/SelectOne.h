#pragma once

#include <vector>

#include "screen/View.h"

namespace velmora {

class ItemRender;

/// Lets the player choose what a skill is studied from, or the main character's element. There is one at a time.
class SelectOne : public View {
public:
    /// The hero is `RoleMercenaryModel::currSelected`.
    enum class Purpose { MainCharacterSkill = 1, HeroSkill = 2, Element = 3 };

    /// `cb` runs after each success. An open picker takes only the purpose.
    static void ShowView(Purpose type, Callback cb);
    static void HideView();

private:
    void Init();
    void UpdateItems();
    void showBooks(const std::vector<int>& item_ids);
    void showElements();
    /// Shows that many cells, in the middle of the window.
    void layOut(int count, float left);
    ItemRender& iconIn(int cell) const;
    void offer(int cell, int choice);
    void OnSelect();

    static inline Ref<SelectOne> _view;
    static inline Purpose type = Purpose::MainCharacterSkill;

    Callback _callback;
    /// What the server takes: an item for the main character, a position from 1 for a hero, or an element.
    int _select_id = 0;
};

}  // namespace velmora
