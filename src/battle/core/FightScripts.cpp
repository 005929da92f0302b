#include "battle/core/FightScripts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "platform/base/Log.h"
#include "platform/base/Members.h"
#include "platform/script/ScriptManager.h"

namespace velmora {
namespace {

/// Puts a hook's name together without taking memory, since most names are looked for many times in a fight.
class KeyBuffer {
public:
    KeyBuffer& add(std::string_view piece) {
        if (piece.size() > kLongest - size_) throw ArgumentError(fmt::format("A hook's name is too long: {}", piece));
        size_ = std::size_t(std::ranges::copy(piece, text_.begin() + std::ptrdiff_t(size_)).out - text_.begin());
        return *this;
    }
    KeyBuffer& add(int number) {
        std::array<char, kDigits> digits{};
        const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
        return add(std::string_view(digits.begin(), end));
    }
    std::string_view text() const { return {text_.data(), size_}; }

private:
    static constexpr std::size_t kLongest = 64, kDigits = 12;
    std::array<char, kLongest> text_{};
    std::size_t size_ = 0;
};

const std::string& moduleOf(ScriptHook::Module module) {
    static const std::string kDamages = "damages.damages", kBuffs = "damages.buff";
    return module == ScriptHook::Module::Damages ? kDamages : kBuffs;
}

}  // namespace

ScriptHook::ScriptHook(std::string_view name, Module module) {
    ScriptManager& scripts = ScriptManager::instance();
    if (!scripts.reader) return;
    try {
        scripts.DoFile(moduleOf(module));
        function_ = scripts.GetLuaFunction(name);
    } catch (const ScriptError& error) {
        log::error("{}", error.what());
    }
}

ScriptHook::ScriptHook(std::string_view prefix, int id, Module module)
    : ScriptHook(std::string(prefix) + std::to_string(id), module) {}

std::optional<Value> ScriptHook::operator()(std::initializer_list<Value> arguments) const {
    // Held for the call: the book may take another answer in this one's place while it runs.
    const Value::Function function = function_;
    try {
        return (*function)({arguments.begin(), arguments.size()});
    } catch (const ScriptError& error) {
        log::error("{}", error.what());
        return std::nullopt;
    }
}

struct FightScripts::Answer {
    ScriptHook hook;
    /// 0 while unknown.
    std::uint64_t epoch = 0;
    /// Set for a name with a dot, whose answer depends on more than the global functions: it holds for that fight
    /// only.
    std::uint64_t fight = 0;
};

/// The hooks whose names start with one prefix, by the id that ends them; or the one hook of a whole name.
struct FightScripts::Family {
    std::string prefix;
    ScriptHook::Module module;
    std::unordered_map<int, Answer> byId;
    Answer whole;
};

/// What the process has learnt of the hooks. Answers and families are never dropped, so that what `hook` gives stays
/// where it is; an answer of another epoch is looked up again in its place.
struct FightScripts::Book {
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    static Book& instance() {
        // Never destroyed: its hooks may outlive the scripts' state at the process's end.
        static Book& book = *(made = new Book);
        return book;
    }
    /// The book once `instance` has made it, as it has before any fight's first ask returns.
    static inline Book* made = nullptr;

    Family& family(std::string_view prefix, ScriptHook::Module module);
    /// The answer of a whole name, or of a prefix and an id; whether it holds for the fight that asks is for the
    /// fight to check.
    /// The answer kept for the ask in its place, or null when the place holds another ask.
    const Answer* kept(HookName name, ScriptHook::Module module) const {
        const Asked& asked = askedAt(name.address(), 0, module, true);
        const bool isThat = asked.address == name.address() && asked.module == module && asked.isWhole;
        return isThat ? asked.answer : nullptr;
    }
    const Answer* kept(HookName prefix, int id, ScriptHook::Module module) const {
        const Asked& asked = askedAt(prefix.address(), id, module, false);
        const bool isThat =
            asked.address == prefix.address() && asked.id == id && asked.module == module && !asked.isWhole;
        return isThat ? asked.answer : nullptr;
    }
    Answer& answerFor(HookName name, ScriptHook::Module module) {
        Asked& asked = askedAt(name.address(), 0, module, true);
        const bool isThat = asked.answer && asked.address == name.address() && asked.module == module && asked.isWhole;
        return isThat ? *asked.answer : find(asked, name, 0, module, true);
    }
    Answer& answerFor(HookName prefix, int id, ScriptHook::Module module) {
        Asked& asked = askedAt(prefix.address(), id, module, false);
        const bool isThat = asked.answer && asked.address == prefix.address() && asked.id == id &&
                            asked.module == module && !asked.isWhole;
        return isThat ? *asked.answer : find(asked, prefix, id, module, false);
    }
    /// The epoch whose answers a fight that starts asking now may take.
    std::uint64_t check();
    const ScriptHook& answer(Answer& known, std::string_view name, ScriptHook::Module module, std::uint64_t epoch,
                             std::uint64_t fight);

private:
    ScriptHook lookUp(std::string_view name, ScriptHook::Module module);
    bool globalsAreAsSeen(ScriptManager& scripts);

