/*
 * Runs one client's side of a live fight between two players over the push connection. Joining
 * opens the gate for incoming messages, and the room's confirmation is answered at once with
 * heroes, ready and start. The teams have to arrive before the start message with its seed,
 * because starting consumes what the teams message stored. During the fight, relayed skill choices
 * go to the RoomLink on the scene; at the end the winner's id is sent, and the room is left after
 * the announcement.
 */
#include "battle/scene/service/FightProxy.h"

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/FightEnding.h"
#include "battle/scene/service/RoomLink.h"
#include "foundation/json/JsonMapper.h"
#include "net/push/TcpClient1.h"
#include "player/records/LocalPlayer.h"
#include "player/records/UserVO.h"

namespace velmora {

// The values are the ids on the wire. UseSkill travels both ways: out as a choice and back as the
// room's relay of one.
enum class FightProxy::MessageId {
    Join = 104002,
    Leave = 104003,
    SelectHero = 104004,
    Ready = 104005,
    Start = 104006,
    UseSkill = 104009,
    Finish = 104010,
    Joined = 105002,
    Started = 105006,
    Teams = 105010,
};

namespace {

constexpr int kAnyRoom = -1;
constexpr const char* kRoomHeroes = "1001,2001";
constexpr int kSquarePortrait = 2;

/// One's own fighter would find its runes in one's own store, where the other client cannot look.
template <class Unit>
void keepOnlyDeliveredRunes(Unit& unit) {
    if (unit.myRune.empty()) unit.runes = {};
}

bool isLocalPlayer(int uid) {
    const auto profile = LocalPlayer::profile();
    return profile && profile->uid == uid;
}

// Needs at least one fighter with its role set. readTeamModel adds the main character first, so
// the front is not a hero.
int ownerOf(const TeamModel& team) {
    return team.fightRoles.front()->role()->uid;
}

}  // namespace

FightProxy& FightProxy::instance() {
    static FightProxy proxy;
    return proxy;
}

void FightProxy::send(MessageId id, JsonData msg) {
    msg.set("id", static_cast<int>(id));
    TcpClient1::createClient().sendData(std::move(msg));
}

void FightProxy::joinRoom() {
    // Set before the request goes out, since sc_progress drops messages while it is false.
    isInRoom_ = true;
    send(MessageId::Join, JsonData::object({{"roomId", kAnyRoom}}));
}

void FightProxy::leave() {
    isInRoom_ = false;
    teams_.clear();
    send(MessageId::Leave);
}

void FightProxy::selectHero(const std::string& heros) {
    send(MessageId::SelectHero, JsonData::object({{"selectHero", heros}}));
}

void FightProxy::ready() {
    send(MessageId::Ready);
}

void FightProxy::start() {
    send(MessageId::Start);
}

void FightProxy::useSkill(int from, int to, int skillId, int round) {
    send(MessageId::UseSkill, JsonData::object({{"from", from}, {"to", to}, {"skillId", skillId}, {"round", round}}));
}

void FightProxy::sendFinish(int winner) {
    send(MessageId::Finish, JsonData::object({{"winner", winner}}));
}

void FightProxy::sc_progress(const JsonData& msg) {
    if (!isInRoom_) return;
    // A number without an enumerator is still a valid value, as the enum's underlying type is int,
    // and falls to the default.
    switch (MessageId{msg["id"].toInt()}) {
        case MessageId::Joined:
            selectHero(kRoomHeroes);
            ready();
            return start();
        case MessageId::Teams: return readTeams(msg["info"]);
        case MessageId::Started: return startFight(msg["seed"].toInt());
        case MessageId::UseSkill:
            // Null when no online fight is open; the choice is then dropped.
            if (RoomLink* link = RoomLink::ofOpenFight()) link->doOneOp(msg);
            return;
        default: return;
    }
}

void FightProxy::readTeams(const JsonData& info) {
    teams_.clear();
    for (const JsonData& team : info.elements())
        teams_.push_back(readTeamModel(team));
}

void FightProxy::startFight(int seed) {
    FightController& controller = FightController::instance();
    // Empties teams_ even if the start is refused below, so one delivery of teams cannot start two
    // fights.
    const auto teams = std::exchange(teams_, {});
    if (teams.size() < 2 || controller.isFighting()) return log::warning("The room's fight cannot start");

    // The bool serves as an index. If the local player owns teams[1], own is teams[1] and rival is
    // teams[0]; mirrored is then set, because teamLeft holds the room's second team.
    const bool isSecond = !isLocalPlayer(ownerOf(*teams[0]));
    const auto &own = teams[isSecond], &rival = teams[!isSecond];
    if (!isLocalPlayer(ownerOf(*own))) return log::warning("The room's fight is between other players");
    controller.showFight({.teamLeft = own,
                          .teamRight = rival,
                          .fightResultCallBack = [this, ownId = ownerOf(*own), rivalId = ownerOf(*rival)](
                                                     FightOutcome result) { finish(result, ownId, rivalId); },
                          .isOnLine = true,
                          .seed = seed,
                          .mirrored = isSecond});
    // The link needs the scene that showFight opens. From here on ofOpenFight can find it for
    // relayed choices.
    controller.fsvl->object().add<RoomLink>();
    onFightStarted();
}

void FightProxy::finish(FightOutcome result, int ownId, int rivalId) {
    const bool hasWon = result == FightOutcome::Won;
    // Whatever is not a win, giving up included, names the rival as winner.
    sendFinish(hasWon ? ownId : rivalId);
    FightEnding::announce(hasWon, [this] {
        FightController::instance().back();
        leave();
    });
}

std::shared_ptr<TeamModel> FightProxy::readTeamModel(const JsonData& team) {
    const auto user = team["user"].GetType<UserVO>();
    const auto role = team["role"].GetType<UserRoleVO>();
    if (!user || !role) throw FormatError("A team of the room has no main character");

    auto side = std::make_shared<TeamModel>();
    // Numbers the fighters in the order they are added: with fightIndexStart 5 the main character
    // gets 5 and the heroes 6, 7 and so on. These ids name actor and target in useSkill, so both
    // clients must add fighters in the same order.
    auto addFighter = [&, fightIndex = team["fightIndexStart"].toInt()]() mutable -> FightRoleModel& {
        FightRoleModel& fighter = *side->fightRoles.emplace_back(std::make_shared<FightRoleModel>());
        fighter.isLeft = isLocalPlayer(user->uid);
        fighter.fightIndexId = static_cast<std::uint8_t>(fightIndex++);
        return fighter;
    };

    const EquipList equips = recordsOf<UserEquipVO>(team["equip"]);
    role->setEquips(equips);
    role->setSkills(recordsOf<UserSkillVO>(team["skill"]));
    keepOnlyDeliveredRunes(*role);
    FightRoleModel& character = addFighter();
    character.initRole(role, equips, false);
    character.headIcon = UserRoleVO::GetHeadIconStr(user->headIcon, role->sex, kSquarePortrait);

    for (const auto& hero : heroesOfKnownKinds(team["hero"])) {
        keepOnlyDeliveredRunes(*hero);
        addFighter().initHero(hero);
    }
    return side;
}

}  // namespace velmora
