/*
 * Plays one looping music source and a pool of effect sources, all of them components of one host
 * object that is made anew when it has gone. `playMusic` fades the present track out and leaves a
 * delayed `fadeIn` to swap the clip and bring the new one up. The two switches are read from the
 * preferences at construction and decide whether a request makes a sound. Clips that were found
 * stay cached by name.
 */
#include "screen/SoundManager.h"

#include "platform/engine/Preferences.h"
#include "platform/engine/SceneObject.h"
#include "platform/script/ScriptClass.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr std::string_view kMusicKey = "musicOn0", kEffectKey = "effectOn0";
constexpr float kFadeInSeconds = 8, kFadeOutSeconds = 3;

}  // namespace

SoundManager& SoundManager::Instance() {
    static SoundManager manager;
    return manager;
}

AudioSource* SoundManager::playMusic(const std::optional<std::string>& name, float volume) {
    log::debug("current music {}", name.value_or(""));
    // A lost source is null here, so the same track starts again after its host has gone. A
    // missing name never equals the current one and passes on.
    if (name == currentMusicName_ && music_) return music_.get();

    const std::string track = name.value_or(currentMusicName_);
    if (!musicOn_) {
        currentMusicName_ = track;
        return nullptr;
    }
    const auto clip = getClip(track);
    // A track without a clip changes nothing: the present music and its name stay.
    if (!clip) return music_.get();

    currentMusicName_ = track;
    if (music_) {
        music_->fadeTo(0, kFadeOutSeconds);
        // When B and then C are asked for within the 3 seconds, B's pending start is cancelled and
        // only C comes in.
        trackChange_.stop();
        trackChange_ = music_->after(kFadeOutSeconds, [this, clip, volume] { fadeIn(clip, volume); });
    } else {
        music_ = getOneNewAudioSource(false);
        fadeIn(clip, volume);
    }
    return music_.get();
}

void SoundManager::fadeIn(std::shared_ptr<const AudioClip> clip, float volume) {
    if (volume >= 0 && volume <= 1) currentMusicVolume_ = volume;
    music_->clip = std::move(clip);
    music_->loop = true;
    // Silence is set before `play`, so that the track is not heard at the source's earlier volume
    // before the fade begins.
    music_->setVolume(0);
    music_->play();
    music_->fadeTo(currentMusicVolume_, kFadeInSeconds);
}

void SoundManager::setMusicVolume(float volume) {
    currentMusicVolume_ = volume;
    if (!music_) return;
    // A fade-in still running would go on pulling the volume towards its old target.
    if (!trackChange_.isRunning()) music_->stopFade();
    music_->setVolume(volume);
}

void SoundManager::stopMusic(bool isSaveSetting) {
    musicOn_ = false;
    // A change still pending would start its track after the music was switched off.
    trackChange_.stop();
    if (music_) music_->stop();
    if (isSaveSetting) saveSetting();
}

void SoundManager::revertMusic() {
    musicOn_ = true;
    // The switch must be on first, or `playMusic` would only remember the track. Passing the
    // current name instead of none would return early with the stopped source.
    playMusic(std::nullopt);
    saveSetting();
}

AudioSource* SoundManager::playEffect(const std::string& name, float volume) {
    const auto clip = effectOn_ ? getClip(name) : nullptr;
    if (!clip) return nullptr;
    AudioSource& source = getOneNewAudioSource(true);
    source.clip = clip;
    source.playOneShot(clip, volume);
    return &source;
}

AudioSource* SoundManager::playEffect(const std::shared_ptr<const AudioClip>& clip, float volume) {
    if (!effectOn_ || !clip) return nullptr;
    // This source stays out of `effectSources_`, so neither reuse nor `clearCache` touches it.
    AudioSource& source = getOneNewAudioSource(false);
    source.playOneShot(clip, volume);
    return &source;
}

void SoundManager::stopEffect() {
    effectOn_ = false;
    saveSetting();
}

void SoundManager::revertEffect() {
    effectOn_ = true;
    saveSetting();
}

void SoundManager::clearCache() {
    std::erase_if(effectSources_, [](const Ref<AudioSource>& source) {
        if (source && source->isPlaying()) return false;
        if (source) source->remove();
        return true;
    });
}

void SoundManager::readSetting() {
    // A switch that was never saved counts as on.
    musicOn_ = Preferences::instance().getInt(kMusicKey, 1) == 1;
    effectOn_ = Preferences::instance().getInt(kEffectKey, 1) == 1;
}

void SoundManager::saveSetting() const {
    Preferences::instance().setInt(kMusicKey, musicOn_);
    Preferences::instance().setInt(kEffectKey, effectOn_);
}

std::shared_ptr<const AudioClip> SoundManager::getClip(const std::string& name) {
    if (const auto kept = audioCache_.find(name); kept != audioCache_.end()) return kept->second;
    const auto clip = name.empty() ? nullptr : ResUtil::getResource<AudioClip>(name);
    // A miss is not cached, so a clip that becomes available later is found by the next call.
    if (clip) audioCache_[name] = clip;
    return clip;
}

AudioSource& SoundManager::getOneNewAudioSource(bool useForOneShot) {
    // Sources go with their host, so the pool is emptied when a new host is made.
    if (!host_ || host_->isDoomed()) {
        host_ = SceneObject::create("Sound");
        effectSources_.clear();
    }
    if (!useForOneShot) return host_->add<AudioSource>();

    for (const Ref<AudioSource>& source : effectSources_)
        if (source && !source->isPlaying()) return *source;
    // The pool grows only when no source is idle: three overlapping effects need three sources,
    // and a fourth reuses one that has ended.
    return *effectSources_.emplace_back(host_->add<AudioSource>());
}

void SoundManager::describe(Members<SoundManager>& members) {
    members.property("Instance", &Instance);
    // The lambda picks the overload that takes a name, since `playEffect` alone would be
    // ambiguous.
    members.method("playEffect", [](SoundManager& self, const std::string& name, float volume) {
        return self.playEffect(name, volume);
    });
    VELMORA_METHODS(members, playMusic, setMusicVolume, isMusicOn, isEffectOn);
}

VELMORA_SCRIPT_CLASS(SoundManager);

}  // namespace velmora