    /// An ask that some fight has made, by the address of its name's text, and the answer that it was given, which
    /// stays where it is. Fights ask some 760 times each for some 110 hooks, and finding the answer through the
    /// families and their ids took longer than the rest of the ask.
    struct Asked {
        const char* address = nullptr;
        int id = 0;
        ScriptHook::Module module{};
        bool isWhole = false;
        Answer* answer = nullptr;
    };
    static constexpr std::size_t kAskedBits = 10;
    static std::size_t placeOf(const char* address, int id, ScriptHook::Module module, bool isWhole) {
        const std::uint64_t key = (std::uintptr_t(address) ^ std::uint64_t(std::uint32_t(id)) << 32 ^
                                   std::uint64_t(module) << 1 ^ std::uint64_t(isWhole)) *
                                  0x9E3779B97F4A7C15ull;
        return key >> (64 - kAskedBits);
    }
    Asked& askedAt(const char* address, int id, ScriptHook::Module module, bool isWhole) {
        return asked_[placeOf(address, id, module, isWhole)];
    }
    const Asked& askedAt(const char* address, int id, ScriptHook::Module module, bool isWhole) const {
        return asked_[placeOf(address, id, module, isWhole)];
    }
    /// Finds the answer through the families, and keeps it at `asked` in place of the ask that was there.
    Answer& find(Asked& asked, HookName name, int id, ScriptHook::Module module, bool isWhole);
    std::array<Asked, std::size_t{1} << kAskedBits> asked_{};

