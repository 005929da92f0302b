#pragma once

namespace velmora {

struct Options;

/// The client as a fight computer: it fetches the tables and scripts, prints a line once it listens at the options'
/// `servicePort`, and answers jobs until it is told to stop by a signal. Throws `IoError` when it cannot start.
void runFightService(const Options& options);

}  // namespace velmora
