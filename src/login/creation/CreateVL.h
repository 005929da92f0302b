#pragma once

#include "screen/View.h"

namespace velmora {

class ChangePage;
class UserRoleVO;

/// Leads a new player through the slideshow and the show fight to the form on which the main character is made.
class CreateVL : public View {
public:
    /// `state` is the ending of the login's code.
    void init(int state);

private:
    void EnterGame();
    void playShowFight();
    void showForm();
    void BtnHandler();
    /// The form fades in, and takes no taps until it is there in full.
    Routine appear();
    /// The candles burn steadily, or flare up once.
    void LaZhu(bool loop);
    /// Dims the toggle while it is off.
    void offer(std::string_view toggleName, Callback whenChosen);

    void SelectFeature();
    void offerFeatures(int type);
    void offerWeapon(int number);
    void ChangeFeature(ChangePage& pager);
    void ChangeSkin();
    Routine createrole();

    void RandomName();
    void Create();

    int _state = 0;
    /// The weapon that is chosen to begin with, from 1; 0 once it has been.
    int _random_weapon = 1;
    RoutineHandle preview_;
};

}  // namespace velmora
