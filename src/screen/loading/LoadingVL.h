#pragma once

#include <string>
#include <vector>

#include "screen/View.h"

namespace velmora {

struct config_hero;

/// The veil. Its dim look is a dark layer with a busy line; its art look a picture, a tip and a progress bar.
class LoadingVL : public View {
public:
    void init();
    /// Despite the name, true chooses the art look.
    void hideTexttureAndProgress(bool art);
    /// Has no effect on the dim look.
    void setProgress(float pro);
    void changeRandomTip();
    void refresh();

    std::string text;
    /// Replaces the random tips when it is not empty.
    std::string outTips;
    bool gameLoading = false;
    bool allBlack = false;
    /// The real time of the last switch to the dim look.
    double startTime = 0;

    static void describe(Members<LoadingVL>& members);

protected:
    void onUpdate() override { refresh(); }

private:
    std::string pickTip();
    void changePicture();
    void showHero(const config_hero& hero);
    void showRating(int number, int stars);

    /// So long ago that the first art look gets its tip at once.
    double lastTipTime_ = -20;
    std::vector<std::string> tips_;
    std::string currentImg_;
};

}  // namespace velmora
