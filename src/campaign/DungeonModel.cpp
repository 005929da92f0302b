/*
 * Holds the player's campaign progress and carries a stage fight through its requests to the
 * server. A start checks the energy, posts the line-up, stores the reply in `dungeonFightData` and
 * only then lets DungeonController build the fight. When the fight ends, FinishFightDungeon
 * reports it with the ids from that same reply, and `takeFinish` books progress, heroes, character
 * and awards from the answer. Replies that carry progress replace `userDungeonVO` only if the
 * record can be read, so a bad one leaves the old progress in place.
 */
#include "campaign/DungeonModel.h"

#include <algorithm>

#include "battle/scene/FightController.h"
#include "campaign/DungeonController.h"
#include "campaign/StageStars.h"
#include "campaign/result/FightResultController.h"
#include "common/AddEnergy.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/SelfAnalyze.h"
#include "lineup/FightParterModel.h"
#include "mainpage/ModuleOpenController.h"
#include "net/Post.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Log.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/Time.h"
#include "platform/host/Device.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

// Progress is kept for an hour on mobile data but for three minutes on a local network.
constexpr double kFreshSecondsOnMobileData = 3600, kFreshSecondsOnLocalNetwork = 180;
/// An unlock condition is a digit for its kind, a separator and a number.
constexpr std::size_t kConditionNumberStart = 2;
constexpr char kByLevel = '1';

FightType fightType() {
    return FightController::instance().currFightType;
}

/// Both count from 1.
struct StagePlace {
    int chapter, position;
};

// Hard and other tracks have a tag other than 0: they are skipped and do not raise the chapter
// number. If the third normal chapter lists "101,102,103", stage 102 gives chapter 3, position 2.
// A stage that is on no normal chapter gives nullopt.
std::optional<StagePlace> placeOnNormalTrack(int dungeonId) {
    int number = 0;
    for (const auto& chapter : tables().chapterDic.rows()) {
        if (chapter->tag != 0) continue;
        ++number;
        const auto stages = text::split(chapter->dungeon, ',');
        if (const auto found = std::ranges::find(stages, std::to_string(dungeonId)); found != stages.end())
            return StagePlace{number, int(found - stages.begin()) + 1};
    }
    return std::nullopt;
}

// Stages off the normal track are not reported, as they have no chapter and position to report.
void trackStage(int dungeonId) {
    const auto place = placeOnNormalTrack(dungeonId);
    if (!place) return;
    PlatformInterface::instance().trackUserDefineEvent(
        fmt::format(PlatformInterface::CHAPTER_DUNGEON_FROMAT, place->chapter, place->position));
    SelfAnalyze::trackEvent("flow", fmt::format("{0}_{1}", place->chapter, place->position));
}

// Takes the counts from the running fight and the attack types from the line-up, so it makes sense
// only while the fight is open. GetFightStar checks that first.
FightSummary summaryOfOpenFight() {
    const FightController& driver = FightController::instance();
    FightSummary fight{.fallen = driver.getDieNum(), .rounds = driver.getFinishRound()};
    for (const Unit& unit : FightParterModel::instance().selectHeros())
        fight.units.push_back(unit->GetRoleAttackType());
    return fight;
}

void takeChangedHeroes(const JsonData& records) {
    FightParterModel& lineUp = FightParterModel::instance();
    // Runs while the old heroes are still stored, because the loop below overwrites them.
    lineUp.DiffExp();
    // Heroes of an unknown kind are skipped, and those that the reply does not mention stay as
    // they are.
    for (const JsonData& record : records.elements())
        if (const auto hero = heroOfKnownKind(record)) RoleMercenaryModel::instance().userHeros[hero->heroType] = hero;
    lineUp.ftState = FightType::None;
}

