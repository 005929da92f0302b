/*
 * Plays the opening show, a fight pushed through the socket and an online fight between two
 * players. The latter two log in to the local server first, and their waits on the socket use
 * kPatience, because those messages arrive in real time. For the online fight a rival without a
 * screen keeps a battle of its own, and the test steps both battles in turn. Each side sees itself
 * on the left, so the results are compared crosswise.
 */
#include <nlohmann/json.hpp>

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/record/OnlineOperations.h"
#include "battle/core/setup/ComputedFight.h"
#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/service/FightProxy.h"
#include "battle/scene/service/SpecialFight.h"
#include "driver/LocalFightService.h"
#include "foundation/text/Lan.h"
#include "net/UrlConfig.h"
#include "net/push/TcpClient1.h"
#include "platform/base/Encodings.h"
#include "platform/engine/graphics/Display.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageBox.h"
#include "social/chat/ChatController.h"
#include "support/Journey.h"
#include "support/SampleTables.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

/// Socket messages take real time, which the virtual clock does not wait for.
constexpr double kPatience = 20'000;

TEST_F(Journey, TheOpeningShowPlaysItsLinesSkillsAndTwirlOnce) {
    installSampleTables();
    FightController& controller = FightController::instance();
    // The health of the first fighter on the right, noted at each of the nine lines, shows between
    // which lines the skills strike.
    std::vector<double> knightsHp;
    int endings = 0;
    // The callback counts its calls, so that an ending told twice is noticed, and takes the show
    // down itself.
    SpecialFight::startSpecialFight([&] {
        ++endings;
        EXPECT_FALSE(Display::instance().twirl) << "The twirl outlasts the show";
        SpecialFight::destorySpeicalFight();
    });

    for (int line = 0; line < 9; ++line) {
        until("ShowLine");
        knightsHp.push_back(controller.fsvl->battle().rightRoles()[0]->frm->currentHp);
        EXPECT_FALSE(sees("btn_pause") || sees("btn_autoFight") || sees("btn_doubleSpeed"));
        tap(Vec2{500, 100});
    }
    // Health is the same at the first and the fifth line and then falls before each of the next
    // three, so blows land between the lines at the indexes 4, 5, 6 and 7.
    EXPECT_THAT(knightsHp[4], testing::AllOf(testing::Eq(knightsHp[0]), testing::Gt(knightsHp[5])));
    EXPECT_GT(knightsHp[5], knightsHp[6]);
    EXPECT_GT(knightsHp[6], knightsHp[7]);
    EXPECT_LT(controller.fsvl->battle().leftRoles()[0]->frm->hpPrecent(), 1);

    until([] { return Display::instance().twirl.has_value(); });
    until([&] { return endings > 0; });
    // Time goes on after the first ending, so that a second call of the callback would be counted
    // before the check.
    wait(2);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(controller.isFighting() || Display::instance().twirl);
}

class ServerFights : public VeteranJourney {
protected:
    // Boxes are closed until none is left, because one that the log-in brings up could lie over
    // the buttons the tests tap.
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        while (MessageBox::msgBox)
            MessageBox::msgBox->closeThis();
    }
    Battle& battle() { return controller.fsvl->battle(); }
    // Both the controller and its scene have to report the fight. battle() reads through the
    // scene, so it is called after this wait.
    void untilFighting() {
        until([&] { return controller.isFighting() && controller.fsvl->isFighting(); }, kPatience);
    }

    FightController& controller = FightController::instance();
};

TEST_F(ServerFights, APushedFightIsReportedUnlessItIsGivenUp) {
    json job = json::parse(LocalFightService::sampleJob());
    // The result goes to the local server, where the test can read the report.
    job["commitResultUrl"] = UrlConfig::SERVER_ROOT;
    // The job travels as text inside the push, so it is dumped once by itself and again as a part
    // of the message.
    const std::string push = json{{"from", -9}, {"id", 0}, {"c", job.dump()}}.dump();
    // The push comes through the socket, so the client needs its identity there before the server
    // sends one.
    until([] { return !TcpClient1::createClient().uuid().empty(); }, kPatience);

    server().push(push);
    untilFighting();
    tap("btn_pause");
    tap("btn_giveUp");
    EXPECT_FALSE(controller.isFighting());

    // The same push is sent again, and this time the fight is played to its end.
    server().push(push);
    untilFighting();
    until("btn_ok", kPatience);
    const bool leftWon = battle().leftWon();
    tap("btn_ok");
    untilIdle();
    EXPECT_FALSE(controller.isFighting());
    const auto reports = server().received("Arena.commitChallengeResult_outline");
    // Two fights were started and one report came, so the fight that was given up sent none. The
    // uids 11 and 12 belong to the left and the right player of the sample job.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].at("winner"), leftWon ? "11" : "12");
    EXPECT_EQ(checkRecord(fromBase64(reports[0].at("fightlog"))).mismatches, 0);
}

/// The other player: a socket and a battle of their own, and no screen.
class Rival {
public:
    explicit Rival(LocalServer& server) {
        WireClient wire(server);
        wire.logIn("rival");
        uid = wire.post("User.getUser")["data"]["uid"];
        // The listener is added before the connection is made, so that no early message is lost.
        // It holds this, which is why the destructor clears it.
        line_.onMessage.add([this](const JsonData& message) { hear(message); });
        line_.connect(UrlConfig::SOCKET_SERVER_ROOT, UrlConfig::SOCKET_PROT, uid);
        for (const int id : {104002, 104005, 104006})
            line_.sendData(JsonData::object({{"id", id}}));
    }
    // The socket sits on a scene object that the rival does not destroy, so a message arriving
    // later would otherwise call into a rival that is gone.
    ~Rival() { line_.onMessage.clear(); }

