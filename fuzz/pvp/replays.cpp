// The lists of fights that the arena, the sky arena and the mine war show for a replay, as their servers send them.
// The first byte chooses the list; the rest is its JSON. The replays themselves are fight records (see `record`).
#include "FuzzPlayer.h"
#include "FuzzSupport.h"
#include "foundation/json/JsonMapper.h"
#include "pvp/arena/BattleAreaRecords.h"
#include "pvp/arena/SkyArenaRecords.h"
#include "pvp/mine/MineRecords.h"

using namespace velmora;

namespace {

constexpr int kOwnUid = fuzz::kPlayerUid;

// Nothing is caught here: the first record that throws an Error ends the whole list, and the
// caller notes it.
void arenaRecords(const JsonData& list) {
    for (const JsonData& record : list.elements()) {
        const BattleAreaRecords::Row row = BattleAreaRecords::rowOf(record, kOwnUid);
        // An empty result is allowed; any other text than these two names stops the run.
        fuzz::require(row.result.empty() || row.result == "huifang_10" || row.result == "huifang_14",
                      "a row shows a win, a loss or nothing");
        BattleAreaRecords::otherPartyOf(record, kOwnUid);
    }
}

void skyArenaMatches(const JsonData& data) {
    const skybattle_guess_info matches(data);
    matches.total();
    // The stake is asked for at every number from 0 to 6, even where there is no round, so stakeOf
    // must cope with both. A missing round comes back as null and is skipped.
    for (int number = 0; number <= 6; ++number) {
        matches.stakeOf(number);
        const round_guess_info* round = matches.round(number);
        if (!round) continue;
        // Starts at -1 so that an index below the first is tried too; getFightlogName has to bear
        // it.
        for (int index = -1; index < 4; ++index)
            round->getFightlogName(index);
        // Players are used without a null check, so the round must not keep a null one in this
        // map.
        for (const auto& [uid, player] : round->dict_p_guess_info) {
            round->getPlayerGuessNum(uid);
            player->GetUserRoles();
            player->GetUserEquips();
            player->GetUserTeamInfos();
            player->name();
        }
    }
}

void mineStanding(const JsonData& data) {
    // The result is used at once, so data that cannot be read must end in an Error and not in a
    // null standing. The same goes for the holder below.
    const auto standing = my_pit_info::from(data);
    standing->GetAllPitInfo();
    standing->GetAllHerosStr();
    for (const auto& opponent : standing->opponent) {
        opponent->GetKuangDict();
        // Asks about an opponent by the uid just read from the same data.
        standing->IsMyEnemy(opponent->uid);
    }
    for (const auto& [id, pit] : standing->kuangdata) {
        pit->progress();
        pit->remainingTime();
        pit->GetRobTimes();
        pit->guardTypes();
    }
}

void mineHolder(const JsonData& data) {
    const auto holder = player_pit_info::from(data);
    holder->GetUserRoles();
    holder->GetUserEquips();
    holder->GetUserSkills();
    holder->GetUserHeros();
    holder->GetAllRunes();
    holder->GetAllHerosList();
    holder->GetGuildName();
    std::string background, icon;
    holder->SetGuildIcon(background, icon);
    // The ids come from the holder's own map, so each one asked for is known to it.
    for (const auto& [id, pit] : holder->kuangdata)
        holder->GetHerosStrByPitId(id);
}

}  // namespace

// libFuzzer calls this once, before the first input; the rules and the login then serve every
// input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::installFightRules(false);
    fuzz::logInAPlayer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without this, data[0] would be read from nothing and size - 1 would wrap round to a huge
    // length.
    if (size == 0) return 0;
    JsonData json;
    try {
        json = JsonMapper::ToObject(fuzz::textOf(data + 1, size - 1));
    } catch (const Error& error) {
        fuzz::note("Not JSON", error.what());
        return 0;
    }
    try {
        // The remainder gives every byte a reader: 6 leaves 2, the standing, and 7 leaves 3, the
        // holder.
        switch (data[0] % 4) {
            case 0: arenaRecords(json); break;
            case 1: skyArenaMatches(json); break;
            case 2: mineStanding(json); break;
            default: mineHolder(json); break;
        }
    } catch (const Error& error) {
        // Only an Error counts as a proper refusal. An exception of an unrelated type passes
        // through, and libFuzzer reports it as a crash.
        fuzz::note("Unreadable", error.what());
    }
    return 0;
}
