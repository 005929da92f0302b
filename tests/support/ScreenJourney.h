#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/SceneObject.h"
#include "support/Journey.h"

namespace velmora {

/// A journey on one screen, opened from its template before each test, whose parts are found by name.
class ScreenJourney : public Journey {
protected:
    explicit ScreenJourney(std::string templateName) : templateName_(std::move(templateName)) {}

    void SetUp() override {
        Journey::SetUp();
        screen = open(templateName_);
    }

    /// The component of this kind on the part with this name.
    template <class T>
    T& the(std::string_view name) {
        return screen->find(name)->require<T>();
    }

    Ref<SceneObject> screen;

private:
    std::string templateName_;
};

}  // namespace velmora
