/*
 * Turns dotted keys into texts of the chosen language and masks the words forbidden in it.
 * `setLan` installs a parsed table through `setLanData`, stores the choice and then tells the
 * subscribers. Lookups go through `find`, which walks the table and caches what it finds; `lookUp`
 * adds the fallback to the key itself and the reporting of misses. The forbidden words are loaded
 * on first use and kept until they are reset, even while another language is set.
 */
#include "foundation/text/Lan.h"

#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeFormatUtil.h"
#include "foundation/util/CT.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/resources/Resources.h"
#include "platform/host/Device.h"
#include "platform/script/ScriptClass.h"
#include "platform/widgets/Label.h"

namespace velmora {

namespace {

constexpr int kReportInterval = 61;
/// Lies beside the language tables.
constexpr std::string_view kWordList = "SensitiveWords";

/// The tables' texts fall back on what their rows hold, so such a key is never missing.
bool isTableKey(std::string_view key) {
    return key.starts_with("config");
}

}  // namespace

Lan& Lan::instance() {
    static Lan service;
    return service;
}

void Lan::setLan(std::string_view language, bool force) {
    if (language.empty() || (!force && language == nowLan)) return;
    const auto table = Resources::instance().find<TextAsset>(fmt::format("Lan/{}", language));
    // The word list lies in the same folder and would be found as a text too, so it is refused by
    // name before it can replace the table.
    if (!table || language == kWordList) {
        log::warning("There is no language table for \"{}\"", language);
        return;
    }
    setLanData(table->text);
    nowLan = language;
    Preferences::instance().setString(languageKey, nowLan);
    Label::setTranslator([](std::string_view key) { return lan(key); });
    // Last, so that subscribers asking for texts already get the new language.
    tellSubscribers();
}

void Lan::tellSubscribers() {
    // Walks a copy, because a handler that throws is removed from the list during the walk.
    for (const Callback& subscriber : std::vector(OnLanChange.handlers()))
        if (!log::guarded(subscriber)) OnLanChange.remove(subscriber);
}

void Lan::autoUseLan(bool force) {
    setLan(Preferences::instance().getString(languageKey, autoLan()), force);
}

void Lan::setLanData(std::string_view lanText) {
    table_ = JsonMapper::ToObject(lanText);
    // Cached texts come from the old table and would otherwise hide the new ones.
    cache_.clear();
}

std::string Lan::autoLan() const {
    const SystemLanguage system = Device::instance().systemLanguage;
    const bool chinese = system == SystemLanguage::ChineseSimplified || system == SystemLanguage::ChineseTraditional;
    return std::string(chinese ? kSimplifiedChinese : kEnglish);
}

std::string Lan::getLannguage() const {
    return Preferences::instance().getString(languageKey, kEnglish);
}

// The key "a.b" reads member "b" of member "a". Only hits are cached, so a missing key is walked
// again at each call. The pointer leads into the cache, which `setLanData` clears.
const std::string* Lan::find(std::string_view key) {
    if (const std::string* cached = cache_.tryGet(key)) return cached;
    JsonData found = table_;
    for (const std::string& part : text::split(key, '.'))
        found = found[part];
    return found.isPresent() ? &cache_.set(std::string(key), found.toText()) : nullptr;
}

std::string Lan::lookUp(std::string_view key) {
    if (const std::string* found = find(key)) return *found;
    if (table_.isAbsent()) {
        log::error("使用前，请先通过installLan()初始化多语言数据");
    } else {
        sendUnFindKey(key);
    }
    return std::string(key);
}

std::string Lan::getLan(std::string_view key, std::span<const Value> list) {
    std::string found = lookUp(key);
    // Values go in before `FrTxtReplace`, so the decimals they bring are rewritten too.
    if (!list.empty()) found = formatTextWith(found, list);
    return giveKey ? fmt::format("{}:{}", key, found) : CT::FrTxtReplace(std::move(found));
}

bool Lan::haveLan(std::string_view key) {
    return find(key) != nullptr;
}

std::string Lan::getLanWithDic(std::string_view key, const Value& object) {
    std::string found = lookUp(key);
    // Properties are all filled in before fields. If a value itself holds a placeholder, a member
    // that comes later still replaces it.
    for (const Member::Kind kind : {Member::Kind::Property, Member::Kind::Field}) {
        for (const Member& member : object.toInstance().type->members()) {
            if (member.kind != kind) continue;
            const std::string placeholder = fmt::format("{{{}}}", member.name);
            if (text::contains(found, placeholder))
                found = text::replaceAll(found, placeholder, object.member(member.name).toText());
        }
    }
    return found;
}

void Lan::sendUnFindKey(std::string_view key) {
    if (isTableKey(key)) return;
    log::missing("text", key);
    reportMissingKeys(fmt::format("[\"{}\"]", key));
}

void Lan::SendKeys(std::string_view key) {
    if (isTableKey(key)) return;
    // Keys are never taken out again, so each report repeats the earlier ones.
    if (std::ranges::find(missingKeys_, JsonData(key)) == missingKeys_.end()) missingKeys_.emplace_back(key);
    const int now = TimeFormatUtil::serverTime();
    // The first key only starts the clock: if it comes at 1000, a call at 1060 reports nothing and
    // one at 1061 reports.
    if (lastReportTime_ == 0) lastReportTime_ = now;
    if (now - lastReportTime_ < kReportInterval) return;
    lastReportTime_ = now;
    reportMissingKeys(JsonData::array(missingKeys_).ToJson());
}

void Lan::initSensitive() {
    if (sensitive_ || nowLan != kSimplifiedChinese) return;
    // A list that cannot be loaded counts as empty and is not tried again until
    // `resetSensitiveWord`.
    const auto list = Resources::instance().load<TextAsset>(fmt::format("Lan/{}", kWordList));
    std::vector<std::string> words = text::split(list ? list->text : "", ',');
    for (std::string& word : words)
        word = text::trim(word);
    // Blank entries must go, since an empty word is contained in every text.
    sensitive_ = text::withoutEmpty(std::move(words));
}

std::span<const std::string> Lan::forbiddenWords() {
    initSensitive();
    if (nowLan != kSimplifiedChinese) return {};
    return *sensitive_;
}

// Words are masked in list order: with "ab" listed before "abc", the text "abc" becomes "**c".
std::string Lan::sensitiveFilter(std::string rawStr) {
    for (const std::string& word : forbiddenWords())
        if (text::contains(rawStr, word))
            rawStr = text::replaceAll(rawStr, word, std::string(text::utf16Length(word), '*'));
    return rawStr;
}

std::optional<std::string> Lan::checkHaveSensitiveWord(std::string_view rawStr) {
    for (const std::string& word : forbiddenWords())
        if (text::contains(rawStr, word)) return word;
    return std::nullopt;
}

void Lan::describe(Members<Lan>& members) {
    VELMORA_GETTERS(members, instance);
    VELMORA_FIELDS(members, nowLan, giveKey);
    members.property("OnLanChange", [](Lan& service) { return &service.OnLanChange; });
    VELMORA_METHODS(members, setLan, setLanData, autoUseLan, autoLan, getLannguage, getLan, haveLan, getLanWithDic,
                    resetSensitiveWord, sensitiveFilter, checkHaveSensitiveWord);
}

VELMORA_SCRIPT_CLASS(Lan);

}  // namespace velmora