void takeChangedRole(const JsonData& record) {
    UserModel& store = UserModel::instance();
    // Read before anything is touched: if this throws, the player's old character is still whole
    // and `takeFinish` goes on to the awards.
    auto changed = ownCharacterIn(record);
    store.DiffRoleExp();
    store.userRoles.at(0) = std::move(changed);
    store.installRoles();
}

}  // namespace

DungeonModel& DungeonModel::instance() {
    static DungeonModel model;
    return model;
}

// For callers that cannot go on without progress. Code that can do without it tests
// `userDungeonVO` itself.
UserDungeonVO& DungeonModel::progress() const {
    if (!userDungeonVO) throw NullError("The campaign's progress is not loaded");
    return *userDungeonVO;
}

void DungeonModel::takeProgress(const JsonData& record) {
    if (const auto read = UserDungeonVO::readFrom(record)) userDungeonVO = read;
}

// Puts a new model in place of the old, so the chosen stage, the fight data and the age of the
// progress are forgotten along with it.
void DungeonModel::forgetProgress() {
    *this = DungeonModel();
}

void DungeonModel::setFinishedStoryID(int dungeonId) {
    if (fightType() != FightType::Main) return;
    const auto stage = tables().dungeonDic.find(dungeonId);
    // A stage that is not in the table clears the story. Fights of other types return above and
    // leave the last value standing.
    finishedStoryID_ = stage ? stage->finishStroyId : 0;
}

// The result has a "star" either from `judgeStars` or, when the stage sets no conditions or no
// fight is running, a plain 1. Parsed conditions stay under "config" in both cases, so a screen
// can list them before the fight. A stage id that is not in the table throws.
JsonData DungeonModel::GetFightStar(int dungeonId) const {
    JsonData result = JsonData::object();
    const std::string conditions = tables().dungeonDic.at(dungeonId)->starCondition;
    if (!conditions.empty() && conditions != "0") result.set("config", JsonMapper::ToObject(conditions));

    if (result.Contains("config") && FightController::instance().isFighting()) {
        judgeStars(result["config"], summaryOfOpenFight(), result);
    } else {
        result.set("star", 1);
    }
    return result;
}

// Empty when the stage may be played, otherwise the text that says what is missing. "1_30" asks
// for player level 30. Another first digit makes the number a stage id, as in "2_105". Two
// characters or fewer hold no number and so set no condition.
std::string DungeonModel::ActivityChallageCondition(const config_dungeon& dungeon) const {
    if (dungeon.openCondition.size() <= kConditionNumberStart) return "";
    const int needed = parseInt(dungeon.openCondition.substr(kConditionNumberStart));
    if (dungeon.openCondition.front() == kByLevel)
        return UserModel::instance().profile().level >= needed ? "" : lan("UI_need_role_level", needed);

    const auto place = placeOnNormalTrack(needed);
    // A stage off the normal track cannot be named as chapter and position, so such a condition
    // counts as met. Progress that is not loaded counts as unmet.
    if (!place || (userDungeonVO && userDungeonVO->dungeon >= needed)) return "";
    // The arguments are not in the order of the text. For chapter 3, position 2 it reads: the
    // "need" word, a colon, "3-2", then the "pass" word.
    return fmt::format("{2}:{0}-{1}{3}", place->chapter, place->position, lan("UI_need"), lan("UI_need_pass"));
}

// Applies to activity fights alone. "0" lets every class in; otherwise the class number has to
// appear in the text, so "1,3" bars class 2.
bool DungeonModel::barsMainCharacter() const {
    return fightType() == FightType::Activity && limitedWeapon != "0" &&
           !text::contains(limitedWeapon, std::to_string(UserModel::instance().mainRole().getRoleClass()));
}

// Without a network nothing counts as fresh, so the request is made and can fail in the usual way.
// Progress that is 200 seconds old is asked for again on a local network, but kept on mobile data.
// `_passtime` moves only when GetUserDungeon succeeds; progress that comes with other replies does
// not renew it.
bool DungeonModel::isProgressFresh() const {
    const NetworkKind network = Device::instance().networkKind;
    if (userDungeon.isAbsent() || network == NetworkKind::None) return false;
    return Time::realtime() - _passtime <=
           (network == NetworkKind::MobileData ? kFreshSecondsOnMobileData : kFreshSecondsOnLocalNetwork);
}

