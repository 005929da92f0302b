/*
 * Holds the tournament's data for the player and works out which phase it is in from the clock and
 * the configured times. Requests fill the stored records first and then run the caller's callback,
 * so screens read from the model and not from the reply. GetState ties both halves together: it
 * computes the phase, and on a change has the controller refresh the open screen. Round 1 follows
 * a timetable of its own, while later rounds are laid end to end from a common start.
 */
#include "pvp/arena/BattleSkyAreaModel.h"

#include <fmt/format.h>

#include <cmath>

#include "common/HeadPortrait.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/DatatimeHelper.h"
#include "net/Post.h"
#include "platform/base/Encodings.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/widgets/Picture.h"
#include "player/PlayerScope.h"
#include "pvp/arena/BattleSkyAreaController.h"

namespace velmora {
namespace {

constexpr int kFullField = 32, kRounds = 5, kLastRoundWithFights = 4;
constexpr int kMostShownCount = 100000;

std::string constantOr(std::string_view name, std::string_view fallback) {
    return tables().findConstant(name).value_or(std::string(fallback));
}

// The fallback serves both for a missing constant and for one that is not a number.
int secondsOr(std::string_view name, int fallback) {
    const auto value = tables().findConstant(name);
    return value ? tryParseInt(*value).value_or(fallback) : fallback;
}

// Every configured time is placed on the current date, so a window cannot reach past midnight.
DateTime today(std::string_view timeOfDay) {
    return DateTime::parse(DatatimeHelper::GetNow().toText("yyyy-MM-dd") + " " + std::string(timeOfDay));
}

/// Never below zero.
std::string timeLeft(DateTime until) {
    const int seconds = std::max(0, int((until - DatatimeHelper::GetNow()).totalSeconds()));
    // 3725 seconds give "01:02:05".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string phaseText(int phase, DateTime until) {
    switch (phase) {
        case BattleSkyAreaModel::kBeforeStart: return lan("UI_skybattle_17") + "[00ff00]" + timeLeft(until) + "[-]";
        case BattleSkyAreaModel::kReady:
        case BattleSkyAreaModel::kGuess:
        case BattleSkyAreaModel::kFight:
            // The text id is built from the phase's own number, so renumbering these phases would
            // pick other texts.
            return lan(fmt::format("UI_skybattle_{}", 16 + phase)) + "\n[00ff00]" + timeLeft(until) + "[-]";
        // kAfterFights and kOver share one text without a countdown, and the time passed in is not
        // used.
        default: return lan("UI_skybattle_21");
    }
}

/// Some replies count as read whenever they bring an object, whatever their code says.
PostOptions readsAnyObject(RequestCallBack apply) {
    // A refused reply that carries an object goes through the same handler as an accepted one.
    // Otherwise its message is shown in a box and the caller's callback does not run.
    return {.refusal = Refusal::Silent, .onRefused = [apply](const Response& reply) {
                if (reply.data.IsObject()) return apply(reply);
                MessageBox::showMessage(reply.message, MessageBox::kClose);
            }};
}

}  // namespace

BattleSkyAreaModel& BattleSkyAreaModel::instance() {
    return perPlayer<BattleSkyAreaModel>();
}

// Creates an empty record on first use, so the clock code can read round and week before any reply
// has come.
skyarena_gamedata& BattleSkyAreaModel::gamedata() {
    if (!_data) _data = std::make_shared<skyarena_gamedata>();
    return *_data;
}

// A missing or unreadable constant keeps the value held before.
int BattleSkyAreaModel::OpenModel() {
    if (const auto value = tables().findConstant("skybattleOpenmodel"))
        skybattleOpenmodel = tryParseInt(*value).value_or(skybattleOpenmodel);
    return skybattleOpenmodel;
}

// Only the part before the underscore is compared with the week value of the game data: "4_3"
// matches when week is 4.
bool BattleSkyAreaModel::IsOpen() {
    // Computed afresh each time, so that a later week on a closed day closes it again.
    for (const std::string& entry : text::split(constantOr("skybattleopenday", "2_3,4_3,6_3"), ','))
        if (tryParseInt(text::split(entry, '_').front()) == gamedata().week) return true;
    return false;
}

void BattleSkyAreaModel::UpdatePlayerList(const JsonData& data) {
    // A reply without game data resets the record to its defaults, unlike RefreshMyBattleInfo,
    // which keeps the old one.
    _data = data["gamedata"].IsObject() ? data["gamedata"].GetType<skyarena_gamedata>()
                                        : std::make_shared<skyarena_gamedata>();
    dict_player_info = {};
    for (const JsonData& entry : data["playerlist"].elements())
        if (auto player = entryRecord<skyarena_player_info>(entry)) dict_player_info.set(player->jjc, player);
}

void BattleSkyAreaModel::RefreshMyBattleInfo(const JsonData& data) {
    // Emptied before the check on the reply, so a reply without an object leaves no players or
    // winners behind.
    dict_player_sky_info = {};
    winusers.clear();
    if (!data.IsObject()) return;
    for (const JsonData& entry : data["player"].elements())
        if (auto player = entryRecord<player_skybattle_info>(entry)) dict_player_sky_info.set(player->uid, player);
    // Each entry starts with a uid, as in "1024_3", which gives 1024. An unreadable one is stored
    // as 0 and not skipped, because GetWinId looks winners up by position.
    for (const JsonData& entry : data["winuser"].elements())
        winusers.push_back(tryParseInt(text::split(entry.toText(), '_').front()).value_or(0));
    if (data["gamedata"].IsObject()) _data = data["gamedata"].GetType<skyarena_gamedata>();
}

void BattleSkyAreaModel::GetSkyArenaPlayerList(Callback c) {
    const RequestCallBack apply = [this, c](const Response& reply) {
        UpdatePlayerList(reply.data);
        c();
    };
    post(ActionConfig::SKYARENA_GETSKYJJCPLAYERLIST, {}, readsAnyObject(apply), apply);
}

void BattleSkyAreaModel::ChangeSkyArenaFormation(const std::string& heros) {
    post(ActionConfig::SKYARENA_CHANGESKYARENAFORMATION, {{"heros", heros}}, [](const Response&) {});
}

void BattleSkyAreaModel::GetGameGuessInfo(Callback c) {
    const RequestCallBack apply = [this, c](const Response& reply) {
        skybattle_Guess_Info = std::make_shared<skybattle_guess_info>(reply.data);
        c();
    };
    post(ActionConfig::SKYARENA_GETGAMEGUESSINFO, {}, readsAnyObject(apply), apply);
}

void BattleSkyAreaModel::GetUserGameInfo(Callback c) {
    const RequestCallBack apply = [this, c](const Response& reply) {
        RefreshMyBattleInfo(reply.data);
        c();
    };
    post(ActionConfig::SKYARENA_GETUSERGAMEDATA, {}, readsAnyObject(apply), apply);
}

void BattleSkyAreaModel::ChooseGuessPlayer(int uid) {
    post(ActionConfig::SKYARENA_CHOOSEGUESS, {{"choseid", std::to_string(uid)}}, [this](const Response& reply) {
        // The reply brings the whole guess record, which replaces the old one before the panel
        // draws from it.
        skybattle_Guess_Info = std::make_shared<skybattle_guess_info>(reply.data);
        BattleSkyAreaController::instance().refreshGuessPanel();
    });
}

void BattleSkyAreaModel::GetGuessAward() {
    post(ActionConfig::SKYARENA_GETGUESSAWARD, {}, [this](const Response& reply) {
        // A player who never bet has no record of bets to write the total into.
        if (reply.data.Contains("total") && skybattle_Guess_Info && skybattle_Guess_Info->userguess)
            skybattle_Guess_Info->userguess->total = reply.data["total"].toInt();
        // The panel is redrawn even when the reply held no total.
        BattleSkyAreaController::instance().refreshGuessPanel();
    });
}

void BattleSkyAreaModel::GetReplayTeams(const std::string& uids, int round, Callback c) {
    post(ActionConfig::SKYARENA_GETGAMEDETAILINFO, {{"uid", uids}, {"round", round}}, [this, c](const Response& reply) {
        // Kept apart from skybattle_Guess_Info, so looking at a replay's teams leaves the player's
        // own bets as they are.
        skybattle_Replay_Info = std::make_shared<skybattle_guess_info>(reply.data);
        c();
    });
}

// The record arrives as base64 text, and the callback receives the decoded bytes.
void BattleSkyAreaModel::GetSkyBattleLog(const std::string& logname, CallbackOf<const std::string&> cb) {
    post(ActionConfig::SKYARENA_GETFIGHTLOG, {{"name", logname}},
         [cb](const Response& reply) { cb(fromBase64(reply.data.toText())); });
}

// Null when nobody has that number. The model's list owns the record, so do not keep the pointer
// past the next UpdatePlayerList.
const skyarena_player_info* BattleSkyAreaModel::GetSkyarena_Player_InfoByjjc(int jjc) const {
    const auto* found = dict_player_info.tryGet(jjc);
    return found ? found->get() : nullptr;
}

// n counts from 1 in the order of the list: rank 8 and n 2 give the second player whose rank is 8
// or better. Null when there are fewer.
const skyarena_player_info* BattleSkyAreaModel::GetSkyarena_Player_InfoByrank(int rank, int n) const {
    int counted = 0;
    for (const auto& [place, player] : dict_player_info)
        if (player->rank <= rank && ++counted == n) return player.get();
    return nullptr;
}

int BattleSkyAreaModel::GetCurRank() {
    // Round 0 would give 2 to the power -1: it counts as the first round.
    const auto power = static_cast<int>(std::pow(2.0, gamedata().round - 1.0));
    // The field halves with each round: round 1 gives 32, round 3 gives 32 / 4 = 8, round 5 gives
    // 2.
    return kFullField / std::max(1, power);
}

int BattleSkyAreaModel::GetWinId(std::size_t index) const {
    return index < winusers.size() ? winusers[index] : 0;
}

// Finds the one player with the lowest rank number, or 0 when that place is shared. Ranks 4, 2, 2
// give 0, while 4, 2, 1 give the player at 1. The search starts at 32, so a player must be ranked
// below that number to count.
int BattleSkyAreaModel::GetWinPlayerId() const {
    int best = kFullField, uid = 0;
    for (const auto& [id, player] : dict_player_sky_info) {
        if (player->rank == best) {
            uid = 0;
        } else if (player->rank < best) {
            best = player->rank;
            uid = player->uid;
        }
    }
    return uid;
}

std::string BattleSkyAreaModel::getRoundProgress() {
    const int round = gamedata().round;
    if (!IsOpen() || round == 0) return lan("UI_skybattle_13");
    if (round >= 1 && round <= kRounds) return lan(fmt::format("UI_skybattle_3{}", round));
    return lan("UI_skybattle_12");
}

// Steps through ready, guess, fight and after the fights by fixed times of day. With all the
// fallbacks, 21:05 is kFight until 21:10, and 21:30 is kAfterFights until 22:00. Each limit still
// belongs to the phase it ends.
int BattleSkyAreaModel::GetStateFirstRound(std::string& text) {
    const DateTime start = today(constantOr("skybattleNewStarttime", "21:00:00"));
    const DateTime end = today(constantOr("skybattleEndtime", "22:00:00"));
    const DateTime now = DatatimeHelper::GetNow();
    if (now >= start && now <= end) {
        // Without a time of its own, guessing begins with the day.
        const DateTime guessFrom = today(constantOr("skybattleNewGuesstime", start.toText("HH:mm:ss")));
        const DateTime fightFrom = today(constantOr("skybattleStarttime", "21:00:00"));
        const DateTime fightUntil = fightFrom.addSeconds(secondsOr("skybattleRoundtime", 600));
        const auto [phase, until] = now <= guessFrom    ? std::pair{kReady, guessFrom}
                                    : now <= fightFrom  ? std::pair{kGuess, fightFrom}
                                    : now <= fightUntil ? std::pair{kFight, fightUntil}
                                                        : std::pair{kAfterFights, end};
        text = phaseText(phase, until);
        return phase;
    }
    // Both ends belong to the window above, so here the time lies strictly before the start or
    // after the end.
    const int phase = now >= end ? kOver : kBeforeStart;
    text = phaseText(phase, start);
    return phase;
}

// Returns the phase and writes its text with the countdown into the argument. Rounds after the
// first are divided by lengths in seconds, counted from the start of the round.
int BattleSkyAreaModel::phase(std::string& text) {
    if (gamedata().round == 1) return GetStateFirstRound(text);
    const DateTime start = today(constantOr("skybattleStarttime", "21:00:00"));
    const DateTime end = today(constantOr("skybattleEndtime", "22:00:00"));
    const DateTime now = DatatimeHelper::GetNow();
    if (now >= start && now <= end) {
        const int ready = secondsOr("skybattleReadytime", 240), guess = secondsOr("skybattleGuesstime", 180);
        const int fight = secondsOr("skybattleFighttime", 180), roundtime = secondsOr("skybattleRoundtime", 600);
        // With rounds of 600 seconds from 21:00, round 3 starts 1200 seconds later, at 21:20.
        const DateTime roundStart = start.addSeconds(double(roundtime) * (gamedata().round - 1));
        const int passed = int((now - roundStart).totalSeconds());
        // The result if none of the steps below applies: the rest of the round, or kOver once the
        // round's length has passed.
        int phase = passed > roundtime ? kOver : kAfterFights;
        int until = roundtime;
        // Also catches a negative value, when the game data names a round whose start is still
        // ahead; the countdown then runs to the end of its ready time.
        if (passed <= ready) {
            phase = kReady, until = ready;
        } else if (passed <= ready + guess) {
            // With 240 seconds to get ready and 180 to guess, 300 seconds into the round falls
            // here, and the countdown ends at 420.
            phase = kGuess, until = ready + guess;
        } else if (passed <= ready + guess + fight && gamedata().round <= kLastRoundWithFights) {
            // The last round has no fight phase, so after its guessing it stays in kAfterFights.
            phase = kFight, until = ready + guess + fight;
        }
        text = phaseText(phase, roundStart.addSeconds(until));
        return phase;
    }
    const int phase = now >= end ? kOver : kBeforeStart;
    text = phaseText(phase, start);
    return phase;
}

std::string BattleSkyAreaModel::GetState() {
    // Leaves oldstate alone, so a closed day does not count as a change of phase.
    if (!IsOpen()) return "";
    std::string text;
    const int now = phase(text);
    // The screen's reload asks for the state again: it must not start another reload.
    if (now != oldstate && !refreshing_) {
        // Stored before the refresh, so that the phase already counts as known while the screen
        // reloads.
        oldstate = now;
        refreshing_ = true;
        BattleSkyAreaController::instance().RefreshPanel();
        refreshing_ = false;
    }
    return text;
}

void BattleSkyAreaModel::BindIcon(std::string_view headIcon, Picture& texture, int sex) {
    // The picture keeps what it showed before.
    if (headIcon.empty()) return;
    const auto number = tryParseInt(headIcon);
    // Numbers above 999 name a hero's icon, so "1001" loads Icons/HeroIcon/1001_a; smaller numbers
    // and other texts go to GetHeadIcon.
    if (number && *number > 999) return texture.setPicture(fmt::format("Icons/HeroIcon/{}_a", *number));
    texture.setImage(GetHeadIcon(headIcon, sex, 2));
}

std::string BattleSkyAreaModel::formatcount(int count) {
    // Up to 100000 the number is written in full; above it the thousands are cut off, not rounded,
    // so 125900 shows 125 and a coloured K.
    return count <= kMostShownCount ? std::to_string(count) : fmt::format("{}[FFFF00]K[-]", count / 1000);
}

// Nothing when the list has no price for the round or the price is not a number. With the fallback
// list, round 4 costs 30 and round 6 has no price; rounds below 1 take the first.
std::optional<int> BattleSkyAreaModel::priceOfRound(int round) {
    const auto prices = text::split(constantOr("skyArenaGuessPrice", "20_20_20_30_50"), '_');
    if (std::ssize(prices) < round) return std::nullopt;
    return tryParseInt(prices.at(std::size_t(std::clamp(round - 1, 0, int(prices.size()) - 1))));
}

std::string BattleSkyAreaModel::logNameOf(const std::string& name) {
    // The name carries the current date, so a log can be asked for only on the day it belongs to.
    return "outLineFight_SkyArena_" + DatatimeHelper::GetNow().toText("yyyy-MM-dd") + "_" + name;
}

}  // namespace velmora
