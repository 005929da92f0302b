#pragma once

#include "foundation/config/Row.h"
#include "screen/View.h"

namespace velmora {

struct config_star;
struct config_star_group;

/// The talents: three pages that open with the player's level and talent total, ten places on each, and a panel that
/// tells a talent's effect and the price of its next level. The server judges every request; the screen only shows.
class TalentView : public View {
public:
    static constexpr std::string_view kTemplate = "Talent/Talent";
    static constexpr int kPages = 3, kPlaces = 10;
    /// The talent points.
    static constexpr int kTalentItem = 12;

    void Init();
    /// The covers and padlocks of the three page tabs.
    void RefreshPageState();
    void UpdateStars(const config_star_group& cfg);
    void RefreshTalentState(const config_star& cs, SceneObject& parent, bool group_lock_state);
    bool IsPreEnough(const config_star& star) const;
    void ShowDetail(const config_star& star);

    Row<config_star> curr_star;
    Row<config_star_group> curr_group;

    static void describe(Members<TalentView>& members);

private:
    static bool isLocked(const config_star_group& group);
    void choosePage(int page, bool isOn);
    void levelUp(int totop);
    void askReset();
    void showCoin();
};

}  // namespace velmora
