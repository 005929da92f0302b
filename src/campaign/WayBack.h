#pragma once

// A player who came to the campaign to find an item has a hero or equipment screen waiting, hidden, behind it.
namespace velmora::wayBack {

/// False when no screen waits.
bool showWaitingScreen();
/// For when the player goes anywhere else. Unless `isForced`, the equipment screen takes its own way back.
void closeWaitingScreens(bool isForced);

void toMysteryShop();

}  // namespace velmora::wayBack
