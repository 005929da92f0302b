/*
 * Spins a prize wheel, sells one or ten draws, and fills the tabs for the score awards, the rank
 * awards and the ranking. Init parses the activity's table row into `jd`, which holds the rules,
 * while entry() gives the player's own state from the model; the panels are drawn from these two.
 * The reply to a single draw sets Start and at once Prepared; onUpdate then turns the wheel for
 * the least time, End eases it onto `_endAngle`, and None comes with the awards. Ten draws skip
 * the wheel and show their awards on the reply.
 */
#include "activities/wheel/LuckyWheelView.h"

#include <cmath>

#include "activities/LuckyWheelModel.h"
#include "activities/draws/DrawAwards.h"
#include "activities/wheel/LuckyWheelController.h"
#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "foundation/util/RandomUtil.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

constexpr int kTenSpins = 10;
constexpr float kTurn = 360, kTwoTurns = 720;
// The easing closes the gap at twice its size a second: with frames of 0.05 s, a tenth of what is
// left each time. Such an approach only creeps towards its end, so a gap of one degree counts as
// rest.
constexpr float kEaseRate = 2, kRestTolerance = 1;
constexpr float kAwardScale = 0.8f;
constexpr int kAwardDepth = 2;

LuckyWheelModel& model() {
    return LuckyWheelModel::instance();
}

int ticketsHeld() {
    return UserModel::instance().GetItemsCount(LuckyWheelModel::kTicketItem);
}

/// Rows of a panel's grid are made afresh on each visit.
void clearRows(SceneObject& grid) {
    for (SceneObject* row : grid.children()) {
        row->setActive(false);
        row->setParent(nullptr);
        row->destroy();
    }
}

void fillAwards(SceneObject& row, const JsonData& awards) {
    SceneObject& places = findNamed(row, "AwardsPos");
    for (int k = 0; k < awards.Count() && k < places.childCount(); ++k) {
        const JsonData award = awards[k];
        ItemRender& icon = ItemRender::CreateWithDepth(places.childAt(k), kAwardDepth, drawAwards::goodsOf(award));
        drawAwards::show(icon, award);
        icon.SetLabel(award["count"].toText());
        icon.object().setLocalScale({kAwardScale, kAwardScale, 1});
    }
}

}  // namespace

VELMORA_COMPONENT(LuckyWheelView);

// Taking off a whole turn first makes the result zero or negative for a rotation in [0, 360): 90
// gives fmod(-270, 360) = -270, the same position reached clockwise. A rotation above 360 would
// come out positive, so the caller folds it first.
float LuckyWheelView::clockwiseAngle(float rotation) {
    return std::fmod(rotation - kTurn, kTurn);
}

float LuckyWheelView::GetCurClockwiseAngle() const {
    // fmod keeps the sign of its first operand, so a z of -30 stays -30 and is lifted to 330, from
    // which clockwiseAngle makes -30.
    float z = std::fmod(object("Wheel_root").localRotation().z, kTurn);
    if (z < 0) z += kTurn;
    return clockwiseAngle(z);
}

// The sign of `angle` is dropped: 342 gives -720 - 342 = -1062. As the result is -720 or lower and
// the easing begins above -360, more than one whole turn is left for slowing down.
void LuckyWheelView::setEndAngle(float angle) {
    _endAngle = -kTwoTurns - std::fmod(std::fabs(angle), kTurn);
}

// The buttons follow the state here, so a change made past this method would leave them out of
// step. They stay disabled until the wheel is back at None.
void LuckyWheelView::setCurState(State state) {
    _state = state;
    const bool atRest = state == State::None;
    button("Panel_Wheel/btn_one").setEnabled(atRest);
    button("Panel_Wheel/btn_ten").setEnabled(atRest);
}

JsonData LuckyWheelView::entry() const {
    return model().activityJD;
}

