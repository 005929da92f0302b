#pragma once

#include <optional>
#include <string>

#include "screen/View.h"

// What the two account panels share. A form has the fields "Label_user" and "Label_pass".
namespace velmora {

/// An account's name and password, as typed or as remembered.
struct Credentials {
    std::string name;
    std::string password;

    /// The name is kept with the preferences and the password in the secure store.
    static Credentials remembered();
    static void forget();
    void remember() const;

    static Credentials typedInto(const SceneObject& form);
    /// Empty, once the player has been told so, when a field is blank.
    static std::optional<Credentials> requiredFrom(const SceneObject& form);
    void showIn(const SceneObject& form) const;
};

/// A form with the password a second time, in "Label_pass1", and a hint about it that follows the typing.
class RegistrationForm : public View {
public:
    /// Empty, once the player has been told so, when the passwords differ.
    std::optional<Credentials> confirmed() const;

protected:
    void onUpdate() override;
};

}  // namespace velmora