void DungeonModel::GetUserDungeon(Callback callback, Callback onFailed) {
    // Fresh progress calls back before this function returns, so callers must be ready for that.
    if (isProgressFresh()) return callback();
    post(ActionConfig::USERDUNGEON_GUDARP, {}, {.onFailed = [onFailed](const Response&) { onFailed(); }},
         [this, callback, onFailed](const Response& reply) {
             // The map cannot be drawn without the player's progress, so a reply that lacks it has failed, and
             // leaves the old progress as it was.
             const auto record = UserDungeonVO::readFrom(reply.data["userDungeon"]);
             // Checked before any field is set, so `_passtime`, `userDungeon` and `userDungeonVO`
             // change together or not at all.
             if (!record) {
                 log::warning("The campaign's progress was not in the reply");
                 return onFailed();
             }
             _passtime = Time::realtime();
             userDungeon = reply.data;
             userDungeonVO = record;
             callback();
         });
}

void DungeonModel::withEnergyFor(const config_dungeon& stage, Callback start) {
    // Remembered even when the energy suffices and no purchase is offered.
    _needEnergy = stage.needEnergy;
    if (UserModel::instance().profile().energy >= _needEnergy) return start();
    // The start is handed to the purchase, so the player does not have to press the button again
    // afterwards.
    AddEnergy::offerPurchase(std::move(start));
}

void DungeonModel::StartFightDungeon(int helpFriendUid, int hardType, Callback callback) {
    // Without a chosen stage nothing happens, and `callback` is not run.
    if (currConfigDungeon) startStage(currConfigDungeon, helpFriendUid, hardType, std::move(callback));
}

void DungeonModel::StartFightDungeonNext(int helpFriendUid, int hardType, Callback callback) {
    // The next stage is the one whose id is higher by 1. If the table has no such row, as after
    // the last stage, nothing happens. The current stage changes once the server has agreed, in
    // `startStage`.
    if (const auto next = currConfigDungeon ? tables().dungeonDic.find(currConfigDungeon->id + 1) : nullptr)
        startStage(next, helpFriendUid, hardType, std::move(callback));
}

void DungeonModel::startStage(Row<config_dungeon> stage, int helpFriendUid, int hardType, Callback callback) {
    // Everything is captured by value, since a purchase and a reply may lie between this call and
    // the fight.
    withEnergyFor(*stage, [=, this] {
        FightParterModel& lineUp = FightParterModel::instance();
        // The request needs at least one fighter, so an empty line-up gets the main character.
        // This waits until the energy is settled, so a declined purchase leaves the line-up as it
        // was.
        if (lineUp.selectHeros().empty()) lineUp.Add(lineUp.role2hero());

        post(ActionConfig::USERDUNGEON_STARTFIGHT,
             {{"dungeonId", stage->id},
              {"hardType", hardType},
              {"useHeros", lineUp.parterValues()},
              {"helpFriendUid", helpFriendUid},
              {"doubleType", 0}},
             [=, this](const Response& reply) {
                 trackStage(stage->id);
                 currConfigDungeon = stage;
                 // Stored before the fight is begun: `fightDungeon` counts the drops in it, and
                 // FinishFightDungeon takes the stage's id and "kord" from it.
                 dungeonFightData = reply.data;
                 callback();
                 beginFight([stage] { DungeonController::instance().fightDungeon(stage->id); });
             });
    });
}

// A friend's help is enough by itself. Otherwise one unit of the player's own must be allowed to
// fight: a line-up of just a lent unit and a barred main character gives false. Unlike a normal
// stage, an activity start does not fill an empty line-up.
bool DungeonModel::hasActivityFighter(int helpFriendUid) const {
    const auto mayFight = [this](const Unit& unit) {
        return !isLent(*unit) && !(isMainCharacter(*unit) && barsMainCharacter());
    };
    return helpFriendUid != 0 || std::ranges::any_of(FightParterModel::instance().selectHeros(), mayFight);
}

