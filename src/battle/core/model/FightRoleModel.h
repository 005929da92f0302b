#pragma once

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/core/FightType.h"
#include "battle/core/model/BufferModel.h"
#include "battle/core/model/CoordinateModel.h"
#include "battle/core/model/FightSkillModel.h"
#include "battle/core/model/StatParts.h"
#include "foundation/config/rows/FighterRows.h"
#include "platform/base/Numbers.h"
#include "platform/base/OrderedMap.h"
#include "player/records/UserRoleVO.h"

namespace velmora {

class FightRandom;

/// Above every action code.
inline constexpr std::size_t kIndexedActions = 1024;
using ActionIndex = std::bitset<kIndexedActions>;

/// The buffs that one ask finds, the first few in place: most asks for an action find one or two, and a hit asks
/// several times.
class FoundBuffs {
public:
    FoundBuffs() = default;
    FoundBuffs(const FoundBuffs&) = delete;
    FoundBuffs& operator=(const FoundBuffs&) = delete;
    ~FoundBuffs() { std::destroy_n(inPlace(), inPlaceCount_); }

    void push_back(BuffPtr buff) {
        if (!isSpilled_ && inPlaceCount_ < kInPlace) {
            std::construct_at(inPlace() + inPlaceCount_++, std::move(buff));
            return;
        }
        if (!isSpilled_) {
            spilled_.reserve(2 * kInPlace);
            spilled_.assign(std::make_move_iterator(inPlace()), std::make_move_iterator(inPlace() + inPlaceCount_));
            isSpilled_ = true;
        }
        spilled_.push_back(std::move(buff));
    }
    /// Keeps those for which `keeps` gives true, asking each once in their order.
    template <class Keeps>
    void keepIf(Keeps keeps) {
        BuffPtr* const first = isSpilled_ ? spilled_.data() : inPlace();
        const std::size_t count = size();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i)
            if (keeps(std::as_const(first[i])) && kept++ != i) first[kept - 1] = std::move(first[i]);
        if (isSpilled_) {
            spilled_.resize(kept);
        } else {
            std::destroy(first + kept, first + count);
            inPlaceCount_ = kept;
        }
    }

    bool empty() const { return size() == 0; }
    std::size_t size() const { return isSpilled_ ? spilled_.size() : inPlaceCount_; }
    const BuffPtr* begin() const { return isSpilled_ ? spilled_.data() : inPlace(); }
    const BuffPtr* end() const { return begin() + size(); }

private:
    static constexpr std::size_t kInPlace = 8;
    BuffPtr* inPlace() { return std::launder(reinterpret_cast<BuffPtr*>(storage_)); }
    const BuffPtr* inPlace() const { return std::launder(reinterpret_cast<const BuffPtr*>(storage_)); }

    /// Made only as buffs are found, since most asks find none.
    alignas(BuffPtr) std::byte storage_[kInPlace * sizeof(BuffPtr)];
    std::size_t inPlaceCount_ = 0;
    /// All of them, once there are more than fit in place; those in place are then left empty.
    bool isSpilled_ = false;
    BuffList spilled_;
};

/// One fighter's numbers: the main character, a hero or a monster. Make it with `std::make_shared` and build it with
/// one of the three `init` calls. Screens build one outside any fight to show final stats.
///
/// Stats are worked out afresh at every reading, in an order of operations that recorded fights depend on.
class FightRoleModel : public StatParts, public Tracked, public std::enable_shared_from_this<FightRoleModel> {
public:
    /// The first-skill choice that leaves it to the fight; any other is an index into `getSkills`.
    static constexpr int kAutomaticSkill = 40;
    static constexpr int kNotSetFromOutside = 50;
    /// The ranks of `isboss`.
    static constexpr int kBoss = 1, kElite = 2;

    // Set by whoever sets the fight up.
    bool isLeft = true;
    /// Its number in records and online operations.
    std::uint8_t fightIndexId = 0;
    /// The share of its HP that it starts with; 0 for all.
    float initHp = 0;
    /// A first-skill choice that holds over the stored one.
    std::uint8_t __outSetNormalFirst = kNotSetFromOutside;
    bool _autoUseSkill = false;
    std::string headIcon = "item/gao-di";
    /// Anything but -1 marks a monster as made elite.
    int outSetJingYing = -1;
    int dropItems = 0;
    bool isSummon = false;

