#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Value.h"

namespace velmora {

/// The texts of the chosen language, by dotted key, and its forbidden words. Main thread only.
class Lan {
public:
    static constexpr std::string_view kEnglish = "en_US", kSimplifiedChinese = "zh_CN", kTraditionalChinese = "zh_TW";
    static constexpr std::string_view languageKey = "game1_language_key";

    static Lan& instance();

    /// Loads the language, stores the choice and tells `OnLanChange`. A code without a table changes nothing.
    void setLan(std::string_view language, bool force = false);
    /// The stored language, or else the device's.
    void autoUseLan(bool force);
    /// Installs a table without telling anyone.
    void setLanData(std::string_view lanText);
    std::string autoLan() const;
    /// The stored choice; English when there is none.
    std::string getLannguage() const;

    /// A missing key gives the key. Braces are placeholders only when there are values. See also `lan`.
    std::string getLan(std::string_view key, std::span<const Value> list = {});
    bool haveLan(std::string_view key);
    /// Replaces each "{name}" by that member of `object`.
    std::string getLanWithDic(std::string_view key, const Value& object);

    void sendUnFindKey(std::string_view key);
    /// Collects missing keys and reports all of them at most once a minute.
    void SendKeys(std::string_view key);

    /// Words are forbidden in simplified Chinese only.
    void initSensitive();
    void resetSensitiveWord() { sensitive_.reset(); }
    std::string sensitiveFilter(std::string rawStr);
    std::optional<std::string> checkHaveSensitiveWord(std::string_view rawStr);

    /// Empty until a language is set.
    std::string nowLan;
    /// A subscriber that throws is dropped.
    CallbackList<> OnLanChange;
    /// Given a JSON array of missing keys.
    CallbackOf<const std::string&> reportMissingKeys;
    /// For translators: shows each key in front of its text.
    static inline bool giveKey = false;

    static void describe(Members<Lan>& members);

private:
    Lan() = default;

    const std::string* find(std::string_view key);
    std::string lookUp(std::string_view key);
    void tellSubscribers();
    std::span<const std::string> forbiddenWords();

    JsonData table_;
    OrderedMap<std::string, std::string> cache_;
    std::vector<JsonData> missingKeys_;
    int lastReportTime_ = 0;
    std::optional<std::vector<std::string>> sensitive_;
};

/// The text of a key in the current language: `lan("UI_level_need", level)`.
template <class... Args>
std::string lan(std::string_view key, const Args&... args) {
    [[maybe_unused]] const auto asValue = []<class T>(const T& arg) {
        if constexpr (std::is_unsigned_v<T> && !std::same_as<T, bool>) {
            return Value(static_cast<std::int64_t>(arg));
        } else {
            return Value(arg);
        }
    };
    return Lan::instance().getLan(key, std::array<Value, sizeof...(Args)>{asValue(args)...});
}

}  // namespace velmora
