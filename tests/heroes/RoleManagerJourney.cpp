/*
 * These tests follow the hiring of companions and the weights given to characters, from the tap or
 * model call through the server's reply to the lists in UserModel. Hiring is driven through its
 * screen, while weights are sent through the model directly. Successful replies must update the
 * characters, the bag and the listeners together; refused or unreadable ones must leave what the
 * player holds as it was. The points frame and its cell are opened by hand, because the
 * controller's calls for them show nothing.
 */
#include "heroes/RoleManagerController.h"
#include "heroes/RoleManagerModel.h"
#include "heroes/RoleManagerRender.h"
#include "heroes/RoleManagerVL.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "player/UserModel.h"
#include "screen/Screens.h"
#include "support/HostRecorder.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RoleManagerJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        // This callback is assigned, unlike userChange, which listeners are added to. A test that
        // assigned its own would stop the count kept here.
        RoleManagerController::instance().EventHideEmploy = [this] { ++hiringScreensClosed; };
    }

    // Stops right after the tap, because what follows differs: the first hire closes the screen, a
    // later one asks a question and a refused one shows a message. Each caller waits for its own
    // outcome.
    void hire() {
        RoleManagerController::instance().InitEmployView();
        untilIdle();
        tap("btn_employ");
    }

    const RoleList& characters() { return UserModel::instance().userRoles; }
    // Weights come in the order of the characters, so a place here matches the same place in
    // characters().
    std::vector<int> weights() {
        std::vector<int> held;
        for (const auto& role : characters())
            held.push_back(role->weight);
        return held;
    }

    int hiringScreensClosed = 0;
};

TEST_F(RoleManagerJourney, ACompanionIsHiredAtOnceAndTheNextOneAfterAQuestion) {
    // The recorder has to be in place before the hire, or the event sent to the host would be
    // missed.
    const HostRecorder host;
    int roleChanges = 0;
    UserModel::instance().userChange.add([&](UserChangeType type) { roleChanges += type == UserChangeType::roles; });
    const std::size_t pieces = UserModel::instance().userEquips.size();

    hire();
    untilGone("RoleEmploy");
    const auto hired = server().received("EmployRole.employOneRole");
    ASSERT_EQ(hired.size(), 1u);
    EXPECT_EQ(hired.at(0).at("randomId"), "0");
    EXPECT_EQ(hired.at(0).at("name"), "Edric");
    ASSERT_EQ(characters().size(), 2u);
    EXPECT_EQ(characters().at(1)->name, "Edric");
    // The player's own character keeps the first place and the companion is added after it.
    EXPECT_EQ(characters().at(0)->name, UserModel::instance().profile().name);
    EXPECT_TRUE(characters().at(1)->getEquip(characters().at(1)->equipWeapon)) << "it holds its own staff";
    EXPECT_GT(UserModel::instance().userEquips.size(), pieces);
    // One hire brings both a character and its pieces, yet listeners hear of the roles once.
    EXPECT_EQ(roleChanges, 1);
    EXPECT_EQ(hiringScreensClosed, 1);
    EXPECT_THAT(host.callsOf("trackRichEvent"), testing::Contains(ElementsAre("af_ppe", HasSubstr(R"("ppe":"40")"))));

    hire();
    EXPECT_THAT(text("MessageBox1/label_message"), HasSubstr("Hire Edric?"));
    // Cancelling sends nothing, so the count of requests stays at 1, and it leaves the hiring
    // screen open. That is why the next try taps btn_employ directly instead of calling hire()
    // again.
    tap("\"Cancel\"");
    EXPECT_EQ(posted("EmployRole.employOneRole"), 1u);
    EXPECT_TRUE(sees("RoleEmploy"));
    tap("btn_employ");
    tap("\"OK\"");
    untilGone("RoleEmploy");
    EXPECT_EQ(characters().size(), 3u);
    EXPECT_EQ(host.callsOf("trackRichEvent").size(), 1u) << "only the first hire is told";
}

TEST_F(RoleManagerJourney, NothingOpensTheScreensYetAndAPointsCellShowsTheBaseWithWhatIsAdded) {
    RoleManagerController::instance().ShowEmploy();
    RoleManagerController::instance().ShowRoleManager();
    step(2);
    EXPECT_FALSE(sees("RoleEmploy"));
    EXPECT_FALSE(sees("RoleManager"));

    // The frame and its cell, as a screen that offered them would show them.
    RoleManagerVL& frame = openScreen<RoleManagerVL>("RoleEmploy/RoleManager");
    // The reset button depends on the points remaining: hidden at 0, shown at 4.
    frame.setRemain(0);
    EXPECT_EQ(text("label_remain"), "0");
    EXPECT_FALSE(sees("btn_reset"));
    frame.setRemain(4);
    EXPECT_TRUE(sees("btn_reset"));

    const auto character = characters().at(0);
    // The cell shows the base, then the base with everything added. With a weight of 2 that is 10
    // and 12; three more points make it 10 and 15, and GetPoint gives 2 + 3 = 5. Only points added
    // in the cell can be taken back, so btn_reduce stays off until setAddPoint.
    character->weight = 2;
    auto& cell = frame.addCopyOf("render").getOrAdd<RoleManagerRender>();
    cell.init();
    cell.installData(ListItem::of(character), nullptr, false);
    EXPECT_EQ(cell.label("label_point").text(), "10[00ff00]/12[-]");
    EXPECT_FALSE(cell.button("btn_reduce").isInteractable());
    cell.setAddPoint(3);
    EXPECT_EQ(cell.label("label_point").text(), "10[00ff00]/15[-]");
    EXPECT_TRUE(cell.button("btn_reduce").isInteractable());
    EXPECT_EQ(cell.GetPoint(), 5);
    // The character is the model's own and not a copy, so the weight set above is put back.
    character->weight = 0;
}