    // Its place in a fight; absent outside one.
    Ref<RoleStateMachine> rsm;
    Ref<TeamModel> ownTeam;
    int standIndex = 0;
    bool isLeader = false;

    // Its condition. Being dead is a state of `rsm`, and not the same as having no HP.
    double currentHp = 0;
    float currentShield = 0;
    /// How far its action bar has filled.
    int currentPosition = 0;
    int currentRound = 0;

    // The turn in hand.
    SkillPtr selectSkill;
    Ref<RoleStateMachine> selectTarget;
    /// Set for an extra action, which is a normal attack on this fighter and counts as no round.
    Ref<RoleStateMachine> assistFor;
    /// It is making a return attack, or taking part in a teammate's joint attack.
    bool is79BuffSpecialRound = false, is14SkillSpecialRound = false;
    /// The fight has made this turn's choice, and not the player.
    bool choseAutomatically = false;
    int changeTargetNum = 0, killTargetNum = 0;
    float lastRoundMyAttack = 0;
    int lastAddBuffToMeRount = 0;

    // Who has hurt it.
    Ref<RoleStateMachine> lastAttacker, lastBiggestDamager;
    float lastDamage = 0;
    int lastUnderAtkRound = 0;

    // A monster's mind.
    int monsterSelectAI = 0;
    OrderedMap<int, int> AIUseTime;
    int lastUseSkillIndex = 0;
    /// Rounds by which its cooldown skill is put off, and how many of them have passed.
    int monsterCDAdd = 0, monsterCDChange = 0;
    float lastSayTime = -10;
    int lastSaySkillId = -1;

    // What it was built with.
    SkillPtr leaderSkill;
    std::vector<std::shared_ptr<CoordinateModel>> coordinatesNow;
    /// The chance of shrugging a buff off, by a pattern of buff ids.
    OrderedMap<std::string, float> buffMianYi;
    /// Buff lists that its gear tries when it hits: on itself, on whom it hurts and on whom it heals.
    std::string _my_addto_my, _my_addto_enermy, _my_addto_friend;
    /// Likewise when it is hit: on itself and on the attacker.
    std::string _other_addto_my, _other_addto_enermy;
    /// Buffs that come at an HP threshold, each "kind_buff_threshold_interval".
    std::string _hp_time_buff;

    // For scripts to keep their work in.
    int noCrititleTime = 1, noMissTime = 1;
    bool isFireOne = false;
    float a = 0, b = 0, c = 0, d = 0;

    // Building: FighterBuild.cpp. A missing row throws.

    /// Of `equips` only the pieces that the character wears count.
    void initRole(std::shared_ptr<UserRoleVO> role, const EquipList& equips, bool CoordinatiesBufferAdd);
    void initHero(std::shared_ptr<UserHeroVO> hero);
    void initMonster(Row<config_monster> monster, int level);
    void makeMonsterToJingYing();
    void initCoordinaties();
    void addEquipAddBuff(std::string_view equipAddBuff);
    /// HP and shield move with their maximum, and HP never below 1. A null block changes nothing.
    void addAtt(const config_att* att, AttSource type);
    void delAtt(const config_att* att, AttSource type);
    /// The scripts' hook for a fighter that has been placed, and a summoned one's welcome.
    void initWithLua();

    // Identity: FighterIdentity.cpp. At most one of the first three is set.

    const std::shared_ptr<UserRoleVO>& role() const { return _role; }
    const std::shared_ptr<UserHeroVO>& hero() const { return _hero; }
    const Row<config_monster>& cm() const { return _cm; }
    const EquipList& equips() const { return _equips; }
    std::shared_ptr<UserEquipVO> getEquipByType(int type) const;
    /// The main character's weapon class; 0 without a weapon.
    int weaponClass() const;
    bool isHero(int heroType) const { return _hero && _hero->heroType == heroType; }
    bool isMonster(int monsterId) const { return _cm && _cm->id == monsterId; }

    const std::vector<SkillPtr>& getSkills() const { return _skills; }
    std::vector<SkillPtr> getSkillByType(SkillType type) const;
    /// Both give null when there is none.
    SkillPtr getSkillById(int skillId) const;
    SkillPtr firstNormalSkill() const;

