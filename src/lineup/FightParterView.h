#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lineup/FightParterModel.h"
#include "lineup/TrialHooks.h"
#include "screen/View.h"

namespace velmora {

class ParterRender;

/// The screen on which the player chooses and orders the units for a fight, or for a defence.
class FightParterView : public View {
public:
    /// The main character has a card in the list, and takes up one of five places instead of standing beside four.
    static inline bool is_role_optional = false;
    /// Taps on cards are ignored meanwhile.
    static inline bool isShowingHeroDetail = false;
    static inline Callback OnBottomRolePosChange;

    void Init();

private:
    // The cards: FightParterView.cpp.
    void InitPage();
    /// `kind` is an index into `iconArray`.
    void UpdatePage(int kind);
    void UpdateList();
    Callback cardAction();
    void markCard(ParterRender& card) const;
    float carriedHpOf(const UserHeroVO& unit) const;
    void BottonSelectedHeros();
    void CallBackSelected();
    void UpdateLeadTips();
    void UpdateFriendIcon();
    void OnSelectFriend();

    // What each mode adds: FightParterViewModes.cpp.
    void DiffFightType();
    void showCampaignStage();
    void showCost(const std::string& amount, std::string_view icon);
    void showEnergyCost();
    void showFriendSlot();
    void showMineAllowance();
    void showSkyDefenceGroups();
    void showAsReview();
    void showAutoFight();
    void OnAutoFight();

    // Leaving, for the fight or not: FightParterViewLaunch.cpp.
    void OnFightMain();
    void OnFight();
    void launch(FightType type);
    void FightWithFriend(FightType fightType);
    void saveArenaDefence();
    void OnSetMainGroup();
    static void ChangeBattleDefendGroup(int group);
    void OnReturn();

    static FightType fightType();

    std::vector<Unit> _page_data;
    std::vector<Ref<ParterRender>> _render_list;
    /// Only in the tower and the expedition.
    std::optional<TrialHooks::HpLeft> _dieheros_hp;
};

}  // namespace velmora
