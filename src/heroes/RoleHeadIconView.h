#pragma once

#include <string>
#include <vector>

#include "screen/View.h"

namespace velmora {

class Toggle;

/// Chooses the player's portrait, or the frame of an achievement around it.
class RoleHeadIconView : public View {
public:
    /// The groups of the cells' toggles.
    static constexpr int kHeadGroup = 49, kAchievementGroup = 48;
    static constexpr int kHeadIcons = 9;

    void Init();
    void OnChange();
    void OnClose();

private:
    void InitList();
    void InitAchivement();
    void clearGrid(float cellWidth, float cellHeight, int perLine);
    int sex() const;

    Toggle* tog_head = nullptr;
    Toggle* tog_achievement = nullptr;
    /// The player's achievements, as the profile had them when the chooser opened.
    std::vector<std::string> achievements_arr;
};

}  // namespace velmora
