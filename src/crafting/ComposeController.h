#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class ComposeView;
class ComposeHeroView;

/// Opens the workshop (universal shards, books and pieces) and the hero temple.
class ComposeController {
public:
    static ComposeController& Instance();

    /// Takes the town's place.
    void ShowView();
    void HideView();
    /// Recounts the yield of the stacks chosen for breaking down.
    void UpdateGetCount();
    /// Takes the town's place, and tells the server.
    void ShowViewHero();
    void HideViewHero();

    bool isShown() const;

private:
    Ref<ComposeView> view;
    Ref<ComposeHeroView> viewHero;
};

}  // namespace velmora
