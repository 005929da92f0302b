// The heroes' break-through packs.

#include "handlers/HeroBreakShop.h"

#include "core/Text.h"
#include "game/Feature.h"

namespace velmora::server {
namespace {

// Scaled in offerOf by the rank less two, so a hero of rank 3 costs 150 diamonds and one of rank 5
// costs 450.
constexpr int kPricePerRank = 150;
constexpr int kGold = 50'000;
/// The break-through materials of each element, lesser and greater, from physical to holy.
constexpr int kFirstMote = 191, kFirstCore = 291;

/// By the veteran's first offers.
constexpr std::array kVeteransOffers{3013, 3007, 2005};

// Hands out a reference, so what the callers push or erase changes the player's own list.
Json& offers(const Player& player) {
    return player.list("breakShop");
}

/// The materials that break the hero through, its shards and some gold. Its price grows with its rank.
Json offerOf(const Player& player, int heroType) {
    const Json& hero = player.realm.table("config_hero").row(heroType);
    const int element = hero.at("attrType"), rank = hero.at("rank");
    // Elements count from 1, hence the minus one: element 1 gives materials 191 and 291, element 3
    // gives 193 and 293.
    const std::vector<Award> awards{{.id = kFirstMote + element - 1, .count = 20},
                                    {.id = kFirstCore + element - 1, .count = 5},
                                    {.id = hero.at("chipId"), .count = 10},
                                    {.id = item::kGold, .count = kGold}};
    // Price and awards are fixed here, and buyOffer charges and grants from the stored offer
    // without working them out again.
    return {{"heroid", heroType},
            {"price", kPricePerRank * (rank - 2)},
            {"closetime", player.realm.now() + toInt(player.realm.constant("breakShopSeconds"))},
            {"awards", awards},
            {"attrType", element}};
}

// An offer is over in the very second of its closetime. Both the purchase and the listing call
// this first, so neither sees an ended offer.
void dropEnded(const Player& player) {
    Json& list = offers(player);
    const int now = player.realm.now();
    std::erase_if(list.get_ref<Json::array_t&>(), [now](const Json& offer) { return offer.at("closetime") <= now; });
}

Json buyOffer(Call& call) {
    const Player player = call.player();
    dropEnded(player);
    Json* offer = findBy(offers(player), "heroid", call.integer("heroid"));
    require(offer, "That offer has ended.");
    // A copy, because the pointer leads into the list that the next line erases from, while price
    // and awards are still needed after that.
    const Json bought = *offer;
    eraseAll(offers(player), bought);
    chargeDiamonds(player, bought.at("price"));
    Json reply = grant(player, bought.at("awards").get<std::vector<Award>>());
    reply["breakShopData"] = breakShop::currentOffers(player);
    return reply;
}

void seedVeteran(const Player& player) {
    for (const int heroType : kVeteransOffers)
        offers(player).push_back(offerOf(player, heroType));
}

const Registration registration({
    .name = "heroBreakShop",
    .actions = {{"UserHerobreakShop.buyBreakShopItem", buyOffer}},
    .seedVeteran = seedVeteran,
});

}  // namespace

void breakShop::offerFor(Call& call, int heroType) {
    const Player player = call.player();
    dropEnded(player);
    // A running offer keeps its price and closing time when the hero comes up again. An ended one
    // has just been dropped, so the hero gets a new offer with the full time.
    if (!findBy(offers(player), "heroid", heroType)) offers(player).push_back(offerOf(player, heroType));
    // Looked up afresh, as the offer may have been pushed only now. It is there in either case, so
    // the pointer is not null.
    call.sys["breakShopData"] = *findBy(offers(player), "heroid", heroType);
}

Json breakShop::currentOffers(const Player& player) {
    dropEnded(player);
    // Both branches give a Json by value, so the caller gets a copy of the list and cannot change
    // the stored one through it.
    return offers(player).empty() ? Json("") : offers(player);
}

}  // namespace velmora::server