void DungeonModel::StartFightActivity(int helpFriendUid, Callback callback) {
    if (!currConfigDungeon) return;
    if (!hasActivityFighter(helpFriendUid)) {
        MessageBox::showMessage(lan("UI_dungeon_nobody_may_fight"));
        return;
    }
    // The id is copied now, so the fight that begins is the one asked for, even if another stage
    // is chosen before the reply comes.
    withEnergyFor(*currConfigDungeon, [=, this, id = currConfigDungeon->id] {
        post(
            ActionConfig::USERDUNGEON_STARTFIGHT, {{"dungeonId", id}, {"helpFriendUid", helpFriendUid}},
            [=, this](const Response& reply) {
                dungeonFightData = reply.data;
                callback();
                beginFight([id] { DungeonController::instance().fightDungeon(id); });
                PlatformInterface::instance().trackUserDefineEvent(fmt::format(PlatformInterface::ACTIVITY_FROMAT, id));
            });
    });
}

void DungeonModel::FinishFightDungeon(int ret, int typeAtt, bool isUsedFriend, Callback callback) {
    FightController& driver = FightController::instance();
    // Taken from the start reply and not from the chosen stage, which may have changed during the
    // fight.
    const int dungeonId = dungeonFightData["dungeonId"].toInt();
    // Kept with the fight's data, so later readers of `dungeonFightData` find the outcome there
    // too.
    dungeonFightData.set("win", ret);

    WebForm form{
        {"dungeonId", dungeonId}, {"kord", dungeonFightData["kord"].toText()}, {"win", ret}, {"typeAtt", typeAtt}};
    // The log goes along only for a won activity fight, and only over a local network.
    if (ret == 1 && fightType() == FightType::Activity && Device::instance().networkKind == NetworkKind::LocalNetwork)
        form.AddField("fightlog", driver.takeFightLog());
    // With a friend's help the conditions are not judged and the fight is worth one star.
    // DungeonController sets that flag for each activity fight, so those report one star as well.
    // Otherwise GetFightStar has to run here, while the fight is still open, or it would fall back
    // to 1.
    const JsonData stars = isUsedFriend ? JsonData::object({{"star", 1}}) : GetFightStar(dungeonId);
    form.AddField("star", stars["star"].toInt());
    form.AddField("achievement", metConditions(stars));
    form.AddField("autoFight", int(driver.allFightAuto()));
    form.AddField("special", driver.special());
    form.AddField("totalRound", driver.getFinishRound());

    // A refusal shows no message of its own and leads out through `leaveFightAfterRefusal`, so the
    // player is not left in a finished fight.
    post(ActionConfig::USERDUNGEON_FINISHFIGHT, std::move(form),
         {.refusal = Refusal::Silent, .onRefused = leaveFightAfterRefusal}, [this, callback](const Response& reply) {
             takeFinish(reply.data);
             // The drops' stacks are as they stood before the stars' awards, which may hold more of the same.
             UserModel::instance().settleItems(reply);
             callback();
         });
}

