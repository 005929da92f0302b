#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/rules/ForEachAction.h"
#include "foundation/config/ConfigManager.h"
#include "platform/base/Log.h"

namespace velmora {
namespace {

// The values of `config_buff::superPose` that are not simply the most copies that a fighter can carry.
constexpr int kReplaces = 0, kLengthens = -1, kStacksWithoutRefresh = 99;

constexpr int kUndispellableGroup = 1;
/// The room that a fighter's first buff takes for those that follow it.
constexpr std::size_t kBuffsInForce = 8;
/// Cleansing one of these from the player's side is a feat.
constexpr std::array kFeatCurses{14102, 14115};

/// Whether the buff keeps off, and clears away, buffs of the other's group.
bool dispels(const BufferModel& buff, const BufferModel& other) {
    const std::string& groups = buff.config().debuffIds;
    return !groups.empty() && RuleText::of(groups).matches(other.config().group);
}

bool paysOutNow(BufferModel& buff, const FightRoleModel& carrier) {
    const RuleText& terms = buff.action()[1];
    const float chance = terms.value(0).toFloat();
    const int maxTimes = terms.value(2).toInt();
    if (carrier.rand() >= chance || buff.specialActionTime >= maxTimes) return false;
    ++buff.specialActionTime;
    return true;
}

/// The bit of a change of state among those that a fighter's buffs cause; none for a value that names none.
std::uint32_t stateChangeBit(int state) {
    const int place = state - int(BuffStateChange::StopAction);
    return place >= 0 && place < 32 ? std::uint32_t{1} << place : 0;
}

/// Whether the code has a place among the indexed actions; a script may ask for any number.
bool isIndexed(BuffSpecialAction code) {
    return std::size_t(code) < kIndexedActions;
}

bool answersToGroup(const RuleText& action, int group) {
    return action.fieldCount() == 2 && action[1].value(0).matches(group);
}

/// The buffs for which `test` holds, in their order, listed in place up to eight: most such lists are short.
template <class Test>
void collect(const BuffList& buffers, FoundBuffs& found, Test test) {
    for (const BuffPtr& buff : buffers)
        if (test(*buff)) found.push_back(buff);
}

}  // namespace

void reportBadAction(const BufferModel& buff, const Error& error) {
    log::error("The special action \"{}\" of buff {} fails: {}", buff.specialAction(), buff.buffId, error.what());
}

bool FightRoleModel::addBuffer(const BuffPtr& bm, const FightTarget* ft, bool testTmp, AttSource type) {
    if (!bm) throw NullError("There is no buff to add");
    bm->attType = type;
    const bool isHeldBack = bm->isTmp();
    if (testTmp && isHeldBack) {
        _tmpBuffs.push_back({bm, ft ? *ft : FightTarget()});
        return true;
    }
    if (!bm->canAddToFrm(this)) return false;
    if (isImmuneTo(*bm)) {
        if (rsm && rsm->battle.isWatched()) rsm->floatText({FloatingText::Kind::Immune, 0, bm->config().name()});
        return false;
    }
    if (rsm && ft && !isHeldBack) rsm->floatText({FloatingText::Kind::BuffGained, double(bm->buffId)});

    dispelFor(*bm);
    if (makeRoomFor(*bm)) return true;
    if (bm->lastTime == 0) return false;
    putInForce(bm);
    return true;
}

bool FightRoleModel::isImmuneTo(const BufferModel& bm) const {
    if (_cm && !_cm->buffMianYi.empty() && RuleText::of(_cm->buffMianYi).matches(bm.buffId)) return true;
    return std::ranges::any_of(_buffers, [&](const BuffPtr& held) { return dispels(*held, bm); });
}

void FightRoleModel::dispelFor(const BufferModel& bm) {
    if (bm.config().debuffIds.empty()) return;
    FoundBuffs dispelled;
    collect(_buffers, dispelled, [&](const BufferModel& held) { return dispels(bm, held); });
    for (const BuffPtr& buff : dispelled) {
        if (rsm && isLeft && std::ranges::count(kFeatCurses, buff->buffId) > 0)
            rsm->battle.model.mark(FightFeat::CleansedCurse);
    }
    removeBuffers(dispelled);
}

bool FightRoleModel::makeRoomFor(const BufferModel& bm) {
    // Most buffs land on a fighter that has no copy of them yet.
    if (std::ranges::none_of(_buffers, [&](const BuffPtr& held) { return held->buffId == bm.buffId; })) return false;
    FoundBuffs found;
    collect(_buffers, found, [&](const BufferModel& held) { return held.buffId == bm.buffId; });
    const std::span<const BuffPtr> copies(found);
    if (copies.empty()) return false;

    const int rule = bm.config().superPose;
    if (rule == kLengthens) {
        copies.front()->addLastRound(1);
        return true;
    }
    if (rule == kReplaces) removeBuffer(copies.front());
    if (rule > 0) {
        FoundBuffs surplus;
        int count = 1;
        for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
            if (++count > rule) {
                surplus.push_back(*copy);
            } else if (rule != kStacksWithoutRefresh) {
                (*copy)->reFreshTime();
            }
        }
        removeBuffers(surplus);
    }
    return false;
}

