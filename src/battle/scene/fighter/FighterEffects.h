#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/core/Forward.h"
#include "platform/engine/Component.h"

namespace velmora {

/// The effects that play on one fighter: its own skill's, those of blows that it takes, and those of its buffs.
class FighterEffects : public Component {
public:
    void init(std::shared_ptr<FightRoleModel> frm) { frm_ = std::move(frm); }

    /// The blow's effect, on this fighter, on `caster` or, with `playFullScreenEffect`, over the whole field.
    void playEffect(const DelayUseSkill& dus, SceneObject* caster, bool playFullScreenEffect);
    void playUnderAttackEffect(const DelayUseSkill& dus);
    /// At the fighter's own height when `y` is negative.
    void playEffectOnly(std::string_view effectName, float y);
    void showBlock();

    /// Does nothing for a buff whose effect is showing.
    void addBufferEffect(BufferModel& bm);
    void playBuffEffect(BufferModel& bm);
    void removeBufferEffect(BufferModel& bm);

    /// What goes with the fighter's own attack animation, until that ends or `destoryEffects`.
    void doEffects(const FightSkillModel& skill);
    void destoryEffects();
    /// Of the attack's effects.
    void setScale(float timeScale);
    void pause(bool isPaused);

    /// The ring at the feet of a fighter whose skill is to be chosen.
    void showRoleWaitForSkill(bool full);

protected:
    void onLateUpdate() override;

private:
    struct BuffEffect {
        BuffPtr buff;
        Ref<SceneObject> object;
        bool isLasting;
    };

    float hitHeight() const;
    float effectScale() const;
    SceneObject* makeBuffEffect(std::string_view name, float z);
    SceneObject* makeHitEffect(std::string_view name, float y);
    void addEffects(std::string_view list, float startZ);
    void updateOneBMPos(const BuffEffect& shown) const;

    std::shared_ptr<FightRoleModel> frm_;
    std::vector<BuffEffect> buffEffects_;
    std::vector<Ref<SceneObject>> attackEffects_;
    Ref<SceneObject> mpfullEffect_;
};

}  // namespace velmora
