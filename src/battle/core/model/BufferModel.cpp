#include "battle/core/model/BufferModel.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/SpareBlocks.h"
#include "battle/core/rules/Targets.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/KeptForTables.h"
#include "foundation/formula/TokenParse.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {

BufferModel::BufferModel(int id, Cause cause, int round)
    : BufferModel(id, tables().buffDic.at(id), std::move(cause), round) {}

BufferModel::BufferModel(int id, Row<config_buff> row, Cause cause, int round)
    : buffId(id), dus(std::move(cause)), addRound(round), _config(std::move(row)), _lastRound(round) {
    if (dus && dus->from) bufferFrom = dus->from->frm.get();
    lastTime = maxLastTime = _config->lastTime;
    lastDamagetime = _config->noComputeAtStart != 0 ? _config->computeTime : 0;
}

BuffPtr newBuff(int id, Cause cause, int round) {
    return std::allocate_shared<BufferModel>(SpareAllocator<BufferModel>(), id, std::move(cause), round);
}

const RuleText& BufferModel::findAction() const {
    // A buff that no one cast, such as one that a fight starts with, finds its hook through the fight of its carrier.
    const RoleStateMachine* fighter = dus && dus->from ? dus->from.get()
                                      : bufferAddTo    ? bufferAddTo->rsm.get()
                                                       : nullptr;
    const ScriptHook hook = hookFor(fighter, "buff_special_", buffId, ScriptHook::Module::Buffs);
    // Only a hook and a text with a formula read the buff, so most buffs are not made into a value for them.
    const std::string& rowText = _config->specialAction;
    const bool isRead = hook || isFormula(rowText);
    return special_.resolve(hook, rowText, isRead ? forScript(this) : Value());
}

bool BufferModel::isFormula(std::string_view exp) {
    return text::contains(exp, "{");
}

double BufferModel::getValue(std::string_view exp) const {
    return isFormula(exp) ? TokenParse::parseT(exp, forScript(this)) : parseFloat(exp);
}

namespace {

/// The attributes that a row gives at a strength, when no formula of the buff's own went into them: many buffs of a
/// fight come from the same few rows. Each thread keeps its own, for the tables as they are.
class SharedAttributes {
public:
    using Key = std::pair<const config_buff*, int>;

    std::shared_ptr<config_att>* find(const Key& key) {
        auto& blocks = blocks_.get();
        const auto found = blocks.find(key);
        return found == blocks.end() ? nullptr : &found->second;
    }
    void keep(const Key& key, std::shared_ptr<config_att> block) { blocks_.get().emplace(key, std::move(block)); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>{}(key.first) ^ std::hash<int>{}(key.second) * 0x9E3779B97F4A7C15ull;
        }
    };
    KeptForTables<std::unordered_map<Key, std::shared_ptr<config_att>, KeyHash>> blocks_;
};

thread_local SharedAttributes sharedAttributes;

/// The attributes that a row sets, read from its text once: each with the field that it goes into, and its amount and
/// amount a level as the texts that the buff works out, or as the numbers that they read as where they hold no formula.
class AttributeAmounts {
public:
    struct Amount {
        std::string text;
        bool isFormula = false;
        /// Where it is no formula and reads as a number; otherwise the buff reads the text, and meets its fault then.
        std::optional<double> number;
    };
    struct Set {
        const Member* field = nullptr;
        Amount amount;
        std::optional<Amount> perLevel;
    };

    const std::vector<Set>& of(const config_buff& row) {
        auto& known = rows_.get();
        if (const auto found = known.find(&row); found != known.end()) return found->second;
        std::vector<Set> sets;
        const JsonData attributes = row.attId_Json();
        for (const auto& [name, amount] : attributes.members()) {
            const Member* field = typeOf<config_att>().findData(name);
            if (!field || field->shape->kind == Value::Kind::Text) continue;
            Set& set = sets.emplace_back(Set{field, amountOf(amount)});
            if (const JsonData perLevel = attributes[name + "_lvm"]; perLevel.isPresent())
                set.perLevel = amountOf(perLevel);
        }
        return known.emplace(&row, std::move(sets)).first->second;
    }

private:
    static Amount amountOf(const JsonData& amount) {
        Amount read{amount.toText()};
        read.isFormula = BufferModel::isFormula(read.text);
        if (!read.isFormula)
            if (const std::optional<float> number = tryParseFloat(read.text)) read.number = *number;
        return read;
    }

    KeptForTables<std::unordered_map<const config_buff*, std::vector<Set>>> rows_;
};

thread_local AttributeAmounts attributeAmounts;

}  // namespace

const config_att* BufferModel::getAtt() {
    if (_cacheAtt || _config->attId.empty()) return _cacheAtt.get();

    const int strength = fsmm ? fsmm->level() : cuilian;
    const SharedAttributes::Key key{_config.get(), strength};
    if (std::shared_ptr<config_att>* shared = sharedAttributes.find(key)) {
        _cacheAtt = *shared;
        return _cacheAtt.get();
    }
    auto block = std::allocate_shared<config_att>(SpareAllocator<config_att>());
    bool isPlain = true;
    const auto valueOf = [&](const AttributeAmounts::Amount& amount) {
        isPlain = isPlain && !amount.isFormula;
        return amount.number ? *amount.number : getValue(amount.text);
    };
    for (const AttributeAmounts::Set& set : attributeAmounts.of(*_config)) {
        double value = valueOf(set.amount);
        if (strength >= 1 && set.perLevel) value += valueOf(*set.perLevel) * strength;
        set.field->set(block.get(), value);
    }
    if (isPlain) sharedAttributes.keep(key, block);
    _cacheAtt = std::move(block);
    return _cacheAtt.get();
}

bool BufferModel::tickLifeCycle(double delTime) {
    lastTime -= delTime;
    return lastTime <= 0;
}

void BufferModel::reFreshTime() {
    lastTime = maxLastTime;
    if (bufferAddTo) addRound = bufferAddTo->currentRound;
}

void BufferModel::addLastRound(int round) {
    lastTime += round;
    maxLastTime += round;
}

bool BufferModel::isHeldBackBySettings() const {
    const JsonData settings = _config->setAtt_Json();
    return settings.Contains("useInSkills") || settings.Contains("useInSkillType");
}

bool BufferModel::isUse(int skillId) const {
    const JsonData settings = _config->setAtt_Json();
    if (settings.Contains("useInSkills")) {
        for (const JsonData& id : settings["useInSkills"].elements())
            if (id.toInt() == skillId) return true;
        return false;
    }
    return settings.Contains("useInSkillType") &&
           tables().skillDic.at(skillId)->type == settings["useInSkillType"].toInt();
}

bool BufferModel::canAddToFrm(const FightRoleModel* frm) const {
    // Asked of every buff that lands, when few rows set anything.
    if (_config->setAtt.empty()) return true;
    const JsonData filter = _config->setAtt_Json()["addTo"];
    return !frm || filter.isAbsent() || passesFilter(forScript(frm), filter.toText());
}

}  // namespace velmora
