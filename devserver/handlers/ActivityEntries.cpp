/*
 * Functions enrolled while constants initialise collect in one function-local list, created on
 * first use so that initialisation order between files cannot matter.
 */
#include "handlers/ActivityEntries.h"

#include <vector>

namespace velmora::server {
namespace {

std::vector<ActivityEntries::Add>& enrolled() {
    static std::vector<ActivityEntries::Add> adds;
    return adds;
}

}  // namespace

ActivityEntries::ActivityEntries(Add add) {
    enrolled().push_back(add);
}

void ActivityEntries::addAll(const Player& player, Json& activities) {
    for (const Add add : enrolled())
        add(player, activities);
}

}  // namespace velmora::server
