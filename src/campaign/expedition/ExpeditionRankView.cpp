/*
 * Draws the statistics held by `ExpeditionModel` as bars, with a scale beside them and the
 * player's portrait on their own bar. They must have been fetched before `open` is called, as
 * nothing is requested here. Bar heights are shares of the same top value that labels the scale.
 */
#include "campaign/expedition/ExpeditionRankView.h"

#include <algorithm>

#include "campaign/expedition/ExpeditionModel.h"
#include "common/HeadPortrait.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

constexpr std::size_t kChartedLevels = 15;
constexpr int kScaleMarks = 4;
constexpr float kBarHeight = 378, kHeadAboveFullBar = 231;
constexpr int kMale = 1, kRoundPortrait = 1;

// A whole of 0 gives 0, so that a chart without players does not divide by zero.
float share(double part, double whole) {
    return whole == 0 ? 0 : float(part) / float(whole);
}

}  // namespace

void ExpeditionRankView::open() {
    ExpeditionModel& expedition = ExpeditionModel::instance();
    object().setActive(true);
    onClick("btn_return", [this] { object().setActive(false); });

    std::ranges::sort(expedition.tempArray);
    const int top = expedition.tempArray.at(std::min(expedition.tempArray.size(), kChartedLevels) - 1);
    showScale(top);
    for (std::size_t level = 0; level < kChartedLevels; ++level) {
        const bool isKnown = level < expedition.rankArray.size();
        showBar(int(level), isKnown ? share(expedition.rankArray[level], top) : 0,
                isKnown && int(level) == expedition.myLevel);
    }
    showShareOvertaken();
}

void ExpeditionRankView::showScale(int top) {
    for (int mark = 1; mark <= kScaleMarks; ++mark) {
        // A top of 20 gives the marks 5, 10, 15 and 20. Below 4 the quarters would repeat, as 3
        // would give 1, 2, 2 and 3, so only the last mark is written.
        const bool isShown = top >= kScaleMarks || mark == kScaleMarks;
        label("Label_" + std::to_string(mark))
            .setText(isShown ? std::to_string(roundToInt(double(top) * mark / kScaleMarks)) : "");
    }
}

void ExpeditionRankView::showBar(int level, float height, bool isMine) {
    auto& bar = object("percentRoot").childAt(level).require<Sprite>();
    bar.setSprite(isMine ? "ditu10" : "ditu09");
    bar.setFillAmount(height);

    SceneObject& head = findNamed(bar.object(), "Texture_icon");
    head.setActive(isMine);
    if (!isMine) return;
    head.require<Picture>().setImage(GetHeadIcon(UserModel::instance().profile().headIcon, kMale, kRoundPortrait));
    // The portrait rides on the bar's end: a full bar puts it at 231, a half one at 231 - 189 =
    // 42.
    head.setLocalPosition({0, kHeadAboveFullBar - (1 - height) * kBarHeight, 0});
}

// With 50, 30 and 20 players and the player on index 2, 80 of 100 are passed, or 80%. Were the
// player alone there, 81 of 81 would count, or 100%.
void ExpeditionRankView::showShareOvertaken() {
    const ExpeditionModel& expedition = ExpeditionModel::instance();
    double passed = 0, sum = 0;
    int level = 0;
    for (const int players : expedition.rankArray) {
        // A player who stands alone at a level counts that level too, so that the leader is ahead of everybody.
        if (level < expedition.myLevel || (level == expedition.myLevel && players == 1)) passed += players;
        sum += players;
        ++level;
    }
    const std::string percentage = CT::FrTxtReplace(formatText("{0:f2}", share(passed, sum) * 100));
    label("Label_over").setText(lan("UI_overPlayer", percentage + "%"));
}

}  // namespace velmora
