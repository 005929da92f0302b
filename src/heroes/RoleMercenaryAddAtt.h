#pragma once

#include <memory>
#include <string>
#include <variant>

#include "common/items/ItemVO.h"
#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

class UserHeroVO;
class UserRoleVO;
struct GrowthColumns;

/// The sublimation panel: the points that a hero or the main character spends, one at a time, on attributes, and the
/// reset that takes them all back.
class RoleMercenaryAddAtt : public View {
public:
    using Subject = std::variant<std::shared_ptr<UserHeroVO>, std::shared_ptr<UserRoleVO>>;

    /// The most points that one attribute takes.
    static constexpr int MAX_POINTS = 20;

    /// Opens the panel on a hero or on the main character, in place of one that is open.
    static void open(const Subject& subject);
    static void hide();
    static bool isShown();

    /// Points every request and every figure at this subject, whatever it was shown before.
    void Init(const Subject& record);
    void UpdateList();
    void OnReset();
    /// The button beside the shard bar has no use yet.
    void OnEat() {}

    /// Left for the player to place.
    int freePoints() const { return total - add_point; }
    const Subject& subject() const { return subject_; }

    int total = 0;
    int add_point = 0;
    JsonData _sub_att;
    bool sync = false;
    ItemVO ivo;

private:
    static inline Ref<RoleMercenaryAddAtt> shown_;

    void lookUpWidgets();
    void showRow(int row, const std::string& key);
    /// Greys the buttons whose taps would do nothing.
    void showWhatTakesPoints();
    void showShards();
    void OnAdd(const std::string& key);
    /// After a reply that changed the subject.
    void takeSubject(const Subject& changed);
    void resetPoints();

    bool isHero() const { return subject_.index() == 0; }
    const GrowthColumns& columns() const;
    /// "lv" and "pro".
    JsonData sublimation() const;
    int pointsOn(const std::string& key) const;
    int rows() const;

    Subject subject_;
    bool _init = false;
};

}  // namespace velmora