    /// Few: fights ask for some ten prefixes and names. Never shrinks, so that a family stays where it is.
    std::deque<Family> families_;
    /// The families last found, by where their prefix was asked for from: a few places of each, probed in turn.
    struct Recent {
        const char* askedFrom = nullptr;
        Family* family = nullptr;
    };
    static constexpr std::size_t kRecentBits = 6, kProbes = 4;
    std::array<Recent, std::size_t{1} << kRecentBits> recent_{};
    std::unordered_set<std::string, NameHash, std::equal_to<>> globals_;
    /// The global functions when `globals_` was read, in the table's order, each with the function it held.
    std::vector<std::pair<std::string, const void*>> seen_;
    /// Of the scripts when `globals_` was read; absent while the names are unread or cannot be relied on.
    std::optional<std::uint64_t> globalsRead_;
    /// Of the scripts when each module was last asked for: it need not be asked for again until they change.
    std::array<std::optional<std::uint64_t>, 2> modulesRead_;
    bool globalsArePlain_ = false;
    std::uint64_t epoch_ = 1;

public:
    std::uint64_t fights = 0;
};

FightScripts::Family& FightScripts::Book::family(std::string_view prefix, ScriptHook::Module module) {
    const std::size_t home = std::size_t(std::uintptr_t(prefix.data()) * 0x9E3779B97F4A7C15ull >> (64 - kRecentBits));
    Recent* free = nullptr;
    for (std::size_t probe = 0; probe < kProbes; ++probe) {
        Recent& recent = recent_[(home + probe) % recent_.size()];
        // Another text may lie there by now, so the text itself decides.
        if (recent.family && recent.askedFrom == prefix.data() && recent.family->module == module &&
            recent.family->prefix == prefix)
            return *recent.family;
        if (!free && !recent.family) free = &recent;
    }
    const auto known = std::ranges::find_if(
        families_, [&](const Family& family) { return family.module == module && family.prefix == prefix; });
    Family& found = known != families_.end() ? *known : families_.emplace_back(Family{std::string(prefix), module});
    *(free ? free : &recent_[home]) = {prefix.data(), &found};
    return found;
}

FightScripts::Answer& FightScripts::Book::find(Asked& asked, HookName name, int id, ScriptHook::Module module,
                                               bool isWhole) {
    Family& found = family(name.text(), module);
    asked = {name.address(), id, module, isWhole, isWhole ? &found.whole : &found.byId[id]};
    return *asked.answer;
}

bool FightScripts::Book::globalsAreAsSeen(ScriptManager& scripts) {
    std::size_t at = 0;
    bool same = true;
    try {
        const bool plain = scripts.state().forEachGlobalFunction([&](std::string_view name, const void* function) {
            same = same && at < seen_.size() && seen_[at].second == function && seen_[at].first == name;
            ++at;
        });
        return plain && same && at == seen_.size();
    } catch (const ScriptError&) {
        return false;
    }
}

std::uint64_t FightScripts::Book::check() {
    ScriptManager& scripts = ScriptManager::instance();
    // Without a reader there are no hooks; once one is set, they are looked for afresh.
    const bool holds =
        scripts.reader && globalsArePlain_ && globalsRead_ == scripts.revision() && globalsAreAsSeen(scripts);
    if (!holds) {
        ++epoch_;
        globalsRead_.reset();
    }
    return epoch_;
}

ScriptHook FightScripts::Book::lookUp(std::string_view name, ScriptHook::Module module) {
    ScriptManager& scripts = ScriptManager::instance();
    if (!scripts.reader) return ScriptHook();
    // The hook's own look-up reads its module first, and so must this.
    if (std::optional<std::uint64_t>& read = modulesRead_[std::size_t(module)]; read != scripts.revision()) {
        try {
            scripts.DoFile(moduleOf(module));
        } catch (const ScriptError& error) {
            log::error("{}", error.what());
            return ScriptHook();
        }
        read = scripts.revision();
    }
    if (globalsRead_ != scripts.revision()) {
        // The scripts have changed since the names were read: what the next fights find must be found afresh.
        if (globalsRead_) ++epoch_;
        globals_.clear();
        seen_.clear();
        try {
            globalsArePlain_ =
                scripts.state().forEachGlobalFunction([&](std::string_view global, const void* function) {
                    globals_.emplace(global);
                    seen_.emplace_back(global, function);
                });
        } catch (const ScriptError&) {
            globalsArePlain_ = false;
        }
        globalsRead_ = scripts.revision();
    }
    if (globalsArePlain_ && name.find('.') == std::string_view::npos && !globals_.contains(name)) return ScriptHook();
    return ScriptHook(name, module);
}

const ScriptHook& FightScripts::Book::answer(Answer& known, std::string_view name, ScriptHook::Module module,
                                             std::uint64_t epoch, std::uint64_t fight) {
    if (known.epoch == epoch && (!known.fight || known.fight == fight)) return known.hook;
    known.hook = lookUp(name, module);
    known.epoch = epoch;
    known.fight = name.find('.') == std::string_view::npos ? 0 : fight;
    return known.hook;
}

void FightScripts::start() {
    Book& book = Book::instance();
    epoch_ = book.check();
    fight_ = ++book.fights;
}

const ScriptHook& FightScripts::hook(HookName name, ScriptHook::Module module) {
    // Once a fight has asked, most of its asks find their answer in place, and go no further.
    if (epoch_) {
        const Answer* known = Book::made->kept(name, module);
        if (known && known->epoch == epoch_ && (!known->fight || known->fight == fight_)) return known->hook;
    }
    return hookAfresh(name, module);
}

const ScriptHook& FightScripts::hook(HookName prefix, int id, ScriptHook::Module module) {
    if (epoch_) {
        const Answer* known = Book::made->kept(prefix, id, module);
        if (known && known->epoch == epoch_ && !known->fight) return known->hook;
    }
    return hookAfresh(prefix, id, module);
}

const ScriptHook& FightScripts::hookAfresh(HookName name, ScriptHook::Module module) {
    if (!epoch_) start();
    Book& book = Book::instance();
    Answer& known = book.answerFor(name, module);
    if (known.epoch == epoch_ && (!known.fight || known.fight == fight_)) return known.hook;
    return book.answer(known, name.text(), module, epoch_, fight_);
}

const ScriptHook& FightScripts::hookAfresh(HookName prefix, int id, ScriptHook::Module module) {
    if (!epoch_) start();
    Answer& known = Book::instance().answerFor(prefix, id, module);
    if (known.epoch == epoch_ && !known.fight) return known.hook;
    return answerAfresh(known, prefix, id, module);
}

const ScriptHook& FightScripts::answerAfresh(Answer& known, HookName prefix, int id, ScriptHook::Module module) {
    KeyBuffer name;
    return Book::instance().answer(known, name.add(prefix.text()).add(id).text(), module, epoch_, fight_);
}

ScriptHook hookFor(const RoleStateMachine* fighter, HookName prefix, int id, ScriptHook::Module module) {
    return fighter ? fighter->battle.scripts.hook(prefix, id, module) : ScriptHook(prefix.text(), id, module);
}

template <class T>
Value forScript(const T* object) {
    return toValue(object);
}

template Value forScript(const FightRoleModel*);
template Value forScript(const RoleStateMachine*);
template Value forScript(const BufferModel*);
template Value forScript(const FightSkillModel*);
template Value forScript(const DelayUseSkill*);

}  // namespace velmora