TEST_F(RoleManagerJourney, ARefusalChangesNothing) {
    server().refuse("EmployRole.employOneRole", 1, "Nobody is looking for work.");
    hire();
    tap("\"Close\"");
    EXPECT_EQ(characters().size(), 1u);
    EXPECT_TRUE(sees("RoleEmploy"));
    // Dismissing the refusal does not count as closing the hiring screen; leaving by btn_return
    // does.
    EXPECT_EQ(hiringScreensClosed, 0);
    tap("btn_return");
    EXPECT_EQ(hiringScreensClosed, 1);

    server().refuse("SetPoint.setPoints", 1, "Not now.");
    RoleManagerModel::instance().SetPoints({{characters().at(0)->id, 1}});
    tap("\"Close\"");
    // The weight of 1 was refused and is not held, so weights must not be written before the
    // server agrees.
    EXPECT_EQ(weights(), (std::vector{0}));
}

TEST_F(RoleManagerJourney, TheModelSendsWeightsInTheirOrderAndPassesOverStrangers) {
    RoleManagerModel& model = RoleManagerModel::instance();
    // The sum starts at -1 so that a total of 0 proves the callback ran.
    int changes = 0, sum = -1;
    model.OnWeightChange.add([&] { ++changes; });
    const int mine = characters().at(0)->id, stranger = mine + 1000;
    // The reply's data is an empty object, so the 3 found afterwards can only come from what was
    // sent, not from the answer.
    server().replace("SetPoint.setPoints",
                     fmt::format(R"({{"code":11,"message":"","currentTime":{},"data":{{}}}})", server().time()));
    // The stranger, an id no character has, stands first. Ids and weights travel as two lists
    // matched by place, so an entry dropped from one alone would shift the pairs. On return the
    // unknown id is passed over and mine still gets 3, with one change announced for the whole
    // call.
    model.SetPoints({{stranger, 0}, {mine, 3}});
    untilIdle();
    EXPECT_EQ(server().received("SetPoint.setPoints").at(0).at("roles"), fmt::format("{},{}", stranger, mine));
    EXPECT_EQ(server().received("SetPoint.setPoints").at(0).at("weights"), "0,3");
    EXPECT_EQ(weights(), (std::vector{3}));
    EXPECT_EQ(changes, 1);

    model.ResetAllWeight([&](int total) { sum = total; });
    untilIdle();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(weights(), (std::vector{0}));
}

TEST_F(RoleManagerJourney, AHireReplyThatDoesNotReadLeavesTheCharactersAndTheBag) {
    // Entries that were no character crashed the client, and a reply without either list emptied the store's.
    const std::string roles = server().saved("roles"), equips = server().saved("equips");
    // Takes off the outer brackets of the saved array, so that its entries can be placed after the
    // bad ones in the first reply.
    const std::string listed = roles.substr(1, roles.size() - 2);
    const std::size_t held = characters().size(), pieces = UserModel::instance().userEquips.size();
    // In turn: bad entries mixed with good ones, no roles, no equips, and roles with nothing
    // readable in them.
    const struct {
        std::string data;
        std::string_view logged;
    } replies[] = {
        {fmt::format(R"({{"roles":[null,7,"x",{}],"equips":{}}})", listed, equips), "entries do not read"},
        {fmt::format(R"({{"equips":{}}})", equips), "The reply holds no list"},
        {fmt::format(R"({{"roles":{}}})", roles), "The reply holds no list"},
        {fmt::format(R"({{"roles":[null],"equips":{}}})", equips), "entries do not read"},
    };
    // The replies run in one session and are compared with counts taken before the first, so a
    // loss in an early round would show in the later ones too.
    for (const auto& [data, logged] : replies) {
        SCOPED_TRACE(data);
        server().replace(
            "EmployRole.employOneRole",
            fmt::format(R"({{"code":11,"message":"","currentTime":{},"data":{}}})", server().time(), data));
        // Calling the model directly leaves out the screen and its question.
        RoleManagerModel::instance().EmployRole(0, "Edric");
        untilIdle();
        if (!logged.empty()) expectLogged(logged);
        EXPECT_EQ(characters().size(), held);
        // The count alone would miss a null standing in for a real character.
        EXPECT_TRUE(std::ranges::none_of(characters(), [](const auto& role) { return role == nullptr; }));
        EXPECT_EQ(UserModel::instance().userEquips.size(), pieces);
    }
}

}  // namespace
}  // namespace velmora