    int sex() const {
        // In place, as every blow reads both sides'.
        if (_role) return _role->sex;
        if (_hero) return heroRow_->sex;
        return _cm ? _cm->sex : 1;
    }
    int level() const;
    int isboss() const;
    AtkType getAtkType() const {
        // In place, as every blow and every choice of prey reads both sides' elements.
        if (_role) return AtkType(_role->atkType);
        if (_hero) return AtkType(heroRow_->attrType);
        return _cm ? AtkType(_cm->atkType) : AtkType::UNKNOW;
    }
    int extraType() const;
    int getExtraType() const;
    /// How its element fares against the target's: 1 well, 2 evenly, 3 badly.
    int kezhiNum(const FightRoleModel& target) const;
    /// Where its bars hang, and where projectiles strike it, above its feet.
    int roleHeight() const;
    int aimHeight() const;
    std::string getHeadIcon() const;
    /// The round portrait.
    std::string getHeadIconYuan() const;
    /// This figure's own version of "Idle", "die" or "win".
    std::string getRealAnimatiion(std::string_view animation) const;

    // Stats: FighterStats.cpp. Most give way to a value that a buff sets outright.

    double hpMax() const {
        // In place, as it is read at every change of HP and for every candidate of a choice.
        return overridden("hpMaxV", (_fuwenHpMaxV + _hpMaxV * (1 + _hpMaxR)) * (1 + _buffHpMaxR));
    }
    double hpPrecent() const { return currentHp / hpMax(); }
    double atkV() const { return overridden("atkV", _atkV); }
    double atkR() const;
    double fuwenAtkV() const { return _fuwenAtkV; }
    double buffAtkR() const;
    double finalAtk() const;
    double defence() const;
    int speedV() const {
        // Read for every fighter at each advance of the bars, when most have neither a set speed nor one that their
        // lost HP scales, which their buffs' known actions tell in place.
        static_assert(std::size_t(BuffSpecialAction::LESSHP_MORESPEED) < kIndexedActions);
        if (buffSetDic.empty() && areActionsIndexed_ &&
            !actionCodes_.test(std::size_t(BuffSpecialAction::LESSHP_MORESPEED)))
            return castToInt(plainSpeed());
        return speedVByBuffs();
    }
    double hpMaxWithoutFuWen() const;
    double finalAtkWithoutFuWen() const;
    double defenceWithoutFuWen() const;
    int speedVWithoutFuWen() const;

    double hitV() const { return _hitV; }
    double missOddsV() const { return _missOddsV; }
    double missOddsR() const {
        // Read at every blow, when mostly no buff scales it by lost HP, which is told in place.
        const float forLostHp = mayHaveAction(BuffSpecialAction::LESS_HP_MORE_MISS) ? missForLostHp() : 0;
        return _missOddsR + forLostHp + changeAttByBuff("missOddsR");
    }
    double missOdds() const { return _missOddsV * (1 + missOddsR()); }
    double criOddsR() const { return overridden("criOddsR", _criOddsR); }
    double criOddsV() const;
    double criMore() const { return overridden("criMore", _criMore); }
    double deCriR() const { return overridden("deCriR", _deCriR); }
    double deCri() const { return overridden("deCriV", _deCriV) * (1 + deCriR()); }
    double blockR() const;
    double block() const { return overridden("blockV", _blockV) * (1 + blockR()); }
    double deBlockR() const { return overridden("deBlockR", _deBlockR); }
    double deBlock() const { return overridden("deBlockV", _deBlockV) * (1 + deBlockR()); }