void FightRoleModel::putInForce(const BuffPtr& bm) {
    // A fighter carries a few buffs at a time through a fight: room for them at once, not grown one block at a time.
    if (_buffers.capacity() == 0) _buffers.reserve(kBuffsInForce);
    _buffers.push_back(bm);
    areActionsIndexed_ = areStatesIndexed_ = areOnlyLastingBuffsLeft_ = false;
    bm->bufferAddTo = this;
    if (const config_att* att = bm->getAtt()) {
        addAtt(att, bm->attType);
        if (rsm && isboss() == kBoss) {
            if (att->atkR < 0) rsm->battle.model.mark(FightFeat::WeakenedBoss);
            if (att->getReDamageRev < 0) rsm->battle.model.mark(FightFeat::CutBossHealing);
        }
    }
    noteOverrides(*bm);
    if (rsm) rsm->doBuff(bm.get());
    if (const ScriptHook hook = hookFor(rsm.get(), "add_buff_", bm->buffId); hook) hook({forScript(this)});
}

void FightRoleModel::noteOverrides(const BufferModel& bm) {
    // Few buffs set any stat outright.
    if (bm.config().setAtt.empty()) return;
    for (const auto& [key, value] : bm.config().setAtt_Json().members())
        if (key != "useInSkills" && key != "useInSkillType" && key != "addTo") buffSetDic.set(key, value.toDouble());
}

const double* FightRoleModel::setByBuffs(std::string_view key) const {
    // Apart from the stats, so that their readings ask for it only when a buff sets anything.
    return buffSetDic.tryGet(key);
}

void FightRoleModel::resetDic() {
    buffSetDic.clear();
    for (const BuffPtr& buff : _buffers)
        noteOverrides(*buff);
}

void FightRoleModel::addBuffById(std::string_view buffIds) {
    for (const RuleText& id : RuleText::of(buffIds).split(',')) {
        if (tables().buffDic.contains(id.toInt()))
            addBuffer(newBuff(id.toInt(), nullptr, currentRound), nullptr);
    }
}

void FightRoleModel::removeBuffer(const BuffPtr& bm, bool resetdic) {
    const auto found = std::ranges::find(_buffers, bm);
    if (found == _buffers.end()) return;
    // Held from the list itself, which `bm` may be a place in, until it has been told and taken off.
    const BuffPtr removed = std::move(*found);
    _buffers.erase(found);
    areActionsIndexed_ = areStatesIndexed_ = areOnlyLastingBuffsLeft_ = false;
    if (rsm) rsm->observer().buffRemoved(*rsm, *removed);
    delAtt(removed->getAtt(), removed->attType);
    if (resetdic) resetDic();
}

void FightRoleModel::removeBuffers(std::span<const BuffPtr> buffs) {
    for (const BuffPtr& buff : buffs)
        removeBuffer(buff, false);
    if (!buffs.empty()) resetDic();
}

void FightRoleModel::removeBuffById(const std::vector<int>& buffIds) {
    FoundBuffs removed;
    collect(_buffers, removed, [&](const BufferModel& buff) { return std::ranges::count(buffIds, buff.buffId) > 0; });
    removeBuffers(removed);
}

BuffPtr FightRoleModel::removeOneHelpfullOrHarmfullBuff(BuffKind type) {
    const auto found = std::ranges::find_if(
        _buffers, [&](const BuffPtr& buff) { return buff->config().group != kUndispellableGroup && buff->is(type); });
    if (found == _buffers.end()) return nullptr;
    BuffPtr removed = *found;
    removeBuffer(removed);
    return removed;
}

void FightRoleModel::clearBuffs(bool fightend) {
    const auto goes = [&](const BufferModel& buff) { return !fightend || buff.config().clearAtEnd != 1; };
    const auto noneGoes = [&] {
        return std::ranges::none_of(_buffers, [&](const BuffPtr& buff) { return goes(*buff); });
    };
    // Those that outlast the fight stay through all of its closing steps.
    if (!noneGoes()) {
        FoundBuffs going;
        collect(_buffers, going, goes);
        removeBuffers(going);
    }
    areOnlyLastingBuffsLeft_ = fightend && noneGoes();
}

void FightRoleModel::addTmpBuff(int skillId) {
    for (std::size_t i = 0; i < _tmpBuffs.size(); ++i) {
        const BufferFT held = _tmpBuffs[i];
        if (held.bm->isUse(skillId)) addBuffer(held.bm, &held.ft, false);
    }
}

void FightRoleModel::cleanTmpBuff() {
    // Asked at the end of every attack, when most fighters carry no held-back buff.
    if (std::ranges::none_of(_buffers, [](const BuffPtr& buff) { return buff->isTmp(); })) return;
    FoundBuffs held;
    collect(_buffers, held, std::mem_fn(&BufferModel::isTmp));
    removeBuffers(held);
}

