/*
 * Moves an account's name and password between the form fields, the remembered values and the code
 * that logs in or registers. A failed check shows its message and returns an empty optional, so
 * callers need only test the result. The registration form also renews its hint at each update;
 * the length it mentions is advice and is not enforced here.
 */
#include "login/AccountForms.h"

#include "foundation/text/Lan.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Preferences.h"
#include "platform/host/CredentialStore.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/InputField.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

constexpr const char* kNameKey = "login_user_name";
constexpr const char* kPasswordKey = "login_user_pass";
constexpr int kAdvisedPasswordLength = 6;

InputField& field(const SceneObject& form, std::string_view name) {
    return findNamed(form, name).require<InputField>();
}

// Returns nullopt so that a failing check can show its message and leave in a single return
// statement.
std::nullopt_t complain(std::string_view key) {
    MessageText::AddMessageText(lan(key));
    return std::nullopt;
}

std::string hintFor(const std::string& password, const std::string& repeated) {
    if (password.empty()) return "";
    // A mismatch goes before the length, and a repeat still empty is no mismatch: "abc" alone gets
    // the length hint, "abc" with "ab" the mismatch.
    if (!repeated.empty() && repeated != password) return lan("UI_pw_must_same");
    // Counts UTF-16 units, so a character outside the basic plane, such as an emoji, counts as two
    // or more.
    return text::utf16Length(password) < kAdvisedPasswordLength ? lan("UI_pw_length_small") : "";
}

}  // namespace

VELMORA_COMPONENT(RegistrationForm);

Credentials Credentials::remembered() {
    return {Preferences::instance().getString(kNameKey), CredentialStore::instance().get(kPasswordKey).value_or("")};
}

void Credentials::forget() {
    Preferences::instance().remove(kNameKey);
    CredentialStore::instance().remove(kPasswordKey);
}

void Credentials::remember() const {
    Preferences::instance().setString(kNameKey, name);
    CredentialStore::instance().set(kPasswordKey, password);
}

Credentials Credentials::typedInto(const SceneObject& form) {
    return {field(form, "Label_user").value(), field(form, "Label_pass").value()};
}

std::optional<Credentials> Credentials::requiredFrom(const SceneObject& form) {
    Credentials typed = typedInto(form);
    // The name is checked first, so with both fields blank only its message appears.
    if (typed.name.empty()) return complain("UI_name_must_valid");
    if (typed.password.empty()) return complain("UI_pw_must_valid");
    return typed;
}

void Credentials::showIn(const SceneObject& form) const {
    field(form, "Label_user").setValue(name);
    field(form, "Label_pass").setValue(password);
}

std::optional<Credentials> RegistrationForm::confirmed() const {
    Credentials typed = Credentials::typedInto(object());
    if (typed.password != input("Label_pass1").value()) return complain("UI_pw_must_same");
    return typed;
}

void RegistrationForm::onUpdate() {
    label("Label_tip").setText(hintFor(input("Label_pass").value(), input("Label_pass1").value()));
}

}  // namespace velmora