    /// Damage reduction. In a fight, reading it floats the buffs that raise it by head count.
    double getDamageRev() const {
        // Read at every hit, when mostly no buff counts heads for it, which is told in place.
        const double reduction = overridden("getDamageRev", _getDamageRev);
        return mayHaveAction(BuffSpecialAction::GETDAMAGEREV_CHANGE_WITH_ROLE) ? reductionByHeads(reduction)
                                                                               : reduction;
    }
    double deGetDamageRev() const { return overridden("degetDamageRev", _deGetDamageRev); }
    /// The ratio added to healing that it receives.
    double getReDamageRev() const;
    /// Life steal and reflection.
    double damageChangeHpRev() const { return overridden("damageChangeHpRev", _damageChangeHpRev); }
    double damageReturnRev() const { return overridden("damageReturnRev", _damageReturnRev); }
    double effectHitR() const { return overridden("effectHitR", _effectHitR); }
    double effectEesistanceR() const { return overridden("effectEesistanceR", _effectEesistanceR); }
    float shieldV() const { return float(overridden("shieldV", _shieldV)); }
    double shieldR() const { return overridden("shieldR", _shieldR); }
    double shieldRecvR() const { return overridden("shieldRecvR", _shieldRecvR); }
    double shieldMax() const { return (shieldR() + 1) * shieldV(); }
    double physicalAtk() const { return _physicalAtkV * (1 + _physicalAtkR); }
    double getSexAtk(int targetSex) const { return targetSex == 1 ? maleAtk : femaleAtk; }
    double getSexDef(int attackerSex) const { return attackerSex == 1 ? maleDef : femaleDef; }
    /// What buffs that count MP or other buffs add to the named ratio.
    double changeAttByBuff(std::string_view attName) const {
        // Read with several stats at every hit, when mostly no buff counts anything, which is told in place.
        return mayHaveAction(BuffSpecialAction::SOME_BODY_BUFF_OR_MP_CHANGE_MY_ATT) ? countedByBuffs(attName) : 0;
    }

    // HP and shield: FighterHealth.cpp.

    /// Tells whether no HP is left; the death is the caller's to see to. A negative value heals.
    bool delHp(double value);
    /// Tells whether HP is full.
    bool addhp(double value);
    /// Gives the part that the shield could not take.
    float delShield(float del);
    void setLastDamage(RoleStateMachine* attacker, float damage);

    // Buffs: FighterBuffs.cpp. Patterns are regular expressions over the decimal number.

    const BuffList& buffers() const { return _buffers; }
    /// The rows' `disappear` rules of the buffs in force, each as the bit of its value; a value outside 0 to 31 has
    /// none. Known with the changes of state that they cause.
    std::uint32_t disappearRules() const {
        if (!areStatesIndexed_) indexStates();
        return disappearRules_;
    }
    const std::vector<BufferFT>& tmpBuffs() const { return _tmpBuffs; }
    /// Puts a buff on without any roll, subject to immunity and stacking. With a target record its name floats. Tells
    /// whether it was added, held back or merged into one in force.
    bool addBuffer(const BuffPtr& bm, const FightTarget* ft, bool testTmp = true, AttSource type = AttSource::Buff);
    void addBuffById(std::string_view buffIds);
    void removeBuffer(const BuffPtr& bm, bool resetdic = true);
    void removeBuffers(std::span<const BuffPtr> buffs);
    void removeBuffById(const std::vector<int>& buffIds);
    /// Gives the buff that went, or null. Buffs of group 1 cannot be dispelled.
    BuffPtr removeOneHelpfullOrHarmfullBuff(BuffKind type);
    void clearAllBuffs(bool fightend) {
        // The fight's closing steps clear every fighter's buffs at each step, when most have none left, or only those
        // that outlast the fight.
        if (_buffers.empty() || (fightend && areOnlyLastingBuffsLeft_)) return;
        clearBuffs(fightend);
    }
    void resetDic();

    /// Puts the held-back buffs of a skill in force for one use, and takes them off again.
    void addTmpBuff(int skillId);
    void cleanTmpBuff();
    void removeBuffFromTmp(const BufferModel& bm);

    int getBuffCount(int buffId) const;
    bool haveBuff(std::string_view idPattern) const;
    bool haveBuffGroup(std::string_view groupPattern) const;
    bool haveHelpfulBuff() const;
    bool haveHarmfulBuff() const;
    float getBuffMianYiGaiLv(int buffId) const;
    float getBuffGroupLv(int group) const { return getBuffMianYiGaiLv(group); }

