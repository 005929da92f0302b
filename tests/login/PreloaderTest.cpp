/*
 * Drives the loading book on its own screen, from its progress text to the moment it closes
 * itself, and checks that the first boss's skeleton is ready once its preloading reports back.
 */
#include "login/PreLoaderController.h"
#include "login/PreloaderVL.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "screen/Screens.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using Preloading = Journey;

TEST_F(Preloading, TheBookClosesItselfAfterItsSpell) {
    auto& book = openScreen<PreloaderVL>("Preloader/Preloader");
    PreLoaderController::instance().preloadingScreen = book;
    book.init();
    book.showProgress(0.333f, "Reading ");
    EXPECT_THAT(text("label_desc"), testing::MatchesRegex("Reading 33.3%"));

    int cues = 0;
    book.PlayEffect1([&] { ++cues; });
    untilGone("bg_book");
    // The book goes before the screen around it, so both are awaited in that order and the cue is
    // counted last.
    EXPECT_TRUE(sees("Preloader"));
    untilGone("Preloader");
    EXPECT_EQ(cues, 1);
}

TEST_F(Preloading, TheOpeningBossIsReadAheadOfItsFight) {
    bool isReady = false;
    PreLoaderController::instance().initBigBoss([&] { isReady = true; });
    until([&] { return isReady; });
    EXPECT_TRUE(open("SpineRes/monster/qishiboss/qishiboss").require<SkeletonAnimation>().hasAnimation("Idle7"));
}

}  // namespace
}  // namespace velmora
