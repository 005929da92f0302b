#pragma once

#include <string>

namespace velmora {

class Driver;

/// Holds the local server's books against what the client shows, as when a player stops playing:
///
/// - the gold, diamonds, energy, guild points, level and experience of the profile, and every stack in the bag;
/// - every payment that the stand-in store took is credited once: a transaction handed over twice still credits one
///   order, a failed or cancelled purchase credits none, and the server's total of money paid is the sum of the
///   prices of the orders it credited;
/// - no paid purchase is left unsettled, neither at the store nor in the client's own list.
///
/// It first lets the client finish what it is doing. After a bad line it heals the line, lets held replies go, and has
/// the client reload its profile and bag and check its paid purchases, as the next login would: a reply that the line
/// lost leaves the client behind the server, and that is no fault.
///
/// Returns a line that sums the books up; throws `DriveError` that lists every disagreement.
std::string checkLedger(Driver& driver);

}  // namespace velmora
