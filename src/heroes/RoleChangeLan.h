#pragma once

#include <string_view>

#include "screen/View.h"

namespace velmora {

/// Chooses the language of the game, and keeps a flag beside the one in use.
class RoleChangeLan : public View {
public:
    void Init();

    void OnEnglish();
    void OnFrance();
    void OnChinese();
    void OnTaiWan();
    void OnClose();

private:
    /// On this device at once, and then on the profile, whatever the server answers.
    void choose(std::string_view language, float flagY);
};

}  // namespace velmora
