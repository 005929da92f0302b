#pragma once

#include <deque>
#include <string>

#include "battle/core/BattleObserver.h"
#include "battle/scene/fighter/FloatingLabel.h"
#include "platform/engine/Component.h"
#include "platform/widgets/input/PointerHandler.h"

namespace velmora {

class FighterEffects;
class FighterMoves;
class FightSceneVL;
class RoleInfo;

/// One fighter as the player sees and touches it. It shows what the fight does and decides nothing.
class RoleView : public Component, public PointerHandler {
public:
    /// Makes the figure of the fighter at `index` in its wave, out of sight. Throws `NullError` for a missing model.
    static RoleView& create(RoleStateMachine& fighter, FightSceneVL& fsvl, int index);
    /// Destroys the figure and its bars.
    void release();

    RoleStateMachine& getRsm() const { return *rsm_; }
    RoleInfo* getRoleInfo() const { return roleInfo_.get(); }
    FighterMoves& moves() const { return *moves_; }
    FighterEffects& effects() const { return *effects_; }
    /// The figure's box in the scene's space, for pointing it out.
    Rect bounds() const;

    /// Once a frame, with the fight time that has passed in it.
    void refresh(float seconds);

    /// Texts rise one a frame while the fight runs. Of a flood, only the first few do.
    void delHp(const FloatingText& text);
    void refreshHp();
    void refreshBuffers();

    void sayText(const std::string& text);
    void hideSayText();

    /// Marks how the element of `from` fares against this fighter's.
    void showRuoQiangYiban(const RoleStateMachine& from);
    void hideRuoQiangYiban();
    void enableColider(bool enable);

    void handlePress(bool isDown) override;
    void handleDragOver(SceneObject& dragged) override;
    void handleClick() override;

    static void describe(Members<RoleView>& members);

private:
    void init(RoleStateMachine& fighter, FightSceneVL& fsvl);
    void dressMonster();
    void addPanel();
    void addTouchArea();
    void placePanel();
    void refreshTint();
    bool isReplay() const;
    bool isBoss() const;

    Ref<RoleStateMachine> rsm_;
    Ref<FightSceneVL> fsvl_;
    Ref<RoleInfo> roleInfo_;
    Ref<FighterMoves> moves_;
    Ref<FighterEffects> effects_;
    Ref<SceneObject> downArrow_, bubble_;
    std::deque<FloatingLabel> waitingTexts_;
};

}  // namespace velmora
