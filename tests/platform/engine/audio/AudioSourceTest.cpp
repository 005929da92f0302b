/*
 * Plays a two-second clip through a source and checks its timing, fading and release, with a
 * recording output or with none.
 */
#include <map>

#include "platform/engine/SceneObject.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/resources/Resources.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

// volumes holds just the voices still playing, numbered from 1. Constructing an Ear is enough to
// make it the output, as the loop case hands it to nobody.
struct Ear : AudioOutput {
    Voice play(const std::shared_ptr<const AudioClip>&, bool, float volume) override {
        volumes[++last] = volume;
        return last;
    }
    void setVolume(Voice voice, float volume) override { volumes.at(voice) = volume; }
    void stop(Voice voice) override { volumes.erase(voice); }

    Voice last = 0;
    std::map<Voice, float> volumes;
};

/// Sixteen samples, at eight a second.
const std::string kWave =
    "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x08\0\0\0\x08\0\0\0\1\0\x08\0data\x10\0\0\0"s + std::string(16, '\x80');

using AudioSourceTest = Journey;

TEST_F(AudioSourceTest, KeepsTimeWithNoOutput) {
    AudioSource& source = SceneObject::create("speaker").add<AudioSource>();
    source.playOneShot(AudioClip::decode({.bytes = kWave}));
    // Sixteen samples at eight a second last two seconds: 1.9 is still inside, 2.1 is past the
    // end.
    wait(1.9);
    EXPECT_TRUE(source.isPlaying());
    wait(0.2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ALoopFadesAndEndsWithItsObject) {
    Ear ear;
    AudioSource& source = SceneObject::create("speaker").add<AudioSource>();
    source.clip = AudioClip::decode({.bytes = kWave});
    source.loop = true;
    source.play();
    source.fadeTo(0, 8);
    wait(6);
    EXPECT_TRUE(source.isPlaying());
    // Six of the eight seconds have passed, leaving 1 - 6 / 8 = 0.25, and the three rounds of the
    // clip used one voice.
    EXPECT_THAT(ear.volumes, ElementsAre(Pair(1, FloatNear(0.25f, 0.01f))));

    source.object().destroy();
    step();
    EXPECT_TRUE(ear.volumes.empty());
}

TEST(AudioClipTest, RefusesAFileThatIsCutShort) {
    // Each length ends inside the header, before the first sample.
    for (std::size_t size : {0, 6, 14, 22, 38})
        EXPECT_THROW(AudioClip::decode({.bytes = kWave.substr(0, size)}), FormatError) << size;
}

}  // namespace
}  // namespace velmora
