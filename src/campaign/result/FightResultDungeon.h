#pragma once

#include <vector>

#include "common/items/Goods.h"
#include "screen/View.h"

namespace velmora {

class UserHeroVO;

/// What follows a fight. A win is tapped through: the fighters and stars, a closed chest, the awards. A loss is one
/// page of advice.
class FightResultDungeon : public View {
public:
    /// `result` is 1 for a win.
    void Init(int result, bool isUseFriend);

private:
    enum class Page { Fighters, ClosedChest, OpenChest };

    void Detail();
    void showDefeat();
    void showVictory();
    void showTitle(std::string_view key, std::string_view crest, Color top, Color bottom, Color tint);
    void showFighters();
    SceneObject& SetMyRoleInfo();
    SceneObject& SetHeroInfo(const UserHeroVO& uhvo);
    void ShowStar();

    void ShowBox();
    void showClosedChest();
    void showOpenChest();
    void ShowStarAwards();
    void ShowAwards();
    /// Tells whether it showed the player's total of that item.
    bool ShowItem(int index, const Goods& award, int len, bool showTotal, bool showFirst);
    void addNote(SceneObject& cell, std::string text);
    void showButtons();
    void offerNextStage();

    void OnReturn();
    void OnFightAgain();
    void OnFightNext();

    int _result = 0;
    bool _is_use_friend = false;
    bool showsStars_ = false;
    Page page_ = Page::Fighters;
    /// Announced during the fight, and held back until the player leaves.
    Callback _open_luck_shop;
};

}  // namespace velmora
