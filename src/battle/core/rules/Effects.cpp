/*
 * Carries out small effects on a fighter or a team, the largest part being the rolls that decide
 * whether a buff lands. `addBuff` takes a list apart and `grantBuff` has a single id; both go
 * through `land`, which rolls the chance, picks an id, rolls for immunity and then adds the buff.
 * A landed buff may bring others along through `chainOn`, which calls `land` again. `putBuff` goes
 * around all of this and adds the buff directly.
 */
#include "battle/core/rules/Effects.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/SpareBlocks.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/rules/ForEachAction.h"
#include "foundation/config/ConfigManager.h"

namespace velmora {
namespace {

/// The buff ids of an entry of a buff list that need no block of their own.
constexpr int kIdsInPlace = 8;

/// What a buff's chance is multiplied by. Without a source nothing lands.
float landingFactor(const FightRoleModel& receiver, const config_buff& first, const DelayUseSkill& cause) {
    // With a hit rate of 0.2 against a resistance of 0.5, a harmful buff gets 1.2 - 0.5 = 0.7. A
    // buff of another kind gets 1.2, which is cut to 1.
    float factor = cause.from ? float(cause.from->frm->effectHitR()) + 1 : 0;
    if (first.type == int(BuffKind::Harmful)) factor -= float(receiver.effectEesistanceR());
    // Only the top is cut off. Strong resistance can push the factor below 0.
    return std::min(factor, 1.f);
}

// Declared ahead because `land` and `chainOn` call each other.
bool land(FightRoleModel& receiver, std::span<const int> buffIds, float chance, const Cause& dus, bool mayChain);

// The cause must have a source, which `land` tests before calling.
void chainOn(FightRoleModel& receiver, const BufferModel& landed, const Cause& dus) {
    RoleStateMachine& source = *dus->from;
    const auto bringAlong = [&](const BufferModel& buff, const RuleText& action) {
        // The chance of 1 is still multiplied by the landing factor and still meets immunity. The
        // final false keeps the chain one step deep, so two buffs that bring each other cannot go
        // round forever.
        land(receiver, std::array{action[1].value(1).toInt()}, 1, dus, false);
        source.floatTrigger(buff);
    };
    forEachAction(*source.frm, BuffSpecialAction::ADDBUFF_MOREBUFF, bringAlong, landed.config().group);
}

bool land(FightRoleModel& receiver, std::span<const int> buffIds, float chance, const Cause& dus, bool mayChain) {
    // The first id's row sets the chance, and is most often the buff that lands too.
    Row<config_buff> first = tables().buffDic.at(buffIds.front());
    const float factor = landingFactor(receiver, *first, *dus);
    if (receiver.rand() > chance * factor) return false;
    // The pick comes after the chance roll, so an entry with several ids has one chance for all of
    // them together.
    const int buffId = buffIds[receiver.rand(int(buffIds.size()))];
    // Immunity is asked for the id that was picked, while the chance went by the first id's row.
    if (receiver.rand() <= receiver.getBuffMianYiGaiLv(buffId)) {
        if (receiver.rsm) receiver.rsm->floatText({FloatingText::Kind::Resisted});
        return false;
    }

    // When the first id was picked, its row is already at hand and is moved into the buff. `first`
    // must not be read after this.
    const auto buff = buffId == buffIds.front()
                          ? std::allocate_shared<BufferModel>(SpareAllocator<BufferModel>(), buffId, std::move(first),
                                                              dus, receiver.currentRound)
                          : newBuff(buffId, dus, receiver.currentRound);
    buff->fsmm = dus->fskillModel;
    const bool tookHold = receiver.addBuffer(buff, &dus->ft);
    // Runs even when the buff did not take hold; the result speaks of this buff alone, not of
    // those brought along.
    if (mayChain && dus->from) chainOn(receiver, *buff, dus);
    return tookHold;
}

}  // namespace

bool addBuff(FightRoleModel& receiver, std::string_view list, const Cause& dus, Landing landing) {
    // Comes before the test of the cause, so an empty list may be tried without one.
    if (list.empty()) return false;
    if (!dus) throw NullError("A buff list is tried without a cause");
    bool anyTookHold = false;
    for (const RuleText& entry : RuleText::of(list).split(',')) {
        if (entry.isNone()) continue;
        // "id[_id...]_chance": the ids of all but the last field, and at least the first. Most entries name one or
        // two, which are listed in place.
        const int idCount = std::max(1, entry.fieldCount() - 1);
        std::array<int, kIdsInPlace> inPlace;
        std::vector<int> spilled;
        if (idCount > kIdsInPlace) spilled.resize(std::size_t(idCount));
        const std::span<int> buffIds =
            spilled.empty() ? std::span(inPlace).first(std::size_t(idCount)) : std::span(spilled);
        for (int field = 0; field < idCount; ++field)
            buffIds[std::size_t(field)] = entry[field].toInt();
        float chance = entry[idCount].toFloat();
        // Added before `land` multiplies: 0.5 raised by 0.1 against a factor of 0.7 gives 0.42.
        if (landing.useSkillLevelChange && dus->fskillModel) chance += dus->fskillModel->buffJilv();
        // Later entries are rolled for even after one has taken hold.
        if (land(receiver, buffIds, chance, dus, landing.doSpecialAction)) anyTookHold = true;
    }
    return anyTookHold;
}

bool grantBuff(RoleStateMachine& receiver, int buffId, const Cause& dus, float chance) {
    return land(*receiver.frm, std::array{buffId}, chance, dus, true);
}

bool putBuff(RoleStateMachine& receiver, int buffId, const Cause& dus) {
    // The receiver itself is given as the target, where `land` passes the target of the cause.
    const FightTarget target(&receiver);
    return receiver.frm->addBuffer(newBuff(buffId, dus, receiver.frm->currentRound), &target);
}

void heal(RoleStateMachine& fighter, double amount) {
    fighter.frm->addhp(amount);
    fighter.floatHp(amount);
}

bool wound(RoleStateMachine& fighter, double amount) {
    const bool isSpent = fighter.frm->delHp(amount);
    fighter.floatHp(-amount);
    return isSpent;
}

void kill(RoleStateMachine& fighter) {
    fighter.translateTo(RoleStateNames::die);
}

void changeMp(TeamModel& team, int mp) {
    team.addMp(mp);
    team.refreshMP();
}

bool shiftActionBar(RoleStateMachine& fighter, float fraction) {
    // A fraction of 0 counts as lowering: protection can stop it, and otherwise the fighter leaves
    // the queue and the result is true.
    const bool isLowering = fraction <= 0;
    if (const BufferModel* protection = isLowering ? fighter.frm->isCanNotDelActBar() : nullptr) {
        fighter.floatTrigger(*protection);
        return false;
    }
    fighter.frm->changeAtbPrecent(fraction);
    if (isLowering) fighter.battle.model.removeOneActRsm(fighter);
    return isLowering;
}

}  // namespace velmora
