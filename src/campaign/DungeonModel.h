#pragma once

#include <memory>
#include <string>

#include "campaign/UserDungeonVO.h"
#include "foundation/config/Row.h"
#include "platform/base/Callback.h"

namespace velmora {

struct config_chapter;
struct config_dungeon;
struct config_dungeon_random;

/// The campaign's progress, the stage that is being fought, and the requests that change them. Requests call back on
/// success only.
class DungeonModel {
public:
    static DungeonModel& instance();

    /// Null until it is loaded.
    std::shared_ptr<UserDungeonVO> userDungeonVO;
    /// Throws `NullError` until it is loaded.
    UserDungeonVO& progress() const;
    /// The data of the last progress reply; present once progress is loaded.
    JsonData userDungeon;
    /// The data of the latest start reply, to which the finish adds "win", and of the latest finish reply.
    JsonData dungeonFightData, finishData;

    /// What is being entered; the screens set them. While it is the random stage, `currConfigDungeon` is null.
    Row<config_chapter> currConfigChapter;
    Row<config_dungeon> currConfigDungeon;
    Row<config_dungeon_random> currRandomDungeon;
    /// The weapon classes with which the main character may enter the activity chapter; "0" for any.
    std::string limitedWeapon = "0";
    /// The fight is one of those between two main stages, which earn no stars.
    bool isSubDungeon = false;
    bool isNewRandomDungeon = false;

    /// The story that follows the stage just cleared, or 0.
    int finishedStoryID() const { return finishedStoryID_; }
    /// Takes the id of a STAGE, or 0 for none. Does nothing off the normal track.
    void setFinishedStoryID(int dungeonId);

    /// The stage's conditions as "config", an "ok" member for each that the open fight has met, and "star".
    JsonData GetFightStar(int dungeonId) const;
    /// Why the stage is locked; empty when it is open.
    std::string ActivityChallageCondition(const config_dungeon& dungeon) const;
    /// Whether `limitedWeapon` keeps the main character out of the fight that is being prepared.
    bool barsMainCharacter() const;

    /// Calls back at once while the last answer is fresh. `onFailed` runs after the player has been told.
    void GetUserDungeon(Callback callback = {}, Callback onFailed = {});

    /// These call back before the fight opens. `hardType` is the fight type + 1; `helpFriendUid` is 0 for nobody.
    void StartFightDungeon(int helpFriendUid, int hardType, Callback callback = {});
    void StartFightDungeonNext(int helpFriendUid, int hardType, Callback callback = {});
    void StartFightActivity(int helpFriendUid, Callback callback = {});
    /// `ret` is 1 for a win and 0 for a loss.
    void FinishFightDungeon(int ret, int typeAtt, bool isUsedFriend, Callback callback);

    void BuyChapterChallageCount(int chapterId, Callback cb = {});
    void BuyOneHardDungeon(int dungeonId, Callback cb = {});
    void GetChapterStartAward(int chapterId, int normalOrHard, int star, Callback cb = {});
    void GetDungeonStarAward(int dungeonId, int achievementId, Callback cb = {});
    void getDungeonFightRecord(int dungeonId, CallbackOf<JsonData> cb);
    /// Stays silent about a player who has no main character.
    void GetOtherUserInfo(int uid, CallbackOf<JsonData> cb);

    /// Replaces the progress with the record in a reply.
    void takeProgress(const JsonData& record);
    /// For a reload, after which another player may log in.
    void forgetProgress();

    static void describe(Members<DungeonModel>& members);

private:
    bool isProgressFresh() const;
    void withEnergyFor(const config_dungeon& stage, Callback start);
    void startStage(Row<config_dungeon> stage, int helpFriendUid, int hardType, Callback callback);
    bool hasActivityFighter(int helpFriendUid) const;
    void takeFinish(const JsonData& data);
    void takeStarAward(const JsonData& data);

    double _passtime = 0;
    int _needEnergy = 0;
    int finishedStoryID_ = 0;
};

}  // namespace velmora
