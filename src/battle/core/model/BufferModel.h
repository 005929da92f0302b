#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/core/model/Codes.h"
#include "battle/core/model/FightTarget.h"
#include "battle/core/rules/SpecialText.h"
#include "foundation/config/rows/SkillRows.h"

namespace velmora {

struct config_att;

/// One buff on a fighter. Make it with `newBuff`, or with `std::make_shared`.
class BufferModel : public std::enable_shared_from_this<BufferModel> {
public:
    /// `round` is the receiver's. Throws `KeyError` for an id without a row.
    BufferModel(int id, Cause cause, int round);
    /// The same with the id's row found already.
    BufferModel(int id, Row<config_buff> row, Cause cause, int round);

    int buffId;
    /// Null for a buff that a fighter brought along: a passive, a rune's or a bond's.
    Cause dus;
    Ref<FightRoleModel> bufferFrom, bufferAddTo;
    /// The skill that granted it, whose level scales its attributes; without one `cuilian` does.
    SkillPtr fsmm;
    int cuilian = 0;
    AttSource attType = AttSource::Buff;

    /// How long it has left, and its full duration, counted as its row's `disappear` says.
    double lastTime, maxLastTime;
    double lastDamagetime;
    /// The carrier's round in which it was put on or last refreshed.
    int addRound;
    /// When its special action last gave an extra turn, and how often it has paid MP.
    int specialLastRound = -10;
    int specialActionTime = 0;
    /// The scene's lasting and periodic effects, for scripts.
    Value effect, computeEffect;

    const config_buff& config() const { return *_config; }
    std::string buffDesc() const { return _config->desc(); }
    bool is(BuffKind kind) const { return _config->type == int(kind); }
    bool causes(BuffStateChange state) const { return _config->changeState == int(state); }

    /// The special action, with its formulas worked out at the first reading.
    const RuleText& action() const { return special_.isKnown() ? special_.text() : findAction(); }
    /// Whether `action` has been worked out, so that reading it runs no script.
    bool isActionKnown() const { return special_.isKnown(); }
    const std::string& specialAction() const { return action().text(); }
    bool has(BuffSpecialAction code) const { return action().code() == int(code); }

    /// What it adds to its carrier, or null. Worked out once.
    const config_att* getAtt();
    double getValue(std::string_view exp) const;
    /// Whether `getValue` works the text out with the buff, rather than reading it as a number.
    static bool isFormula(std::string_view exp);

    /// Whether its periodic effect is due, which then counts as done.
    bool tickDamage(int round) {
        // In place, as every buff of a fighter is asked at the end of each of its rounds.
        if (_config->computeTime > round - _lastRound) return false;
        _lastRound = round;
        return true;
    }
    /// Ages it, and tells whether it has run out.
    bool tickLifeCycle(double delTime);
    void reFreshTime();
    void addLastRound(int round);

    /// Whether it is held back and in force only while certain skills are used.
    bool isTmp() const {
        // In place for the many rows that set nothing, as the end of every attack asks it of every buff.
        return !_config->setAtt.empty() && isHeldBackBySettings();
    }
    bool isUse(int skillId) const;
    bool canAddToFrm(const FightRoleModel* frm) const;

    static void describe(Members<BufferModel>& members);

private:
    const RuleText& findAction() const;
    bool isHeldBackBySettings() const;

    Row<config_buff> _config;
    int _lastRound;
    mutable SpecialText special_;
    std::shared_ptr<config_att> _cacheAtt;
};

/// A held-back buff.
struct BufferFT {
    BuffPtr bm;
    FightTarget ft;

    static void describe(Members<BufferFT>& members);
};

/// A buff for a fight, in a block that the thread's earlier buffs gave back. Throws as the constructor does.
BuffPtr newBuff(int id, Cause cause, int round);

}  // namespace velmora
