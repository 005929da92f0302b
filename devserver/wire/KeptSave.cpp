#include "wire/KeptSave.h"

#include <stdexcept>

namespace velmora::server {

void KeptSave::keep(World& world) {
    documents_ = world.database.everything();
}

void KeptSave::putBack(World& world) const {
    if (!documents_) throw std::logic_error("No save was kept to put back");
    world.database.replaceEverything(*documents_);
    // The parsed documents are those of the save as it was; the next request reads them afresh.
    world.savedDocuments.clear();
}

}  // namespace velmora::server