void FightRoleModel::removeBuffFromTmp(const BufferModel& bm) {
    std::erase_if(_tmpBuffs, [&](const BufferFT& held) { return held.bm.get() == &bm; });
}

int FightRoleModel::getBuffCount(int buffId) const {
    return int(std::ranges::count(_buffers, buffId, &BufferModel::buffId));
}

bool FightRoleModel::haveBuff(std::string_view idPattern) const {
    const RuleText& pattern = RuleText::of(idPattern);
    return std::ranges::any_of(_buffers, [&](const BuffPtr& buff) { return pattern.matches(buff->buffId); });
}

bool FightRoleModel::haveBuffGroup(std::string_view groupPattern) const {
    const RuleText& pattern = RuleText::of(groupPattern);
    return std::ranges::any_of(_buffers, [&](const BuffPtr& buff) { return pattern.matches(buff->config().group); });
}

bool FightRoleModel::haveHelpfulBuff() const {
    return std::ranges::any_of(_buffers, [](const BuffPtr& buff) { return buff->is(BuffKind::Helpful); });
}

bool FightRoleModel::haveHarmfulBuff() const {
    return std::ranges::any_of(_buffers, [](const BuffPtr& buff) { return buff->is(BuffKind::Harmful); });
}

float FightRoleModel::getBuffMianYiGaiLv(int buffId) const {
    for (const auto& [pattern, chance] : buffMianYi)
        if (RuleText::of(pattern).matches(buffId)) return chance;
    return 0;
}

void FightRoleModel::findBuffsWithAction(BuffSpecialAction bsa, int morearg, FoundBuffs& found) const {
    if (const auto* codes = knownActions(); codes && isIndexed(bsa) && !codes->test(std::size_t(bsa))) return;
    // By index, since a buff's script may change the list when it is first asked for its action.
    for (std::size_t i = 0; i < _buffers.size(); ++i)
        if (_buffers[i]->has(bsa) && i < _buffers.size()) found.push_back(_buffers[i]);
    if (bsa != BuffSpecialAction::ROUND_START_GET_MP && bsa != BuffSpecialAction::ADDBUFF_MOREBUFF) return;

    found.keepIf([&](const BuffPtr& buff) {
        try {
            return bsa == BuffSpecialAction::ADDBUFF_MOREBUFF ? answersToGroup(buff->action(), morearg)
                                                              : paysOutNow(*buff, *this);
        } catch (const Error& error) {
            reportBadAction(*buff, error);
            return false;
        }
    });
}

bool FightRoleModel::findsAction(BuffSpecialAction code) const {
    if (const auto* codes = knownActions(); codes && isIndexed(code)) return codes->test(std::size_t(code));
    for (std::size_t i = 0; i < _buffers.size(); ++i)
        if (_buffers[i]->has(code)) return true;
    return false;
}

const ActionIndex* FightRoleModel::knownActions() const {
    if (areActionsIndexed_) return &actionCodes_;
    // Working an action out may run a script, which must happen when and as often as it did when every ask went
    // through the buffs: until all are known, the asks do. Those asks come often, so the index is cleared only once
    // it can be made, and the newest buffs, the likeliest to be unknown, are looked at first.
    const auto isKnownAndIndexed = [](const BuffPtr& buff) {
        return buff->isActionKnown() && isIndexed(BuffSpecialAction(buff->action().code()));
    };
    if (!std::ranges::all_of(_buffers.rbegin(), _buffers.rend(), isKnownAndIndexed)) return nullptr;
    actionCodes_.reset();
    for (const BuffPtr& buff : _buffers)
        actionCodes_.set(std::size_t(buff->action().code()));
    areActionsIndexed_ = true;
    return &actionCodes_;
}

void FightRoleModel::indexStates() const {
    stateChanges_ = disappearRules_ = 0;
    for (const BuffPtr& buff : _buffers) {
        const config_buff& row = buff->config();
        stateChanges_ |= stateChangeBit(row.changeState);
        if (row.disappear >= 0 && row.disappear < 32) disappearRules_ |= std::uint32_t{1} << row.disappear;
    }
    areStatesIndexed_ = true;
}

BufferModel* FightRoleModel::findBuffCausing(BuffStateChange state) const {
    if (!areStatesIndexed_) indexStates();
    if ((stateChanges_ & stateChangeBit(int(state))) == 0) return nullptr;
    const auto found = std::ranges::find_if(_buffers, [&](const BuffPtr& buff) { return buff->causes(state); });
    return found == _buffers.end() ? nullptr : found->get();
}

bool FightRoleModel::isPausedInFight() const {
    return rsm && rsm->isPaused();
}

BufferModel* FightRoleModel::isUnderTaunt() const {
    for (const BuffPtr& buff : _buffers) {
        if (buff->causes(BuffStateChange::UnderTaunt) && buff->dus && buff->dus->from && !buff->dus->from->isDie())
            return buff.get();
    }
    return nullptr;
}

int FightRoleModel::getColorMatrix() const {
    for (const BuffPtr& buff : _buffers)
        if (buff->config().moduleColor > 0) return buff->config().moduleColor;
    return 0;
}

}  // namespace velmora
