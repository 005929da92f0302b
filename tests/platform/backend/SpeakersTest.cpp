/*
 * Opens the sound output under SDL drivers chosen through the environment, once without a device
 * and once with a silent one. The driver has to be set before `Speakers::open`.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/backend/Speakers.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/resources/Resources.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

TEST(SpeakersTest, NoDeviceLeavesTheGameWithoutAnOutput) {
    setenv("SDL_AUDIODRIVER", "none", true);
    EXPECT_EQ(Speakers::open(), nullptr);
    EXPECT_EQ(AudioOutput::current(), nullptr);
}

TEST(SpeakersTest, TakesMoreSoundsThanItHasChannels) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const LogCapture logged;
    const auto speakers = Speakers::open();
    const auto click = Resources::instance().load<AudioClip>("sound/ui/click");
    ASSERT_TRUE(speakers && click);

    // The voice used below is the hundredth, which may have found no channel free; setting its
    // volume and stopping it must still pass without a log message.
    AudioOutput::Voice last = 0;
    for (int i = 0; i < 100; ++i)
        last = speakers->play(click, true, 1);
    speakers->setVolume(last, 0.5f);
    speakers->stop(last);
    EXPECT_THAT(logged.messages(), testing::IsEmpty());
}

}  // namespace
}  // namespace velmora
