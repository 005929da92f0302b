#pragma once

#include <vector>

#include "screen/View.h"

namespace velmora {

class UserHeroVO;

/// The tower's one dialog. It shows the model's chosen cell, and leaves the player's answer in `dataMisc`.
class SkyTowerSelectView : public View {
public:
    enum class Form { OwnCards = 2, Stage = 3, CardChoice = 4, Healing = 5, HeroChoice = 6 };

    /// `cb` runs when the player confirms; a review has nothing to confirm. One dialog is open at a time, with the
    /// lists of cards on top of it.
    static void ShowView(Form type, Callback cb = {}, bool isReview = false);
    /// The cards that have been collected.
    static void ShowViewType2();
    /// The cards that the chosen cell offers.
    static void ShowBuffReview();
    void HideView();

private:
    static SkyTowerSelectView& openList(std::string titleKey);

    void Init(bool isReview);
    void OnSelect();
    void confirm();

    void showStage();
    void addMonster(int id, int level, Vec3 position);

    void showCardChoice();
    View& addCard(int id, SceneObject& parent) const;
    void chooseCard(std::size_t chosen);
    void EffCard();

    void showHealing();
    void chooseHealing(std::size_t chosen);

    void showHeroChoice();
    void addHero(const UserHeroVO& hero);
    void chooseHero(int heroType, const SceneObject& chosen);

    static inline Ref<SkyTowerSelectView> _view;

    Form type_ = Form::OwnCards;
    Callback _callback;
    /// A card's id, a way of healing or a hero's type.
    int _select_id = 0;
    std::vector<int> offered_;
    Ref<SceneObject> chosenCard_;
};

}  // namespace velmora
