/*
 * Turns one text from the fight's rules into the words, colour, size and layer that a label needs,
 * without showing anything itself. The kind of text picks the branch, and a kind without a branch
 * of its own is treated as a change of HP. HP changes lie on layer 2, words on layer 1 and bare
 * numbers on layer 0, so that the figures of a blow stay readable over the rest.
 */
#include "battle/scene/fighter/FloatingLabel.h"

#include "battle/core/BattleObserver.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/base/Numbers.h"

namespace velmora {
namespace {

using Kind = FloatingText::Kind;

/// Only scripts float a bare number.
constexpr Kind kPlainNumber{9};
constexpr int kCriticalSize = 40, kWordsSize = 24;
constexpr Color kHealing = Color::fromRgb(0x00ffa8), kNumber = Color::fromRgb(0x22fffa);
constexpr Color kStrongHit{0.96f, 0.04f, 0}, kWeakHit{0.5f, 0.5f, 0.5f};

std::string wholeNumber(double value) {
    return std::to_string(castToInt(value));
}

Color colorOfLoss(FloatingText::Counter counter) {
    if (counter == FloatingText::Counter::Advantage) return kStrongHit;
    return counter == FloatingText::Counter::Disadvantage ? kWeakHit : Color::white();
}

std::string noChange(AtkType element) {
    // Relies on the elements standing together in the enum, from FIRE to HOLY. A blow of one of
    // them that changes nothing is told as immunity, and another as a plain 0.
    const bool isElemental = element >= AtkType::FIRE && element <= AtkType::HOLY;
    return isElemental ? lan(fmt::format("fight.{}Immune", nameOf(element))) : "0";
}

FloatingLabel hpChange(const FloatingText& text) {
    const bool isCritical = text.kind == Kind::CriticalHp;
    FloatingLabel label{.layer = 2};
    if (isCritical) label.kind = FloatingLabel::Kind::Critical;
    if (text.kind == Kind::Hp) label.kind = FloatingLabel::Kind::Number;
    if (text.value == 0) {
        label.text = noChange(text.atkType);
        return label;
    }
    // The sign is told by colour alone: -120 at a disadvantage reads "120" in grey with a light
    // outline, and +120 reads "120" in the healing colour.
    label.text = wholeNumber(std::abs(text.value));
    label.color = text.value > 0 ? kHealing : colorOfLoss(text.counter);
    label.hasLightOutline = text.value < 0 && text.counter != FloatingText::Counter::None;
    if (isCritical) label.text = fmt::format("[size=20]{}[/size]\n{}", lan("fight.baoji"), label.text);
    if (isCritical && text.value < 0) label.fontSize = kCriticalSize;
    return label;
}

FloatingLabel words(std::string text) {
    return {.text = std::move(text), .fontSize = kWordsSize, .layer = 1};
}

/// What a fighter says or a buff does is spoken in bold, the buff's words running straight into what follows them.
FloatingLabel boldWords(std::string_view text) {
    return words(fmt::format("[b]{}[-]", text));
}

Row<config_buff> buffOf(const FloatingText& text) {
    // For the texts about buffs, the value is the key of a buff's row and no amount.
    return tables().buffDic.at(castToInt(text.value));
}

}  // namespace

FloatingLabel FloatingLabel::of(const FloatingText& text) {
    // Keeps its sign, unlike a change of HP.
    if (text.kind == kPlainNumber) return {.text = wholeNumber(text.value), .color = kNumber};
    switch (text.kind) {
        case FloatingText::Kind::Miss: return words(lan("fight.miss"));
        case FloatingText::Kind::Immune: return words(fmt::format("[1E90FF]{}[-]\n{}", lan("fight.immune"), text.text));
        case FloatingText::Kind::Resisted: return words(lan("fight.dikang"));
        case FloatingText::Kind::BuffGained: return words(buffOf(text)->name());
        case FloatingText::Kind::Words: return boldWords(text.text);
        case FloatingText::Kind::BuffTrigger: return boldWords(buffOf(text)->buffText() + text.text);
        default: return hpChange(text);
    }
}

}  // namespace velmora
