#pragma once

#include <array>
#include <string>

#include "foundation/json/JsonData.h"

namespace velmora {

/// How far the player has come in the campaign. Replies replace it whole.
class UserDungeonVO {
public:
    /// Star conditions are of the types 1 to this.
    static constexpr int kConditionTypes = 6;
    /// Cell 0 is the star count. Cell `type` is set once that condition's award is collected, and cell
    /// `type + kConditionTypes` while it waits.
    using StarCells = std::array<int, 1 + 2 * kConditionTypes>;

    int uid = 0;
    /// The next stage to clear on the normal, the hard and the hero track.
    int dungeon = 0;
    int dungeon_hard = 0;
    int dungeon_hero = 0;
    /// An activity stage is passed when its id occurs anywhere in this text.
    std::string yiji;
    int clean_up_times = 0;

    // JSON, to be read through the methods below.
    std::string specialDungeon;
    std::string dungeon_hard_fight_times;
    std::string random_dungeon;
    std::string dungeon_star;
    std::string star_award;
    std::string dungeon_finish_round;

    /// Today's fights "ft" in each activity chapter "cid"; absent while `specialDungeon` is empty.
    JsonData specialDungeonJson() const;
    /// Takes a JSON text, and leaves `specialDungeon` as it is.
    void setSpecialDungeonJson(const JsonData& text);
    /// Today's fights "f" and bought tries "b" of each hard stage "i".
    JsonData dungeon_hard_fight_times_json() const;
    /// One stage's entry of that list, or absent.
    JsonData hardCounter(int dungeonId) const;
    /// The tries left today.
    int getHardDungeonLastFightTime(int dungeonId) const;

    StarCells GetStar(int dungeonID) const;
    /// Whether a star condition of the stage has been met and its award not yet collected.
    bool hasWaitingStarAward(int dungeonId) const;
    bool isGotAwards(int chapterId, int dungeonType, int needStars) const;
    /// The fewest turns that the stage was won in, or -1.
    int fast_finish_round(int dungeonId) const;
    /// 0 while there is no random stage.
    int randomId() const;

    /// The progress that a reply holds there, or none when it holds none or one that does not read, JSON texts and
    /// all (logged): the campaign then keeps the progress it had.
    static std::shared_ptr<UserDungeonVO> readFrom(const JsonData& json);

    static void describe(Members<UserDungeonVO>& members);

private:
    mutable JsonData specialDungeon_, randomDungeon_, stars_, starAwards_, finishRounds_;
};

}  // namespace velmora
