/*
 * Checks what a commission pays on hand-made pieces, then plays one commission on the screen from
 * an empty slot to its award. One button in the row carries out each step, sending out, finishing
 * for diamonds and claiming, and its sprite tells which step comes next. The test reads that
 * sprite after each reply to see that the row has moved on.
 */
#include "activities/WeiTuoTaskModel.h"
#include "activities/weituo/WeiTuoTaskView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "player/UserModel.h"
#include "support/InstallTable.h"
#include "support/Journey.h"
#include "support/ModelJourney.h"

namespace velmora {
namespace {

using CommissionPayout = ModelJourney;

TEST_F(CommissionPayout, EmptySlotsCountInTheAveragesAndTheScoresFit) {
    installTable("config_equip", R"([{"id": 10, "type": 7}, {"id": 11, "type": 5}, {"id": 12, "type": 5}])");
    config_weituo_task row;
    // Each part is a score and an equipment id. "bad" has no such pair and is passed over. The
    // score 20 is given twice, so 13 takes the place of 12, and the third piece below fits
    // nothing.
    row.score_equips = "50_10;30_11;20_12;bad;20_13";
    row.base_coin = 10, row.base_score = 100;
    EquipList pieces;
    // id is what weiTuoPayout is given, as text; kind is the config_equip row that the scores
    // name.
    const auto give = [&](int id, int kind, int level, int evolve, int star) {
        auto piece = std::make_shared<UserEquipVO>();
        piece->id = id, piece->equipType = kind, piece->level = level, piece->evolveLevel = evolve, piece->star = star;
        pieces.push_back(piece);
    };
    give(1, 10, 5, 1, 2);
    give(2, 11, 1, 0, 0);
    give(3, 12, 1, 0, 0);
    // The payout finds its pieces by id among those of the main role, so they must be set before
    // it is asked.
    UserModel::instance().mainRole().setEquips(pieces);

    // One piece of level 5, one advance and two stars: a growth of 55 and a fit of 50.
    EXPECT_EQ(weiTuoPayout(row, {"1"}).money, 2325);
    EXPECT_EQ(weiTuoPayout(row, {"1", "0"}).fit, 25) << "an empty slot counts";
    // The fit is the mean of 50 and 30, and worst is the lower of the two.
    const WeiTuoPayout two = weiTuoPayout(row, {"1", "2"});
    EXPECT_EQ(two.fit, 40);
    EXPECT_EQ(two.worst, 30);
    EXPECT_EQ(weiTuoPayout(row, {"3"}).fit, 0) << "a score given again replaces the pieces that earned it before";
    // Without any fit this is 10 x (100 + 1), for a growth of 1. The first piece's 2325 is 10 x
    // (100 + 55) x 1.5, where its fit of 50 adds half.
    EXPECT_EQ(weiTuoPayout(row, {"3"}).money, 1010);
}

class Commissions : public VeteranJourney {
protected:
    void confirm() {
        until("MessageBox1");
        tap("MessageBox1/btn_ok");
        untilIdle();
    }
    // The first commission of the list; its button, slots and clock are found by paths below it.
    const std::string row = "WeiTuoTask/render[0]";
};

TEST_F(Commissions, APieceGoesOutTheClockRunsAndDiamondsBringItBack) {
    logIn();
    tap("btn_fight");
    until("btn_weituo");
    tap("btn_weituo");
    until(row);
    untilIdle();
    EXPECT_EQ(find(row + "/btn_do").require<Sprite>().spriteName(), "tijiaofangan");
    tap(row + "/btn_do");
    until("\"" + lan("UI_put_equip") + "\"");
    tap("MessageBox1/btn_ok");
    EXPECT_EQ(posted("UserWeiTuoTask.startOneTask"), 0u) << "nothing goes out without a piece";

    tap(row + "/items/slot");
    until("SelectEquips");
    tap("grid_change_equip/render[0]");
    tap("SelectEquips/btn_select");
    untilIdle();
    EXPECT_FALSE(sees(row + "/items/slot[0]/not_enough")) << "the slot shows its piece";
    tap(row + "/btn_do");
    untilIdle();
    const auto sent = server().received("UserWeiTuoTask.startOneTask").at(0);
    EXPECT_EQ(sent.at("taskId"), "1");
    // Slots left empty are sent as 0, so a list with one piece in it ends in ",0".
    EXPECT_TRUE(sent.at("equips").ends_with(",0")) << sent.at("equips");
    EXPECT_EQ(find(row + "/btn_do").require<Sprite>().spriteName(), "lijiwancheng");

    // A fifteen-minute commission, five minutes on.
    skip(300);
    // Fifteen minutes less 300 seconds leaves ten. The step lets the label count on a little, and
    // ":09:5" accepts anything from 09:50 to 09:59.
    step(45);
    EXPECT_NE(text(row + "/label_key").find(":09:5"), std::string::npos) << text(row + "/label_key");
    const int diamonds = UserModel::instance().profile().rmb;
    tap(row + "/btn_do");
    confirm();
    EXPECT_EQ(posted("UserWeiTuoTask.finishWithRMB"), 1u);
    EXPECT_LT(UserModel::instance().profile().rmb, diamonds);
    EXPECT_EQ(find(row + "/btn_do").require<Sprite>().spriteName(), "lingqujiangli");

    tap(row + "/btn_do");
    untilIdle();
    until("GetSomething/btn_ok");
    tap("GetSomething/btn_ok");
    untilIdle();
    EXPECT_EQ(posted("UserWeiTuoTask.getTaskAward"), 1u);
    // After the claim the row is back where it began, ready to be sent out again.
    EXPECT_EQ(find(row + "/btn_do").require<Sprite>().spriteName(), "tijiaofangan");
    tap("btn_return");
    untilIdle();
    EXPECT_TRUE(sees("btn_weituo")) << "the way back leads to the map";
}

}  // namespace
}  // namespace velmora
