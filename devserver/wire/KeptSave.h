#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/World.h"

namespace velmora::server {

/// A copy of the whole save at one point, for a test that plays on from there again and again: what was taken, bought
/// or done once since, which the server would now refuse, is there to do again once the copy is put back.
class KeptSave {
public:
    /// Keeps the save as it is now, in place of any copy kept before.
    void keep(World& world);
    /// Puts the kept copy in the place of the save, whole: what was written since goes, and what was read since is read
    /// again. Throws when nothing was kept.
    void putBack(World& world) const;

private:
    std::optional<std::map<std::string, std::string>> documents_;
};

}  // namespace velmora::server
