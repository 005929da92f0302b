#pragma once

#include "game/Call.h"

// The heroes' break-through packs: one offer a hero, for a while after the hero joins the player.
namespace velmora::server::breakShop {

/// Offers the hero's pack, unless it is on offer already, and puts the offer into the reply's side channel, where the
/// client takes it for the pop-up that follows the hero's arrival.
void offerFor(Call& call, int heroType);

/// The offers that have not ended, as the replies list them: the empty text when there are none.
Json currentOffers(const Player& player);

}  // namespace velmora::server::breakShop
