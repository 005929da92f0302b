#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/audio/AudioSource.h"

namespace velmora {

/// Plays the music and the effects, and keeps the player's two switches. Its sources go with the scene.
class SoundManager {
public:
    static SoundManager& Instance();

    /// Cross-fades to a track, or to the one asked for last when there is no name. While music is off the track is only
    /// remembered. A volume outside 0 to 1 keeps the present one.
    AudioSource* playMusic(const std::optional<std::string>& name, float volume = 1);
    void setMusicVolume(float volume);
    void stopMusic(bool isSaveSetting);
    void revertMusic();
    bool isMusicOn() const { return musicOn_; }
    const std::string& currentMusicName() const { return currentMusicName_; }

    /// Null while effects are off, and for a path without a clip. The source is used again once the clip has ended.
    AudioSource* playEffect(const std::string& name, float volume = 1);
    /// On a source that is the caller's to keep.
    AudioSource* playEffect(const std::shared_ptr<const AudioClip>& clip, float volume = 1);
    /// Effects that are playing go on to their end.
    void stopEffect();
    void revertEffect();
    bool isEffectOn() const { return effectOn_; }

    /// Destroys the effect sources that are silent.
    void clearCache();
    void readSetting();
    void saveSetting() const;
    std::shared_ptr<const AudioClip> getClip(const std::string& name);

    static void describe(Members<SoundManager>& members);

private:
    SoundManager() { readSetting(); }

    void fadeIn(std::shared_ptr<const AudioClip> clip, float volume);
    AudioSource& getOneNewAudioSource(bool useForOneShot);

    bool musicOn_ = true;
    bool effectOn_ = true;
    Ref<AudioSource> music_;
    std::string currentMusicName_;
    float currentMusicVolume_ = 1;
    /// Runs while the old track fades out.
    RoutineHandle trackChange_;

    Ref<SceneObject> host_;
    std::vector<Ref<AudioSource>> effectSources_;
    std::map<std::string, std::shared_ptr<const AudioClip>> audioCache_;
};

}  // namespace velmora
