/*
 * Builds a defending team from a player's saved line-up and readies teams for a fight: it numbers
 * the fighters, makes an elite of one monster and spreads the drops. These steps write straight
 * into the fighters of the teams passed in.
 */
#include "battle/core/setup/Teams.h"

#include <algorithm>

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/DisplayRandom.h"
#include "player/records/RankVO.h"

namespace velmora {
namespace {

constexpr std::size_t kMaxDefenders = 5;
constexpr int kSquarePortrait = 2;
constexpr std::uint8_t kFirstFightIndex = 10;
constexpr std::size_t kCrowd = 4;

void buildMainCharacter(FightRoleModel& fighter, const RankVO& player) {
    if (player.GetUserRoles().empty()) throw FormatError("The line-up has no main character");
    const auto& role = player.GetUserRoles().front();
    role->myRune = player.GetAllRunes();
    fighter.headIcon = UserRoleVO::GetHeadIconStr(player.userInfo["headIcon"].toText(), role->sex, kSquarePortrait);
    fighter.initRole(role, player.GetUserEquips(), false);
}

// An empty `heroType` equals no hero's type, so it leads to the main character, as does a type
// that the player has no hero for.
std::shared_ptr<FightRoleModel> defenderOf(const RankVO& player, std::optional<int> heroType, bool isLeft) {
    auto fighter = std::make_shared<FightRoleModel>();
    fighter->isLeft = isLeft;
    fighter->_autoUseSkill = true;
    const auto& heroes = player.GetUserHeros();
    const auto hero = std::ranges::find_if(heroes, [&](const auto& each) { return each->heroType == heroType; });
    if (hero == heroes.end()) {
        buildMainCharacter(*fighter, player);
    } else {
        (*hero)->myRune = player.GetAllRunes();
        fighter->initHero(*hero);
    }
    return fighter;
}

Wave defendersOf(const RankVO& player, bool isLeft) {
    if (player.defence.empty()) return {defenderOf(player, std::nullopt, isLeft)};

    // "101,102;7" gives two fighters, for types 101 and 102, and sets `__outSetNormalFirst` to 7
    // on the first. The second keeps its default, as does one whose entry is blank.
    const auto halves = text::split(player.defence, ';');
    const auto heroTypes = text::split(halves[0], ',');
    const auto firstSkills = text::split(halves.size() > 1 ? halves[1] : "", ',');
    Wave wave;
    // Entries past the fifth are ignored.
    for (std::size_t place = 0; place < std::min(heroTypes.size(), kMaxDefenders); ++place) {
        wave.push_back(defenderOf(player, parseInt(heroTypes[place]), isLeft));
        if (place < firstSkills.size() && !firstSkills[place].empty())
            wave.back()->__outSetNormalFirst = static_cast<std::uint8_t>(parseInt(firstSkills[place]));
    }
    return wave;
}

// A negative weight counts as 0. That keeps the running sums in `spreadDrops` from falling, as its
// binary search needs.
int dropWeightOf(const FightRoleModel& fighter) {
    return fighter.cm() ? std::max(fighter.cm()->dropWeight, 0) : 0;
}

}  // namespace

std::shared_ptr<TeamModel> defenceTeam(const RankVO& player, bool isLeft) {
    auto team = std::make_shared<TeamModel>();
    team->fightRoles = defendersOf(player, isLeft);
    if (player.userInfo.Contains("uid")) team->uid = player.userInfo["uid"].toInt();
    if (player.guild.Count() > 0) team->installGuildIconAndScience(player.guild);
    return team;
}

void numberFighters(TeamModel& left, TeamModel& right) {
    // An index of 0 means not yet numbered. Only the first left fighter is looked at, and it
    // speaks for both teams, so a second call changes nothing.
    if (!left.fightRoles.empty() && left.fightRoles.front()->fightIndexId != 0) return;
    std::uint8_t next = kFirstFightIndex;
    // One count runs through both teams: if the left has three fighters they get 10 to 12, and the
    // right goes on from 13.
    for (const TeamModel* team : {&left, &right})
        team->forEachFighter([&next](FightRoleModel& fighter) { fighter.fightIndexId = next++; });
}

void promoteElite(TeamModel& right, FightType type) {
    const bool hasElites = type == FightType::Main || type == FightType::Hard || type == FightType::Expedition;
    // The elite is the head of the last wave, but it is the first wave that must have at least
    // four fighters.
    const Wave& lastWave = right.others.empty() ? right.fightRoles : right.others.back();
    if (!hasElites || right.fightRoles.size() < kCrowd || lastWave.empty()) return;

    FightRoleModel& head = *lastWave.front();
    // A boss stays as it is, and a head without a `cm` cannot be promoted.
    if (!head.cm() || head.isboss() == FightRoleModel::kBoss) return;
    head.outSetJingYing = FightRoleModel::kElite;
    head.makeMonsterToJingYing();
}

void spreadDrops(TeamModel& right, int dropItems) {
    std::vector<FightRoleModel*> fighters;
    std::vector<int> runningSums;
    int total = 0;
    right.forEachFighter([&](FightRoleModel& fighter) {
        fighters.push_back(&fighter);
        runningSums.push_back(total += dropWeightOf(fighter));
    });
    // Nobody can carry anything when all weights are 0, and the items are then given to no one.
    if (total == 0) return;

    for (int drop = 0; drop < dropItems; ++drop) {
        // Weights 2, 0 and 3 give the sums 2, 2 and 5. A draw of 1 finds the first fighter and a
        // draw of 2 the third; the second, with no weight, is never found.
        const auto carrier = std::ranges::upper_bound(runningSums, displayRandom::range(0, total));
        ++fighters[std::size_t(carrier - runningSums.begin())]->dropItems;
    }
}

}  // namespace velmora
