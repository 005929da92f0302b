/*
 * Lists stored fights and replays the chosen one. A record is either an arena object that names
 * its log in "fightlog", or a plain text that is itself the log's name; the form decides how a row
 * reads and which screen returns after the replay. Init has the usable records collected in shown_
 * and drawn in the same order, so a row's place is also its index there. The chosen record is put
 * in the model's selectedRecord, from which both the profile and the replay button work.
 */
#include "pvp/arena/BattleAreaRecords.h"

#include <fmt/format.h>

#include "battle/scene/FightController.h"
#include "campaign/DungeonController.h"
#include "campaign/DungeonMainController.h"
#include "common/HeadPortrait.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/CampaignRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "platform/base/Encodings.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "player/records/UserRoleVO.h"
#include "pvp/arena/BattleAreaControl.h"
#include "pvp/arena/BattleAreaModel.h"
#include "screen/ResUtil.h"
#include "screen/list/MostRows.h"

namespace velmora {
namespace {

// A full log name splits at '_' into eight fields. For an arena fight the code reads the two uids
// from 2 and 3, the outcome from 5 and the heads from 6 and 7, counted from 0.
constexpr std::size_t kArenaFields = 8;
constexpr int kSquarePortrait = 2;

bool isArenaRecord(const JsonData& record) {
    return record.Contains("msg");
}

std::string logNameOf(const JsonData& record) {
    return record.Contains("fightlog") ? record["fightlog"].toText() : record.toText();
}

std::string white(const std::string& name) {
    return "[ffffff]" + name + "[-]";
}

}  // namespace

// Builds the row in steps, from the plainest text to the most exact, and returns as soon as the
// record holds no more. A short record therefore still gets a readable row.
BattleAreaRecords::Row BattleAreaRecords::rowOf(const JsonData& record, int ownUid) {
    Row row;
    if (isArenaRecord(record)) {
        const auto fields = text::split(record["fightlog"].toText(), '_');
        const std::string name = record["name"].toText();
        row.text = white(name) + "\n" + record["msg"].toText();
        // A log name of another length leaves the name and the server's message, without head or
        // result.
        if (fields.size() != kArenaFields) return row;
        // A uid that does not parse equals no number, so the player then counts as the one
        // attacked.
        const bool attacked = tryParseInt(fields[2]) == ownUid;
        const bool challengerWon = fields[5] == "1";
        // The outcome is stored from the challenger's side. The player won if he attacked and the
        // challenger won, or if he was attacked and the challenger lost; in both cases the two
        // flags are equal.
        const bool iWon = attacked == challengerWon;
        // The attacker sees the head in field 7, the one attacked the head in field 6.
        row.head = fields[attacked ? 7 : 6];
        row.result = iWon ? "huifang_10" : "huifang_14";
        if (!record.Contains("targetName")) return row;
        const std::string target = record["targetName"].toText();
        // A won attack without a score matches none of the branches and keeps the server's
        // message.
        if (attacked && challengerWon && record.Contains("score")) {
            row.text = white(name) + "\n" + lan("UI_me_challenge__win", target, record["score"].toText());
        } else if (attacked && !challengerWon) {
            row.text = white(name) + "\n" + lan("UI_me_challenge__lost", target);
        } else if (!attacked) {
            // The key follows the challenger: the "win" text here tells of the player's own
            // defeat.
            row.text = white(name) + "\n" + lan(challengerWon ? "UI_other_challenge__win" : "UI_other_challenge__lost");
        }
        return row;
    }
    // Each field is used only if the name is long enough to hold it. "a_12_1" gives stage 12 and
    // the winning sprite, but the general player text and no head.
    const auto fields = text::split(record.toText(), '_');
    // A name too short to say where it was fought shows what it has.
    const auto dungeon = fields.size() > 1 ? tryParseInt(fields[1]) : std::nullopt;
    const auto stage = dungeon ? tables().dungeonDic.find(*dungeon) : nullptr;
    const std::string first = fields.size() > 6 ? white(fields[6]) : lan("UI_label_player");
    row.text = first + "\n" + (stage ? lan("UI_label_record", stage->name()) : "");
    if (fields.size() == kArenaFields) row.head = fields[7];
    if (fields.size() > 2) row.result = fields[2] == "1" ? "huifang_10" : "huifang_14";
    return row;
}

// In an arena record this is whichever of fields 2 and 3 is not the player's: with own uid 7, both
// "7_9" and "9_7" at those places give 9. A plain record has it in field 4. A missing or
// unreadable uid gives 0.
int BattleAreaRecords::otherPartyOf(const JsonData& record, int ownUid) {
    if (isArenaRecord(record)) {
        const auto fields = text::split(record["fightlog"].toText(), '_');
        if (fields.size() < 4) return 0;
        return tryParseInt(fields[tryParseInt(fields[2]) == ownUid ? 3 : 2]).value_or(0);
    }
    const auto fields = text::split(record.toText(), '_');
    return fields.size() > 4 ? tryParseInt(fields[4]).value_or(0) : 0;
}

void BattleAreaRecords::Init(const JsonData& data) {
    _data = data;
    caption("btn_fight_review").setText(lan("UI_jjc_btn_record"));
    caption("btn_role_info").setText(lan("UI_jjc_detail"));
    onClick("btn_return", &BattleAreaRecords::OnClose);
    onClick("btn_fight_review", &BattleAreaRecords::OnFightReview);
    onClick("btn_role_info", &BattleAreaRecords::OnRoleInfo);
    // The selection lives in the model and not in this screen, so an earlier one is dropped before
    // the list is drawn.
    BattleAreaModel::instance().selectedRecord = {};
    RecordList();
}

void BattleAreaRecords::RecordList() {
    shown_.clear();
    // An arena record without a log name is left out, as it could not be replayed. Plain text
    // records have no such key and pass.
    for (const JsonData& record : _data.elements())
        if (shown_.size() < kMostRowsDrawn &&
            (!record.Contains("fightlog") || (record["fightlog"].isPresent() && !record["fightlog"].toText().empty())))
            shown_.push_back(record);
    show("label_none", shown_.empty());
    // Without a record there is nothing to replay or to look up: the buttons stay, greyed.
    button("btn_fight_review").setInteractable(!shown_.empty());
    button("btn_role_info").setInteractable(!shown_.empty());
    if (shown_.empty()) return;
    const int own = UserModel::instance().profile().uid;
    for (int index = 0; index < std::ssize(shown_); ++index) {
        SceneObject& row = addCopyOf("Grid/row");
        const Row look = rowOf(shown_[std::size_t(index)], own);
        findNamed(row, "label_name").require<Label>().setText(look.text);
        findNamed(row, "sprite_result").setActive(!look.result.empty());
        if (!look.result.empty()) findNamed(row, "sprite_result").require<Sprite>().setSprite(look.result);
        Picture& head = findNamed(row, "sprite_role_type").require<Picture>();
        head.object().setActive(!look.head.empty());
        if (!look.head.empty()) {
            // A head text of three characters passes 2 and any other length 1: "112" gives 2, "12"
            // gives 1.
            const int sex = look.head.size() == 3 ? 2 : 1;
            head.setImage(GetHeadIcon(look.head, sex, kSquarePortrait));
        }
        // The index is captured by value, so each button keeps the place of its own row in shown_.
        findNamed(row, "btn_row").require<Button>().onClick.add(bind(this, [this, index] { OnSelected(index); }));
    }
    grid("Grid").reposition();
    // Selecting the first row gives the two buttons a record to work on from the start.
    OnSelected(0);
}

void BattleAreaRecords::OnSelected(int index) {
    BattleAreaModel::instance().selectedRecord = shown_.at(std::size_t(index));
    // The hidden pattern is the grid's first child. The rows are listed once: by their places, each look-up listed
    // them all again.
    const std::vector<SceneObject*> rows = object("Grid").children();
    // Child 0 is the pattern, so child n stands for index n - 1: index 2 lights child 3.
    for (std::size_t row = 1; row < rows.size(); ++row)
        findNamed(*rows[row], "Sprite_b").setActive(int(row) - 1 == index);
}

void BattleAreaRecords::OnClose() {
    BattleAreaControl::instance().HideRecords();
    BattleAreaModel::instance().selectedRecord = {};
    BattleAreaControl::instance().ShowSelectPanel();
}

void BattleAreaRecords::OnRoleInfo() {
    // The buttons may be pressed with nothing selected; an absent record ends the call.
    const JsonData record = BattleAreaModel::instance().selectedRecord;
    if (record.isAbsent()) return;
    DungeonController::instance().ShowOtherRoleInfoVL(otherPartyOf(record, UserModel::instance().profile().uid), 0);
}

void BattleAreaRecords::OnFightReview() {
    const JsonData record = BattleAreaModel::instance().selectedRecord;
    if (record.isAbsent()) return;
    const bool isArena = record.Contains("fightlog");
    // The log arrives as decoded bytes and is encoded again for showReplay. Neither callback
    // captures this screen, because the inner one runs when the records have already been hidden.
    BattleAreaModel::instance().getAreanFightLog(logNameOf(record), [isArena](const std::string& bytes) {
        // Leads back to the screen that the records were opened from, whatever the outcome.
        const FightResultCallBack back = [isArena](FightOutcome) {
            FightController::instance().hideFight();
            if (isArena) return BattleAreaControl::instance().ShowBattle();
            DungeonMainController::instance().ShowDungeonMainVL(FightType::Activity, 0, 0);
        };
        // One that cannot be read is told in a box, and the records stay.
        if (!FightController::instance().showReplay(toBase64(bytes), back)) return;
        // Reached only once the replay has been accepted. The screen hidden below is the one that
        // the callback above shows again, so the two choices by isArena must match.
        BattleAreaControl::instance().HideRecords();
        if (isArena) {
            BattleAreaControl::instance().HideBattle();
        } else {
            DungeonMainController::instance().HideDungeonMainVL();
        }
    });
}

}  // namespace velmora
