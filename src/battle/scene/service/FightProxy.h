#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/core/record/FightLog.h"
#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

/// The fight room, in which two players fight each other live. Both clients compute the fight; a choice takes effect
/// only when the room has relayed it to both.
class FightProxy {
public:
    static FightProxy& instance();

    /// Handles a message of the room. Nobody is listened to before `joinRoom` or after `leave`.
    void sc_progress(const JsonData& msg);

    /// All else follows by itself, up to the choices in the fight.
    void joinRoom();
    void leave();

    void selectHero(const std::string& heros);
    void ready();
    void start();
    void useSkill(int from, int to, int skillId, int round);
    void sendFinish(int winner);

    /// Throws `FormatError` for a team without a player or a main character.
    static std::shared_ptr<TeamModel> readTeamModel(const JsonData& team);

    /// Clears the screen for the fight. The application fills it.
    CallbackList<> onFightStarted;

private:
    enum class MessageId;

    FightProxy() = default;

    static void send(MessageId id, JsonData msg = JsonData::object());
    void readTeams(const JsonData& info);
    void startFight(int seed);
    void finish(FightOutcome result, int ownId, int rivalId);

    /// In the room's order, until their fight starts.
    std::vector<std::shared_ptr<TeamModel>> teams_;
    bool isInRoom_ = false;
};

}  // namespace velmora