// Books the answer in order: progress, changed heroes, changed character, and the awards last, on
// top of the replaced records.
void DungeonModel::takeFinish(const JsonData& data) {
    finishData = data;
    // A progress that does not read is passed over and logged, and the progress stays as it was: the fight still leads
    // on to its result and its awards.
    if (const auto record = UserDungeonVO::readFrom(data["dungeon"])) {
        // Without the progress from before the fight, there is no telling whether it moved on.
        if (userDungeonVO && record->dungeon > userDungeonVO->dungeon) {
            // Only a fight that moved the progress on has a closing story and may open features.
            // Going from 105 to 106 sets the story of the stage just fought and opens what belongs
            // to 106; repeating an old stage does neither.
            setFinishedStoryID(dungeonFightData["dungeonId"].toInt());
            ModuleOpenController::instance().OpenWithId(record->dungeon);
        }
        // Replaced after the comparison above, which needs the old value.
        userDungeonVO = record;
        if (data.Contains("newRandomDungeon")) isNewRandomDungeon = true;
    }
    if (data.Contains("changeHeros")) takeChangedHeroes(data["changeHeros"]);
    // So does a changed character that does not read, which keeps the one the player had.
    if (data["changeRole"].isPresent()) log::guarded([&] { takeChangedRole(data["changeRole"]); });
    UserModel::instance().doWithAward(finishData);
}

void DungeonModel::BuyChapterChallageCount(int chapterId, Callback cb) {
    post(ActionConfig::USERDUNGEON_BUYONEDUNGEONTIME, {{"chapterId", chapterId}}, [this, cb](const Response& reply) {
        // `progress()` throws if the campaign was not loaded, but a reply without "specialDungeon"
        // does not touch it and still calls back.
        if (reply.data.Contains("specialDungeon")) progress().setSpecialDungeonJson(reply.data["specialDungeon"]);
        cb();
    });
}

void DungeonModel::BuyOneHardDungeon(int dungeonId, Callback cb) {
    post(ActionConfig::USERDUNGEON_BUYONEHARDDUNGONTIME, {{"dungeonId", dungeonId}}, [this, cb](const Response& reply) {
        // Here the reply itself is the progress record, while other replies hold it under
        // "dungeon".
        takeProgress(reply.data);
        cb();
    });
}

void DungeonModel::GetChapterStartAward(int chapterId, int normalOrHard, int star, Callback cb) {
    post(ActionConfig::USERDUNGEON_GETCHAPTERSTARTAWARD,
         {{"chapterId", chapterId}, {"normalOrHard", normalOrHard}, {"star", star}}, [this, cb](const Response& reply) {
             takeStarAward(reply.data);
             cb();
         });
}

void DungeonModel::GetDungeonStarAward(int dungeonId, int achievementId, Callback cb) {
    post(ActionConfig::USERDUNGEON_GETDUNGEONSTARAWARD, {{"dungeonId", dungeonId}, {"achievementId", achievementId}},
         [this, cb](const Response& reply) {
             takeStarAward(reply.data);
             cb();
         });
}

// Shared by the chapter's and the stage's star awards, whose replies have the same form: the
// awards are booked and shown, and the progress then takes over which ones have been claimed.
void DungeonModel::takeStarAward(const JsonData& data) {
    UserModel::instance().doWithAward(data);
    GetSomethingView::showAwardEntries(data["del"]);
    takeProgress(data["dungeon"]);
}

void DungeonModel::getDungeonFightRecord(int dungeonId, CallbackOf<JsonData> cb) {
    post(ActionConfig::USERDUNGEON_GETDUNGEONFIGHTRECORD, {{"dungeonId", dungeonId}},
         [cb](const Response& reply) { cb(reply.data); });
}

void DungeonModel::GetOtherUserInfo(int uid, CallbackOf<JsonData> cb) {
    post(ActionConfig::USERDUNGEON_GETONEUSERDETAILINFO, {{"targetId", uid}}, [cb](const Response& reply) {
        // `cb` is not run for an empty reply or a player without characters, so a card is not
        // opened with nothing to show.
        if (reply.data.Count() > 0 && reply.data["roles"].Count() > 0) cb(reply.data);
    });
}

void DungeonModel::describe(Members<DungeonModel>& members) {
    VELMORA_FIELDS(members, userDungeonVO, userDungeon, dungeonFightData, finishData, limitedWeapon, isSubDungeon,
                   isNewRandomDungeon);
    VELMORA_METHODS(members, GetFightStar, GetUserDungeon);
}

}  // namespace velmora