    // One step of the rival's battle, called over and over by the test: take in the operations
    // heard so far, advance, and send a pick when a fighter of its own is to act. It does nothing
    // until the battle has been set up.
    void play() {
        if (!battle) return;
        operations_.updateOp(*battle);
        battle->advance();
        RoleStateMachine* actor = battle->isOfferingSkills() ? battle->model.waitingfor() : nullptr;
        if (!actor || !actor->frm->isLeft) return;
        battle->closeChoice();
        // The pick is sent and not set on the battle here. The battle takes its operations through
        // updateOp from those that hear() has collected.
        line_.sendData(JsonData::object({{"id", 104009},
                                         {"from", actor->frm->fightIndexId},
                                         {"to", living(actor->getEnermys()).front()->frm->fightIndexId},
                                         {"skillId", actor->frm->firstNormalSkill()->id()},
                                         {"round", actor->frm->currentRound}}));
    }

    int uid = 0;
    bool hasJoined = false;
    std::optional<Battle> battle;

private:
    // The teams of 105010 have to be there before 105006 begins the battle, as the latter reads
    // them.
    void hear(const JsonData& message) {
        switch (message["id"].toInt()) {
            case 105002: hasJoined = true; break;
            case 105010: teams_ = message["info"]; break;
            case 104009: operations_.add(message); break;
            case 105006:
                // The rival's own team always goes to the left. With the uid 12 and a first team
                // of uid 11, isSecond is true, so teams_[1] becomes the left team and teams_[0]
                // the right, and the battle is marked as mirrored. The seed from the message is
                // used unchanged.
                const bool isSecond = teams_[0]["user"]["uid"].toInt() != uid;
                battle.emplace(BattleSetup{.teamLeft = FightProxy::readTeamModel(teams_[isSecond]),
                                           .teamRight = FightProxy::readTeamModel(teams_[!isSecond]),
                                           .seed = message["seed"].toInt(),
                                           .isOnLine = true,
                                           .mirrored = isSecond});
        }
    }

    TcpClient1& line_ = SceneObject::create("Rival").add<TcpClient1>();
    JsonData teams_;
    OnlineOperations operations_;
};

TEST_F(ServerFights, TwoPlayersInARoomTakeTurnsAndAgreeOnTheWinner) {
    Rival rival(server());
    until([&] { return rival.hasJoined; }, kPatience);
    // The message is handed to the proxy before the player has joined a room, and within the wait
    // no 104004 may reach the server in reply.
    FightProxy::instance().sc_progress(JsonData::object({{"id", 105002}}));
    wait(1);
    EXPECT_EQ(server().received("104004").size(), 0u);

    ChatController::instance().showChat();
    until("Chat");
    // A panel still sliding in is not hidden, as the room's fight would hide it: the fight begins once it is in place.
    wait(1);
    FightProxy::instance().joinRoom();
    untilFighting();
    untilGone("Chat");
    EXPECT_EQ(battle().leftRoles()[0]->frm->role()->uid, UserModel::instance().profile().uid);
    until([&] { return battle().model.waitingfor(); });
    // Nobody picks during this wait, neither the player nor the rival, so the round has to stay
    // the first: an online fight does not choose by itself.
    wait(10);
    EXPECT_EQ(battle().totalRound, 1);

    // until() calls this repeatedly, and each call moves the rival and lets the player pick if it
    // is their turn. The test on selectTarget keeps the player from picking again while a pick is
    // still being carried out.
    const auto takeTurns = [&] {
        rival.play();
        RoleStateMachine* actor = battle().isOfferingSkills() ? battle().model.waitingfor() : nullptr;
        if (actor && actor->frm->isLeft && !actor->frm->selectTarget) {
            // The skill is set before the target, because picking the target completes the choice.
            actor->frm->selectSkill = actor->frm->firstNormalSkill();
            controller.fsvl->pickTarget(*living(actor->getEnermys()).front());
        }
        return battle().phase() == Battle::Phase::Over && rival.battle->phase() == Battle::Phase::Over;
    };
    until(takeTurns, kPatience);
    // Each battle has its own player on the left, so exactly one of them may say that the left
    // side won. For the same reason the player's left team is compared with the rival's right one.
    EXPECT_NE(battle().leftWon(), rival.battle->leftWon());
    EXPECT_EQ(battle().model.teamLeft->myGotDamage, rival.battle->model.teamRight->myGotDamage);
    EXPECT_EQ(text("label_message"), lan(battle().leftWon() ? "UI_fight_scene_win" : "UI_fight_scene_lose"));
    const int winner = battle().leftWon() ? UserModel::instance().profile().uid : rival.uid;

    tap("btn_ok");
    // The server's list is read after 104003 has arrived; the winner in 104010 is a uid, not a
    // side.
    until([&] { return !server().received("104003").empty(); }, kPatience);
    EXPECT_EQ(server().received("104010").at(0).at("winner"), std::to_string(winner));
    EXPECT_FALSE(controller.isFighting());
}

}  // namespace
}  // namespace velmora