    /// The buffs with that action, oldest first. Asking for `ROUND_START_GET_MP` rolls for each and counts as its
    /// paying out; for `ADDBUFF_MOREBUFF` only those that answer to the buff group `morearg` are given.
    BuffList getBuffSpeicalAction(BuffSpecialAction bsa, int morearg = 0) const {
        FoundBuffs found;
        buffsWithAction(bsa, found, morearg);
        return BuffList(found.begin(), found.end());
    }
    /// The same, into `found`.
    void buffsWithAction(BuffSpecialAction bsa, FoundBuffs& found, int morearg = 0) const {
        if (mayHaveAction(bsa)) findBuffsWithAction(bsa, morearg, found);
    }
    /// False when the buffs' known actions tell in place that none has this one.
    bool mayHaveAction(BuffSpecialAction code) const {
        return !areActionsIndexed_ || std::size_t(code) >= kIndexedActions || actionCodes_.test(std::size_t(code));
    }
    bool hasAction(BuffSpecialAction code) const {
        if (areActionsIndexed_ && std::size_t(code) < kIndexedActions) return actionCodes_.test(std::size_t(code));
        return findsAction(code);
    }

    /// Stunned, frozen, or held still.
    bool isXuanYun() const {
        // Asked at every step of an attack: when the buffs are known to cause neither, one look tells.
        const std::uint32_t held = bitOf(BuffStateChange::StopAction) | bitOf(BuffStateChange::StopActionAndAnimation);
        if (areStatesIndexed_ && (stateChanges_ & held) == 0) return isPausedInFight();
        return isHeldByBuffs() || isPausedInFight();
    }
    bool isStopAnimation() const { return buffCausing(BuffStateChange::StopActionAndAnimation) != nullptr; }
    bool isForbidSkillAttack() const { return buffCausing(BuffStateChange::ForbidSkillAttack) != nullptr; }
    /// Both give the buff that is responsible, or null.
    BufferModel* isCanNotDelActBar() const { return buffCausing(BuffStateChange::CantNotBeChangeActBar); }
    BufferModel* isUnderTaunt() const;
    /// The number of the colour matrix that its buffs tint it with; 0 for none.
    int getColorMatrix() const;

    // Turns, draws and preferences: FighterTurns.cpp.

    /// Null outside a fight.
    Battle* battle() const;
    TeamModel* enermyTeam() const;

    void tick_atbPosition(int delTime) { advanceBar(delTime, std::nullopt); }
    int atbNeedTime() const { return atbNeedTimeWith(speedV()); }
    /// As the two above, with the speed that `speedV` gave.
    void tick_atbPositionWith(int delTime, int speed) { advanceBar(delTime, speed); }
    int atbNeedTimeWith(int speed) const;
    /// As `tick_atbPositionWith` while it is nobody's turn and the fighter lives, unless that fills its bar: then it
    /// changes nothing, and gives false.
    bool advanceBarUnlessFilled(int delTime, int speed) {
        // In place, as it is asked of every living fighter at each advance of the bars.
        const std::int64_t after = currentPosition + std::int64_t{delTime} * speed;
        if (after >= kFullBarLength) return false;
        currentPosition = int(std::max<std::int64_t>(after, INT32_MIN / 2));
        return true;
    }
    /// `FightSceneModel::FIGHT_ACT_BAR_LEN`.
    static constexpr int kFullBarLength = 600000;
    /// Whether reading its stats runs no script just now, and so gives the same until something changes.
    bool areStatsSettled() const { return areActionsIndexed_ || knownActions() != nullptr; }
    /// Gives the change that was made.
    int changeAtbPrecent(float precent);
    void addActBar(int value);
    float speedBarPrecent() const;
    void nextRound();

    float rand() const;
    int rand(int range) const;

    /// Never in an online fight.
    bool autoUseSkill() const;
    int NormalFirst() const;
    /// Stores and records a choice of the player's; see `Battle::setFirstSkill`.
    void setNormalFirst(int choice);
    /// Takes the stored choice, once, before the fight.
    void loadNormalFirst(const Battle& battle);
    std::string getRoleKey(std::string_view suffix) const;
    /// Under which its first-skill choice for that kind of fight is stored.
    std::string firstSkillKey(FightType type) const;

    // Placeholders in `TeamModel::getTeamRealFightScore`.
    double getdps() const { return 1; }
    double getLiveTime(int /*gustLiveTime*/) const { return 1; }