void LuckyWheelView::Init() {
    wayOut("btn_return", &LuckyWheelView::OnReturn);
    // The row has to be read first: the description, the end time, InitWheelAwards and UpdateInfo
    // below all take their values from `jd`.
    ca = tables().cfgActivityDict.at(LuckyWheelModel::kActivityId);
    jd = JsonMapper::ToObject(ca->data());

    caption("btn_return").setText(lan("UI_common_btn_0"));
    caption("Panel_Wheel/btn_one").setText(lan("UI_luckyTurn_buyOne"));
    caption("Panel_Wheel/btn_ten").setText(lan("UI_luckyTurn_buyTen"));
    label("Panel_Wheel/Label_title").setText(lan("UI_luckyTurn"));
    label("Panel_Wheel/Label_got").setText(lan("UI_luckyTurn_gotAwards"));
    label("Panel_Wheel/Label_desc").setText(jd["desc"].toText());
    const std::pair<const char*, const char*> tabs[] = {{"toggle_wheel", "UI_luckyTurn_wheel"},
                                                        {"toggle_jifen", "UI_luckyTurn_score"},
                                                        {"toggle_rank", "UI_label_award"},
                                                        {"toggle_list", "UI_luckyTurn_rank"}};
    for (const auto& [toggle, key] : tabs)
        label(fmt::format("ToggleRoot/{}/Label", toggle)).setText(fmt::format("[b]{}[-]", lan(key)));

    onClick("Panel_Wheel/btn_one", &LuckyWheelView::OnStartClickOne);
    onClick("Panel_Wheel/btn_ten", &LuckyWheelView::OnStartClickTen);
    // Once the drawing is over, the buttons only say so.
    if (jd["rankstart"].toInt() < TimeFormatUtil::serverTime()) {
        for (const char* spin : {"Panel_Wheel/btn_one", "Panel_Wheel/btn_ten"})
            onClick(spin, [] { MessageText::AddMessageText(lan("UI_luckyTurn_end")); });
    }

    InitWheelAwards();
    // The old listeners go before the new one is added, so that one choice of a tab runs one
    // refresh.
    const auto onTab = [this](const char* name, auto refresh) {
        Toggle& tab = toggle(fmt::format("ToggleRoot/{}", name));
        tab.onChange.clear();
        tab.whenChosen(bind(this, refresh));
    };
    onTab("toggle_wheel", [this] {
        chooseTab("Panel_Wheel");
        InitWheelAwards();
        UpdateInfo();
    });
    onTab("toggle_jifen", [this] {
        chooseTab("Panel_common");
        UpdateJifenPanel();
    });
    onTab("toggle_rank", [this] {
        chooseTab("Panel_common");
        UpdateRankPanel();
    });
    onTab("toggle_list", [this] {
        chooseTab("Panel_list");
        UpdateRankList();
    });
    UpdateInfo();
}

void LuckyWheelView::onStart() {
    setCurState(State::None);
}

// Four tabs share three panels: the score levels and the rank awards both use Panel_common, so
// each of them rebuilds its grid when chosen.
void LuckyWheelView::chooseTab(const char* panel) {
    for (const char* each : {"Panel_Wheel", "Panel_common", "Panel_list"})
        show(each, std::string_view(each) == panel);
}

// Child k of the wheel shows prize k, and `awardsArray` lists the stops in the same order.
// Reordering one alone would bring the wheel to rest on the wrong prize.
void LuckyWheelView::InitWheelAwards() {
    const JsonData prizes = jd["award"];
    SceneObject& wheel = object("Wheel_root");
    for (int slot = 0; slot < wheel.childCount() && slot < prizes.Count(); ++slot) {
        ItemRender& icon = wheel.childAt(slot).require<ItemRender>();
        drawAwards::show(icon, prizes[slot]);
    }
}

