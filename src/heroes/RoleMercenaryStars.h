#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/items/ItemVO.h"
#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

class UserHeroVO;
class UserRoleVO;

/// The star-up panel of a hero or of the main character. It draws the figure of the star being earned, one point lit
/// for each tenth, and spends the unit's shards on the next point. When a star is completed, its points fly to it.
class RoleMercenaryStars : public View {
public:
    using Subject = std::variant<std::shared_ptr<UserHeroVO>, std::shared_ptr<UserRoleVO>>;

    static constexpr std::string_view kTemplate = "RoleMercenary/RoleMercenaryStars";
    static constexpr int kFigures = 12, kPoints = 10, kBigStars = 5;
    static constexpr float kTopStar = 5;
    static constexpr float kFlightSeconds = 0.5f;
    /// Stands in for any hero's shards once the shards of its rank and element have run out too.
    static constexpr int kUniversalShard = 146;

    /// Opens the panel on a hero or the main character. One that is open is closed first, as it could not be closed
    /// later.
    static RoleMercenaryStars& open(const Subject& subject);
    static void closePanel();
    static bool isShowing();

    void Init(const Subject& subject);
    /// Draws the labels, the bar, the points, the lines and the big stars from the record.
    void StarView();
    /// The bonus of the growth step at that star value; empty when the table has no such step.
    static std::string GetStarDesc(float star, const JsonData& growth);

    void OnStar();
    void OnClose();
    /// Shows the step just taken: the points fly to a completed star, or the new point flashes.
    void MoveStar();
    void FlyEff(const std::string& prefix);

    /// Which figure is drawn, 1 to 12.
    int constellation = 1;
    /// Set after a step that completed a star.
    bool _isStarIntChange = false;
    /// The shards: `id`, `count` needed and `total` held.
    ItemVO ivo;

    /// For trying out a figure: shows it with this many tenths lit.
    float starTestFloat = 0;
    void InitLineAndLight();
    /// Write where the points and the lines of the figure stand to the log, in the form of the tables below.
    void PrintXY4() const;
    void PrintXY56() const;

    /// A line of a figure: the middle, the angle in degrees and the length.
    struct Segment {
        float x = 0, y = 0, angle = 0, length = 0;
    };
    using Group = std::vector<Segment>;
    /// Point k of figure c at `_stars_pos[(c - 1) * 20 + 2 * k]` and the next. Both tables are built by the first
    /// `Init`.
    static inline std::vector<float> _stars_pos;
    /// By figure, its groups of lines; group g is drawn once g + 2 points are lit.
    static inline std::vector<std::vector<Group>> _lines_pos;

    static void describe(Members<RoleMercenaryStars>& members);

private:
    double star() const;
    float starFloat() const;
    int starInt() const;
    JsonData growth() const;

    void showSubject();
    void OnStarHero();
    void OnStarRole();
    void afterStep();
    /// The list of what the step would use, or nothing when the player must find more shards first.
    std::optional<std::string> heroCosts() const;

    static void InitPosData();
    void InitLineAndLightStars();
    void showLines(int lit);
    void setTwinkle(SceneObject& point, bool on) const;

    std::shared_ptr<UserHeroVO> _hero_vo;
    std::shared_ptr<UserRoleVO> _userRoleVO;

    static inline Ref<RoleMercenaryStars> _this;
};

}  // namespace velmora