    static void describe(Members<FightRoleModel>& members);

private:
    void changeAtt(const config_att* att, AttSource type, double sign);
    /// Asks for the speed only when the bar moves, unless it is given.
    void advanceBar(int delTime, std::optional<int> speed);
    void wear(const std::shared_ptr<UserEquipVO>& piece);
    void addSetBuffs();
    void addRunes(const RuneList& runes);
    void addPassives(const SkillPtr& skill);
    void addOwnBuff(int buffId, AttSource type, const SkillPtr& skill);
    SkillPtr newSkill();

    /// The speed from the stats and the buffs' ratio, before a set speed or lost HP.
    double plainSpeed() const {
        constexpr double kLowestSpeedFactor = 0.4;
        return std::max(kLowestSpeedFactor, 1 + _buffSpeedR) * (_fuwenSpeedV + _speedV * (1 + _speedR));
    }
    int speedVByBuffs() const;
    /// Read for most stats at every reading, when mostly no buff sets any, which is told in place.
    const double* setValue(std::string_view key) const { return buffSetDic.empty() ? nullptr : setByBuffs(key); }
    const double* setByBuffs(std::string_view key) const;
    double overridden(std::string_view key, double part) const {
        const double* set = setValue(key);
        return set ? *set : part;
    }
    double percentLost() const { return (1 - hpPrecent()) * 100; }
    float actionSum(BuffSpecialAction code) const;
    /// `changeAttByBuff` when a buff may count.
    double countedByBuffs(std::string_view attName) const;
    /// The parts of `missOddsR` and `getDamageRev` that buffs may add.
    float missForLostHp() const;
    double reductionByHeads(double reduction) const;

    /// The first buff in force that causes the change of state, or null. Most asks find none, which the set of the
    /// changes that the buffs cause tells in place once it is known.
    BufferModel* buffCausing(BuffStateChange state) const {
        if (areStatesIndexed_ && (stateChanges_ & bitOf(state)) == 0) return nullptr;
        return findBuffCausing(state);
    }
    BufferModel* findBuffCausing(BuffStateChange state) const;
    void indexStates() const;
    bool isHeldByBuffs() const { return buffCausing(BuffStateChange::StopAction) || isStopAnimation(); }
    bool isPausedInFight() const;
    static constexpr std::uint32_t bitOf(BuffStateChange state) {
        return std::uint32_t{1} << (int(state) - int(BuffStateChange::StopAction));
    }
    /// The actions of the buffs in force, or null while one of them is still to be worked out.
    const ActionIndex* knownActions() const;
    /// `hasAction` when the actions have not been indexed since the buffs last changed.
    bool findsAction(BuffSpecialAction code) const;
    /// `buffsWithAction` when the buffs may carry the action.
    void findBuffsWithAction(BuffSpecialAction bsa, int morearg, FoundBuffs& found) const;
    bool isImmuneTo(const BufferModel& bm) const;
    void dispelFor(const BufferModel& bm);
    /// Tells whether a buff in force has absorbed the new one.
    bool makeRoomFor(const BufferModel& bm);
    void putInForce(const BuffPtr& bm);
    void noteOverrides(const BufferModel& bm);
    void clearBuffs(bool fightend);

    std::shared_ptr<UserRoleVO> _role;
    std::shared_ptr<UserHeroVO> _hero;
    Row<config_hero> heroRow_;
    Row<config_monster> _cm;
    int _monsterLevel = 1;
    EquipList _equips;
    std::vector<SkillPtr> _skills;

    BuffList _buffers;
    /// What `knownActions` gives, made again after each change of `_buffers`.
    mutable ActionIndex actionCodes_;
    mutable bool areActionsIndexed_ = false;
    /// The changes of state that `_buffers` cause, as bits from `BuffStateChange::StopAction` on, and their rows'
    /// `disappear` rules, made again after each change of `_buffers`.
    mutable std::uint32_t stateChanges_ = 0, disappearRules_ = 0;
    mutable bool areStatesIndexed_ = false;
    /// The buffs have not changed since the fight's end cleared all but those that outlast it.
    bool areOnlyLastingBuffsLeft_ = false;
    std::vector<BufferFT> _tmpBuffs;
    /// The stats that the buffs in force set outright.
    OrderedMap<std::string, double> buffSetDic;

    float _lastBiggestDamage = 0;
    std::uint8_t storedNormalFirst_ = kAutomaticSkill;
};

}  // namespace velmora