void LuckyWheelView::UpdateInfo() {
    label("label_rmb").setText(std::to_string(UserModel::instance().profile().rmb));
    // Only the shown score is capped: with 1,200 points and a maxscore of 1,000 the label says
    // 1,000, while UpdateJifenPanel compares the full 1,200.
    const int score = std::min(entry()["score"].toInt(), jd["maxscore"].toInt());
    label("Label_score").setText(fmt::format("{}[FDE100]{}", lan("UI_guild_myJifen"), score));
    const JsonData receive = entry()["receive"];
    show("Panel_Wheel/label_got_empty", receive.Count() == 0);
    if (receive.Count() == 0) return;
    SceneObject& grid = object("GotAwards").childAt(0);
    int k = 0;
    for (const auto& [name, award] : receive.members()) {
        // More kinds than places: the last ones wait until there is room.
        if (k >= grid.childCount()) break;
        SceneObject& place = grid.childAt(k++);
        place.setActive(true);
        ItemRender& icon = place.require<ItemRender>();
        drawAwards::show(icon, award);
        icon.SetLabel(award["count"].toText());
    }
    grid.require<Grid>().reposition();
}

void LuckyWheelView::onUpdate() {
    // At None no time is added up, so `_time` keeps the 0 that confirmDraw set until the reply
    // starts the spin.
    if (_state == State::None) return;
    const float delta = Time::delta();
    _time += delta;
    SceneObject& wheel = object("Wheel_root");
    // The face with its spokes lies under the prizes and turns with them.
    const auto turn = [&wheel, &face = object("wheel_face")](Vec3 rotation) {
        wheel.setLocalRotation(rotation);
        face.setLocalRotation(rotation);
    };
    if (_state == State::End) {
        // The share is capped at 1, so that a long frame lands on the end angle instead of passing
        // it: 0.6 s would give 1.2.
        _tmpAngle += (_endAngle - _tmpAngle) * std::min(kEaseRate * delta, 1.0f);
        turn({0, 0, _tmpAngle});
        if (std::fabs(_tmpAngle - _endAngle) > kRestTolerance) return;
        setCurState(State::None);
        showDrawnAwards();
        UpdateInfo();
        return;
    }
    _factor = std::min(_time / AcceleateTime, 1.0f);
    Vec3 rotation = wheel.localRotation();
    // A falling z is a clockwise turn. At full speed a frame of 0.02 s takes off 60 degrees, so 40
    // becomes -20, which is then lifted to 340.
    rotation.z = std::fmod(rotation.z - delta * _factor * float(velocity), kTurn);
    if (rotation.z < 0) rotation.z += kTurn;
    turn(rotation);
    // Only Prepared may go on to End, since it means that the end angle is set. The easing starts
    // from the angle at which the wheel now stands, so that it does not jump.
    if (_state == State::Prepared && _time > _minTime) {
        _tmpAngle = GetCurClockwiseAngle();
        setCurState(State::End);
    }
}

void LuckyWheelView::showDrawnAwards() {
    if (model().jd1.isAbsent()) return;
    const GoodsList goods = LuckyWheelModel::obtainedAwards(model().jd1, model().awardsJD);
    if (!goods.empty()) GetSomethingView::showAwards(goods);
}

// Index 2 stops at 270, give or take the small random offset; without one, setEndAngle makes that
// -990. The index comes from the model and is checked before it reads the array.
void LuckyWheelView::OnStopClick() {
    const int index = model().index;
    const bool isOnTheWheel = index >= 0 && index < int(awardsArray.size());
    setEndAngle(isOnTheWheel ? awardsArray[std::size_t(index)] + float(RandomUtil::rand(20) - 10) : 0);
    setCurState(State::Prepared);
}

void LuckyWheelView::OnRandomClick() {
    setEndAngle(RandomUtil::rand() * kTurn);
    setCurState(State::Prepared);
}

