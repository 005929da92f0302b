// The player's records as the game server sends them when the game loads and as their screens read them: the profile,
// the main characters, equipment, skills and items, the heroes, runes and gems, the VIP standing, the guild and the
// lucky shop's goods. The input is one JSON object with a member for each ("user", "roles", "equips", "skills",
// "items", "heros", "runes", "gems", "vip", "guild", "luckyShop"), each taken as its loader takes it; then every
// record's attributes, skills, runes and texts are worked out as the hero, equipment, bag and rune screens show them.
#include "FuzzPlayer.h"
#include "FuzzSupport.h"
#include "foundation/json/JsonMapper.h"
#include "player/GemStock.h"
#include "player/RoleMercenaryModel.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "player/records/TeamGroupVO.h"
#include "player/records/UserEquipVO.h"
#include "player/records/UserGemVO.h"
#include "player/records/UserHeroVO.h"
#include "shop/MysteryShopModel.h"
#include "shop/VIPModel.h"

using namespace velmora;

namespace {

template <class List>
bool holdsNoNull(const List& records) {
    return std::ranges::none_of(records, [](const auto& record) { return record == nullptr; });
}

/// Each part is taken or refused on its own, as each comes in a reply of its own.
template <class Take>
void take(const JsonData& part, Take&& taking, const char* what) {
    if (part.isAbsent()) return;
    try {
        taking(part);
    } catch (const Error& error) {
        fuzz::note(what, error.what());
    }
}

/// Only as the loaders take a list: a reply that holds none is refused.
const JsonData& listIn(const JsonData& part) {
    if (!part.IsArray()) throw FormatError("no list");
    return part;
}

void takeRecords(const JsonData& records) {
    UserModel& store = UserModel::instance();
    take(
        records["user"],
        [&](const JsonData& part) {
            if (const auto profile = part.GetType<UserVO>()) store.reinstallUserInfo(*profile);
        },
        "Profile");
    take(
        records["roles"],
        [&](const JsonData& part) {
            if (listIn(part).Count() == 0) throw FormatError("no main character");
            store.userRoles = recordsOf<UserRoleVO>(part);
            store.installRoles();
        },
        "Roles");
    take(
        records["equips"],
        [&](const JsonData& part) {
            store.userEquips = piecesOfKnownKinds(listIn(part));
            store.installRoles();
        },
        "Equipment");
    take(
        records["skills"], [&](const JsonData& part) { store.userSkills = skillsOfKnownKinds(listIn(part)); },
        "Skills");
    take(
        records["items"],
        [&](const JsonData& part) {
            store.userItems = recordsOf<UserItemVO>(listIn(part));
            // And merged again, as the side channel merges the stacks that a request changed.
            store.updateItems(part.GetType<std::vector<UserItemVO>>());
        },
        "Items");
    take(
        records["heros"],
        [](const JsonData& part) {
            RoleMercenaryModel& roster = RoleMercenaryModel::instance();
            roster.userHeros.clear();
            for (const JsonData& record : part.elements())
                if (const auto hero = heroOfKnownKind(record)) roster.userHeros.set(hero->heroType, hero);
        },
        "Heroes");
    take(
        records["runes"], [](const JsonData& part) { RuneModel::instance().replaceRunes(part); }, "Runes");
    take(
        records["gems"], [](const JsonData& part) { GemStock::instance().replace(part); }, "Gems");
    take(
        records["vip"], [](const JsonData& part) { VIPModel::instance().takePush(part); }, "VIP");
    take(
        records["luckyShop"],
        [](const JsonData& part) {
            MysteryShopModel::instance().stockLuckyShop(part["items"], part["closeTime"].toInt());
        },
        "Lucky shop");
    take(
        records["guild"],
        [](const JsonData& part) {
            if (const auto guild = part.GetType<TeamGroupVO>()) {
                guild->IsOwnAuthority(fuzz::kPlayerUid);
                guild->GetJoinLevel();
                guild->GetJoinResponse();
            }
        },
        "Guild");
}

void showPiece(const UserEquipVO& piece) {
    piece.name();
    piece.GetAttJson();
    piece.GetEquipAtt();
    piece.getGemAttStr();
    piece.resonateMore();
    for (const auto& attribute : piece.getBaseAtts())
        UserEquipVO::GetRandomScore(attribute, piece);
    for (const auto& attribute : piece.getRandomAtts())
        UserEquipVO::GetRandomScore(attribute, piece);
}

/// Every record as its screens show it. A record of the player's may be refused only with an `Error`.
void showRecords() {
    UserModel& store = UserModel::instance();
    const auto shown = [](const char* what, auto&& show) {
        try {
            show();
        } catch (const Error& error) {
            fuzz::note(what, error.what());
        }
    };
    for (const auto& role : store.userRoles) {
        shown("Role", [&] {
            role->GetRoleAttJson();
            role->getRoleAtt();
            role->useSkills();
            role->starFloat();
            role->advanceUsed();
            role->getRoleClass();
            for (const auto& rune : role->GetRunes())
                if (rune) rune->fullName();
        });
    }
    for (const auto& piece : store.userEquips)
        shown("Piece", [&] { showPiece(*piece); });
    for (const auto& [type, hero] : RoleMercenaryModel::instance().userHeros) {
        shown("Hero", [&] {
            hero->GetHeroAttJson();
            hero->GetHeroAtt();
            hero->GetSkills();
            hero->starFloat();
            hero->advanceUsed();
            hero->getEquips();
            for (const auto& rune : hero->GetRunes())
                if (rune) rune->fullName();
        });
    }
    for (const auto& rune : RuneModel::instance().myRune)
        shown("Rune", [&] { rune->fullName(); });
    for (const auto& gems : GemStock::instance().userGems)
        shown("Gems", [&] { gems->getAllInfostring(); });
    shown("Totals", [&] {
        store.GetTop5Power();
        store.GetMaxLevel();
        for (const auto& stack : store.userItems)
            store.GetItemsCount(stack->itemType);
        RoleMercenaryModel::instance().powers();
    });
    shown("VIP", [] {
        const VIPModel& vip = VIPModel::instance();
        vip.MaxVip();
        vip.BuyEnergyMoney(1);
        vip.SkillPointMax();
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::installFightRules(false);
    fuzz::logInAPlayer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    JsonData records;
    try {
        records = JsonMapper::ToObject(fuzz::textOf(data, size));
    } catch (const Error& error) {
        fuzz::note("Not JSON", error.what());
        return 0;
    }
    takeRecords(records);
    const UserModel& store = UserModel::instance();
    fuzz::require(store.userInfo() && store.userInfo()->level >= 1, "the player keeps a profile of a level");
    fuzz::require(holdsNoNull(store.userRoles) && holdsNoNull(store.userEquips) && holdsNoNull(store.userSkills) &&
                      holdsNoNull(store.userItems) && holdsNoNull(RuneModel::instance().myRune) &&
                      holdsNoNull(GemStock::instance().userGems),
                  "the player's lists hold no null");
    showRecords();
    return 0;
}
