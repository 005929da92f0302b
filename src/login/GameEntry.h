#pragma once

namespace velmora {

/// What follows an accepted login, under the veil's progress bar: the tables, the downloadable content, and then role
/// creation, which a known player only passes through. `outcome` is that of the login's reply.
void enterGame(int outcome);

}  // namespace velmora