void LuckyWheelView::confirmDraw(int spins, int, std::string text) {
    const Callback draw = bind(this, [this, spins] {
        // Left over from the last spin, `_time` would already be past `_minTime`, and the wheel
        // would begin to slow down without having gathered speed.
        if (spins == 1) _time = 0;
        model().doLuckTurnLottery(spins, LuckyWheelModel::kActivityId, bind(this, [this, spins] {
                                      if (spins == 1) {
                                          setCurState(State::Start);
                                          return OnStopClick();
                                      }
                                      showDrawnAwards();
                                      UpdateInfo();
                                  }));
    });
    MessageBox::showMessage(std::move(text), MessageBox::kOk, draw, MessageBox::kCancel);
}

void LuckyWheelView::OnStartClickOne() {
    const int held = ticketsHeld();
    confirmDraw(
        1, 0,
        held == 0 ? lan("UI_luckyTurn_DoLottery", jd["price"][0]["cost"].toText()) : lan("UI_TreasureHuntFixOne", 1));
}

void LuckyWheelView::OnStartClickTen() {
    const int held = ticketsHeld();
    std::string text;
    if (held == 0) {
        text = lan("UI_luckyTurn_DoLottery", jd["price"][1]["cost"].toText());
    } else if (held < kTenSpins) {
        // With 4 tickets and a volumecost of "x_20", the second part gives 20, and the text names
        // 6 * 20 = 120 for the missing draws. A second part that is absent or no number counts as
        // 0.
        const auto parts = text::split(jd["volumecost"].toText(), '_');
        const int each = parts.size() > 1 ? tryParseInt(parts[1]).value_or(0) : 0;
        text = lan("UI_TreasureHuntFixTen", held, (kTenSpins - held) * each);
    } else {
        text = lan("UI_TreasureHuntFixOne", kTenSpins);
    }
    confirmDraw(kTenSpins, 0, std::move(text));
}

// Rebuilds the whole list, also as the answer to a claim. With 250 points and "100" in `got`,
// level 100 is marked as got, 200 can be claimed, and 300 shows a button that cannot be pressed.
void LuckyWheelView::UpdateJifenPanel() {
    hide("Panel_common/Sprite_bottom");
    const auto got = text::split(entry()["got"].toText(), ',');
    SceneObject& grid = object("Panel_common/Grid");
    clearRows(grid);
    const int score = entry()["score"].toInt();
    const JsonData levels = jd["scoreaward"];
    for (int index = 0; index < levels.Count(); ++index) {
        const JsonData level = levels[index];
        SceneObject& row = object("Panel_common/render").clone(&grid);
        row.setActive(true);
        const std::string levelScore = level["score"].toText();
        findNamed(row, "Label_index").require<Label>().setText(levelScore);
        findNamed(row, "Label_num").require<Label>().setText(levelScore);
        findNamed(row, "Label_desc").require<Label>().setText(lan("UI_guild_personalJifen"));
        fillAwards(row, level["awards"]);
        SceneObject& claim = findNamed(row, "btn_get");
        findNamed(claim, "Label").require<Label>().setText(lan("UI_task_btn_1"));
        Button& button = claim.require<Button>();
        button.onClick.clear();
        // Each refresh destroys the rows, so the row is held by a Ref and checked at the click.
        // The level is read back from Label_index, which therefore has to hold the plain number.
        button.onClick.add(bind(this, [this, ref = Ref<SceneObject>(&row)] {
            if (!ref) return;
            const int claimed = parseInt(findNamed(*ref, "Label_index").require<Label>().text());
            model().getLuckTurnScoreAward(claimed, LuckyWheelModel::kActivityId,
                                          bind(this, &LuckyWheelView::UpdateJifenPanel));
        }));
        const bool isReached = score >= level["score"].toInt();
        button.setInteractable(isReached);
        // Levels are matched as text, so a part of `got` has to be spelled exactly like the
        // level's score.
        const bool isClaimed = std::ranges::find(got, levelScore) != got.end();
        claim.setActive(!isClaimed);
        SceneObject& done = findNamed(row, "Label_got");
        done.setActive(isClaimed);
        if (isClaimed) done.require<Label>().setText(fmt::format("[b]{}", lan("UI_got")));
    }
    grid.require<Grid>().reposition();
    scrollView("Panel_common/Scroll View").resetPosition();
}

