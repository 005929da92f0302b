#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"

namespace velmora {

/// Reveals the text that its object's label has at its first step, character by character, and then removes itself.
class Typewriter : public Component {
public:
    /// Takes this frame's step now, so that the whole text never flashes up.
    void reveal();

    int charsPerSecond = 40;

protected:
    void onUpdate() override { reveal(); }

private:
    /// Tells how many characters' time to wait after it.
    int advance();

    std::optional<std::string> fullText_;
    std::size_t shown_ = 0;
    double nextTime_ = 0;
};

}  // namespace velmora
