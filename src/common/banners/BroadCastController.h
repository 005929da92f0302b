#pragma once

#include <string>

#include "platform/base/Ref.h"

namespace velmora {

class BroadCastVL;

/// Announces other players' feats on a banner near the top of the screen.
class BroadCastController {
public:
    static BroadCastController& instance();

    /// The sentence, in the current language, for a text key and its arguments joined by "$@&$". Any other text stays
    /// as it is. Throws for a record that lacks a piece or names no row.
    static std::string getBroadCast(const std::string& msg);
    /// Queues a finished text.
    void showOneBroadCast(std::string msg);

private:
    Ref<BroadCastVL> _view;
};

}  // namespace velmora
