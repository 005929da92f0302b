/*
 * Tests music and sound effects: music runs through one source that fades between tracks, while
 * effects take whichever source is silent. Switching music off is remembered in the preferences.
 */
#include "platform/engine/Preferences.h"
#include "screen/SoundManager.h"
#include "screen/dialogs/MessageBox.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using Sound = Journey;

SoundManager& sound() {
    return SoundManager::Instance();
}

TEST_F(Sound, MusicFadesInAndCrossFades) {
    AudioSource& music = *sound().playMusic("sound/bg_login", 0.8f);
    wait(4);
    // Halfway to 0.8 after 4 seconds; neither the repeated request nor the unknown track below
    // disturbs the rise.
    EXPECT_NEAR(music.volume(), 0.4f, 0.02f);

    sound().playMusic("sound/bg_login", 0.1f);
    sound().playMusic("sound/no_such_track");
    wait(5);
    EXPECT_FLOAT_EQ(music.volume(), 0.8f);

    EXPECT_EQ(sound().playMusic("sound/bg_other", 7), &music);
    wait(2);
    // The old track keeps the source while it fades out, and only then does the clip change.
    EXPECT_EQ(music.clip->name, "sound/bg_login");
    wait(10);
    EXPECT_EQ(music.clip->name, "sound/bg_other");
    EXPECT_FLOAT_EQ(music.volume(), 0.8f);
}

TEST_F(Sound, MusicThatIsSwitchedOffStaysOff) {
    sound().stopMusic(true);
    EXPECT_EQ(Preferences::instance().getInt("musicOn0", 1), 0);
    EXPECT_EQ(sound().playMusic("sound/bg_login"), nullptr);

    sound().revertMusic();
    AudioSource& music = *sound().playMusic("sound/bg_other");
    // The track asked for while music was off starts first, and the new one has yet to replace it.
    EXPECT_EQ(music.clip->name, "sound/bg_login");
    sound().stopMusic(false);
    wait(4);
    EXPECT_FALSE(music.isPlaying());
    // Stopping with false silences the music without storing it as switched off.
    EXPECT_EQ(Preferences::instance().getInt("musicOn0"), 1);
}

TEST_F(Sound, EffectsOverlapAndReuseSilentSources) {
    AudioSource* first = sound().playEffect("sound/ui/coin");
    EXPECT_NE(sound().playEffect("sound/ui/coin"), first);
    wait(5);

    MessageBox::showMessage("Hello");
    tap("btn_ok");
    // The click takes over the source whose coin sound has ended.
    EXPECT_EQ(first->clip->name, "sound/ui/click");

    sound().stopEffect();
    EXPECT_EQ(sound().playEffect("sound/ui/coin"), nullptr);
}

}  // namespace
}  // namespace velmora
