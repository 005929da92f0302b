#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

class LoadingVL;
class SceneObject;

/// How the veil looks for one show.
struct VeilOptions {
    /// The busy line of the dim look; "Loading" when empty.
    std::string text;
    /// A picture, a tip and a progress bar in place of the dim look.
    bool showTexture = false;
    bool allBlack = false;
    /// Replaces the random tips.
    std::string outTip;
    /// The game's own picture in place of a hero's.
    bool gameLoading = false;
    /// Matters only to the show that makes the veil; the interface root when null.
    SceneObject* parent = nullptr;
    /// Lets frames run as fast as they can until the veil goes: steps that wait a frame each then pass quickly, and
    /// the player sees nothing of it while the picture covers the screen. Only with `showTexture`.
    bool hurries = false;
};

/// The busy overlay. It goes away once there have been as many hides as shows.
class LoadingController {
public:
    static LoadingController& instance();

    LoadingVL& showLoading(const VeilOptions& options = {});
    void hideLoading();
    /// Hides it whatever the count.
    void clear();
    bool isLoading() const;
    /// From 0 to 1.
    void setPro(float pro);

    static void describe(Members<LoadingController>& members);

private:
    LoadingController() = default;

    void endHurry();

    Ref<LoadingVL> veil_;
    bool isHurrying_ = false;
    int showCount_ = 0;
    int hideCount_ = 0;
};

}  // namespace velmora
