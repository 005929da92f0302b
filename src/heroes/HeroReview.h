#pragma once

#include <string>

#include "screen/View.h"

namespace velmora {

class UserHeroVO;

/// Several heroes side by side with their skills: the player's own at their levels, any other fresh, with its first
/// stars and every skill at level 0.
class HeroReview : public View {
public:
    static constexpr std::string_view kTemplate = "HeroInfo/HeroReview";

    /// `heroIds` lists hero types, "1002,3013". A list that is open makes way for the new one.
    static HeroReview& open(const std::string& heroIds);

    void Init(const std::string& heroIds);
    /// Fills one entry's name and skill lines.
    void Toggle3(const UserHeroVO& _hero_vo, SceneObject& render);

    static void describe(Members<HeroReview>& members);

private:
    static inline Ref<HeroReview> _this;
};

}  // namespace velmora