void LuckyWheelView::UpdateRankPanel() {
    show("Panel_common/Sprite_bottom");
    const int rank = entry()["rank"].toInt();
    drawAwards::showOwnRank(label("Panel_common/Sprite_bottom/Label_myRank"), rank);
    SceneObject& grid = object("Panel_common/Grid");
    clearRows(grid);
    // One claim for every row: the award of the player's band, or of the rest beyond the ranks.
    auto claimType = std::make_shared<int>(0);
    const bool isOver = jd["rankstart"].toInt() < TimeFormatUtil::serverTime();
    const bool isClaimed = entry()["gotrank"].toInt() == 1;
    const JsonData bands = jd["rankaward"];
    for (int index = 0; index < bands.Count(); ++index) {
        const JsonData band = bands[index];
        SceneObject& row = object("Panel_common/render").clone(&grid);
        row.setActive(true);
        findNamed(row, "Label_index").require<Label>().setText("");
        findNamed(row, "Label_desc").require<Label>().setText(lan("UI_jjc_rank"));
        fillAwards(row, band["awards"]);
        SceneObject& claim = findNamed(row, "btn_get");
        SceneObject& done = findNamed(row, "Label_got");
        findNamed(claim, "Label").require<Label>().setText(lan("UI_task_btn_1"));
        Button& button = claim.require<Button>();
        button.setInteractable(true);
        button.onClick.clear();
        // The number is shared and read at the click, when the loop is over. Captured by value, a
        // row made before the player's band was found would send 0.
        button.onClick.add(bind(this, [this, claimType] {
            model().getLuckTurnRankAward(*claimType, LuckyWheelModel::kActivityId,
                                         bind(this, &LuckyWheelView::UpdateRankPanel));
        }));

        const std::string rankneed = band["rankneed"].toText();
        const drawAwards::Band places = drawAwards::bandOf(rankneed);
        bool hasClaim = false;
        // Rank 0 fits neither case and gets no button. With rank 7, a band that holds 4 to 10 and
        // has the index 3 sets `*claimType` to 3.
        if (rank > drawAwards::kLastRanked) {
            hasClaim = true;
            *claimType = drawAwards::kBeyondTheRanks;
        } else if (rank > 0 && places.holds(rank)) {
            hasClaim = true;
            *claimType = band["index"].toInt();
        }
        claim.setActive(hasClaim && !isClaimed);
        done.setActive(hasClaim && isClaimed);
        if (hasClaim && isClaimed) done.require<Label>().setText(fmt::format("[b]{}", lan("UI_got")));
        // This has to follow the line that may show the button: until the drawing is over, even a
        // rank within the band cannot be claimed.
        if (!isOver) claim.setActive(false);
        findNamed(row, "Label_num").require<Label>().setText(drawAwards::bandText(rankneed));
    }
    grid.require<Grid>().reposition();
    scrollView("Panel_common/Scroll View").resetPosition();
}

void LuckyWheelView::UpdateRankList() {
    label("Panel_list/Label_rank").setText(lan("UI_jjc_rank"));
    label("Panel_list/Label_icon").setText(lan("UI_head_0"));
    label("Panel_list/Label_name").setText(lan("UI_group_112"));
    label("Panel_list/Label_score").setText(lan("UI_label_honor"));
    show("Panel_list/Sprite_bottom");
    drawAwards::showOwnRank(label("Panel_list/Sprite_bottom/Label_myRank"), entry()["rank"].toInt());
    std::vector<JsonData> rows;
    for (const JsonData& row : entry()["ranklist"].elements())
        rows.push_back(row);
    component<UIList>("Panel_list/Scroll View").show(std::move(rows));
}

void LuckyWheelView::OnReturn() {
    LuckyWheelController::instance().HideView();
    MainPageController::instance().showMainPage(true);
}

}  // namespace velmora
