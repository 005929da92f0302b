#pragma once

#include <map>
#include <string>
#include <vector>

#include "screen/View.h"

namespace velmora {

struct config_drop;

/// The preview of what a summon can yield: its equipment by grade, from the finest down, each grade with its chance.
class LotteryReview : public View {
public:
    /// Lists the equipment whose ids are given; an id that names no piece is left out.
    void Init(const std::vector<std::string>& equips);
    /// Tells each grade's share of the rule that the summon draws from. Without it no chance is shown.
    void showChances(const config_drop& rule);

    static void describe(Members<LotteryReview>& members);

private:
    void addSection(int grade, const std::vector<int>& equips);
    Routine settle();

    Ref<SceneObject> _table, _render, _scroll;
    /// By grade, the weight of its pieces, and of all.
    std::map<int, int> gradeWeights_;
    int totalWeight_ = 0;
};

}  // namespace velmora
