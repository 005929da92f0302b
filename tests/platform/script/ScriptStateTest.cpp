#include <gmock/gmock.h>

#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptState.h"
#include "platform/script/ScriptTable.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Stance { Bold = 3 };
VELMORA_ENUM_NAMES(Stance, Bold);

struct Squire {
    int hp = 10;
    std::vector<int> buffs{7, 8};

    int heal(int amount) {
        if (amount < 0) throw ArgumentError("no such healing");
        return hp += amount;
    }
    /// The token shows whether this frame was unwound.
    static void relay(const Callback& next) {
        const auto held = token;
        next();
    }
    static inline const auto token = std::make_shared<int>();

    static void describe(Members<Squire>& members) {
        VELMORA_FIELDS(members, hp, buffs);
        VELMORA_METHODS(members, heal, relay);
    }
};

struct Banner : Tracked {
    int width = 4;
    static void describe(Members<Banner>& members) {
        VELMORA_FIELDS(members, width);
        members.method("getItem", [](Banner&, int key) { return key * 2; });
    }
};

/// Gives its lists of objects by reference and by value, of plain pointers, handles and shared records.
struct Muster {
    std::vector<Banner*> banners;
    std::vector<Ref<Banner>> handles;
    std::vector<std::shared_ptr<Squire>> squires;

    const std::vector<Banner*>& getBanners() const { return banners; }
    std::vector<Ref<Banner>> getHandles() const { return handles; }
    const std::vector<std::shared_ptr<Squire>>& getSquires() const { return squires; }

    static void describe(Members<Muster>& members) { VELMORA_METHODS(members, getBanners, getHandles, getSquires); }
};

/// Reaches the lists through its base's table.
struct Parade : Muster {
    static void describe(Members<Parade>& members) { members.inherit<Muster>(); }
};

VELMORA_SCRIPT_CLASS(Squire);
VELMORA_SCRIPT_CLASS(Stance);

}  // namespace

TEST(ScriptState, ScriptsUseMemberTables) {
    ScriptState state;
    const auto squire = std::make_shared<Squire>();
    state.setGlobal("squire", toValue(squire));
    state.setGlobal("same", toValue(squire));
    state.run("squire.hp = squire:heal(Stance.Bold) + squire.buffs[2] + Squire().hp; squire.buffs = {1}");
    EXPECT_EQ(squire->hp, 31);
    EXPECT_EQ(squire->buffs, std::vector{1});
    EXPECT_TRUE(state.run("return ({[squire] = true})[same]").toBool());
    // The objects of a list, and of a list within it, are the same script values as those handed over alone.
    state.setGlobal("party", Value::List{1, toValue(squire), Value::List{toValue(squire), "flag"}});
    EXPECT_EQ(
        state.run("return party[2] == squire and party[3][1] == squire and party[3][2] == 'flag' and #party").toInt(),
        3);

    for (const char* misuse : {"return squire.mp", "squire.hp = {}", "squire.heal(1)", "return Squire.hp", "squire()",
                               "squire.heal(Vec2(1, 2), 1)", "local l = {} l[1] = l squire.buffs = l"})
        EXPECT_THROW(state.run(misuse), ScriptError) << misuse;
}

// A method's list of objects reaches a script as a new table of the very objects, in their order, with nil for none.
TEST(ScriptState, AMethodsListOfObjectsHoldsThoseObjects) {
    ScriptState state;
    Banner first, second;
    auto parade = std::make_shared<Parade>();
    parade->banners = {&first, nullptr, &second};
    parade->handles = {Ref<Banner>(&second), Ref<Banner>()};
    parade->squires = {std::make_shared<Squire>()};
    const std::weak_ptr<Squire> squire = parade->squires[0];
    state.setGlobal("parade", toValue(parade));
    state.setGlobal("first", toValue(&first));
    state.setGlobal("second", toValue(&second));
    EXPECT_TRUE(state
                    .run("local banners = parade:getBanners() "
                         "local handles = parade:getHandles() "
                         "return banners[1] == first and banners[2] == nil and banners[3] == second and #banners == 3 "
                         "and banners[3].width == 4 and handles[1] == second and handles[2] == nil "
                         "and parade:getBanners() ~= banners")
                    .toBool());
    // A script may change the table it was given; the next call gives a new one.
    EXPECT_EQ(
        state.run("local banners = parade:getBanners() banners[1] = 7 return parade:getBanners()[1].width").toInt(), 4);

    // A shared record in a list is kept by the script that holds it, as one handed over alone is.
    state.run("kept = parade:getSquires()[1]");
    parade->squires.clear();
    state.run("collectgarbage()");
    EXPECT_FALSE(squire.expired());
    EXPECT_EQ(state.run("return kept.hp").toInt(), 10);

    parade->banners.clear();
    EXPECT_EQ(state.run("return #parade:getBanners()").toInt(), 0);
}

// Only the arguments that a function names reach it, unless it takes `...`; the others are not handed over at all.
TEST(ScriptState, AFunctionGetsTheArgumentsItCanSee) {
    ScriptState state;
    state.run(R"(
        function named(a, b) return b end
        function counted(...) return select('#', ...) end
        function both(a, ...) return a + select('#', ...) end)");
    const auto call = [&](const char* name, const Value::List& arguments) {
        return (*state.function(name))(arguments);
    };
    const Value::List four{1, 2, toValue(std::make_shared<Squire>()), 4};
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(call("named", four).toInt(), 2);
        EXPECT_EQ(call("counted", four).toInt(), 4);
        EXPECT_EQ(call("both", four).toInt(), 4);
        EXPECT_EQ(call("select", {"#", 1, 2}).toInt(), 2) << "a function of the game's own";
    }
    EXPECT_TRUE(call("named", {1}).isAbsent());
}

TEST(ScriptState, ANameReadAgainMeansWhatItMeantInItsClass) {
    ScriptState state;
    state.setGlobal("squire", toValue(std::make_shared<Squire>()));
    Banner banner;
    state.setGlobal("banner", toValue(&banner));
    // The first read of a name finds it in the member table, the second in what the state kept of it.
    for (const char* twice : {"return squire.hp", "return squire:heal(0)", "return squire.heal == squire.heal",
                              "return banner.width", "return banner[3]", "return Squire.relay ~= nil"}) {
        const std::string first = state.run(twice).toText();
        EXPECT_EQ(state.run(twice).toText(), first) << twice;
    }
    for (const char* misuse : {"return squire.width", "banner.heal(1)", "return Squire.hp", "squire.heal = 1"}) {
        EXPECT_THROW(state.run(misuse), ScriptError) << misuse;
        EXPECT_THROW(state.run(misuse), ScriptError) << misuse;
    }
    EXPECT_THAT([&] { state.run("Squire.heal({}, 1)"); },
                ThrowsMessage<ScriptError>(HasSubstr("velmora.object expected")));
}

TEST(ScriptState, AMethodTakesNothingButAnObjectForItsOwn) {
    ScriptState state;
    state.setGlobal("squire", toValue(std::make_shared<Squire>()));
    // A text of any length, a number, a table and nil are refused as what they are, and none is read as a box.
    EXPECT_EQ(state
                  .run(R"lua(
        for length = 0, 256 do
            local ok, error = pcall(squire.heal, string.rep("x", length), 1)
            if ok or not error:find("velmora.object expected, got string", 1, true) then return length end
        end
        return -1
    )lua")
                  .toInt(),
              -1);
    for (const auto& [call, got] : {std::pair{"squire.heal(7, 1)", "got number"},
                                    {"squire.heal({}, 1)", "got table"},
                                    {"squire.heal(nil, 1)", "got nil"}}) {
        EXPECT_THAT([&] { state.run(call); }, ThrowsMessage<ScriptError>(HasSubstr(got))) << call;
    }
}

TEST(ScriptState, ErrorsCrossGameFramesBothWays) {
    ScriptState state;
    EXPECT_THAT([&] { state.run("Squire.relay(function()\n error('deep') end)", "hooks"); },
                ThrowsMessage<ScriptError>(HasSubstr("hooks:2: deep")));
    EXPECT_EQ(Squire::token.use_count(), 1);
    EXPECT_THAT(state.run("return select(2, pcall(function() Squire():heal(-1) end))").toText(),
                HasSubstr("no such healing"));
    EXPECT_THROW(state.run("local function again() Squire.relay(again) end again()"), ScriptError);
    EXPECT_EQ(state.run("local n coroutine.wrap(function() Squire.relay(function() n = 5 end) end)() return n").toInt(),
              5);
}

TEST(ScriptState, NothingOutlivesItsOwner) {
    auto state = std::make_unique<ScriptState>();
    state->run("hooks = {keep = function(object) kept = object return 1 end}");
    const auto keep = fromValue<Delegate<int(Value)>>(state->global("hooks.keep"));
    const auto hooks = fromValue<std::shared_ptr<ScriptTable>>(state->global("hooks"));
    {
        Banner banner;
        keep(toValue(&banner));
        EXPECT_EQ(state->run("return kept.width + kept[3]").toInt(), 10);
    }
    EXPECT_FALSE(state->run("return isAlive(kept)").toBool());
    EXPECT_THROW(state->run("return kept.width"), ScriptError);

    Squire lent;
    keep(toValue(&lent));
    EXPECT_THAT([&] { state->run("return kept.hp"); }, ThrowsMessage<ScriptError>(HasSubstr("only lent")));

    EXPECT_EQ(hooks->keys().at(0).toText(), "keep");
    state.reset();
    EXPECT_EQ(keep(Value()), 0);
    EXPECT_TRUE(hooks->get("keep").isAbsent());
}

// An object is the same script value however often it is handed over among many others, and one made where a dead one
// lay is another value, which reads what it holds.
TEST(ScriptState, EachObjectIsItsOwnValueAmongMany) {
    ScriptState state;
    state.run(R"(
        local byPosition, byValue = {}, {}
        function see(object, position)
            byPosition[position] = byPosition[position] or object
            byValue[object] = byValue[object] or position
            return byPosition[position] == object and byValue[object] == position
        end
        function keep(object) kept = object end
        function differs(object) return object ~= kept and object.width == 7 and not isAlive(kept) end
    )");
    const auto see = fromValue<Delegate<bool(Value, int)>>(state.global("see"));
    // Objects that a handle follows, and lent ones, which only their addresses tell apart.
    std::vector<std::unique_ptr<Banner>> banners(1000);
    std::vector<Squire> squires(1000);
    for (auto& banner : banners)
        banner = std::make_unique<Banner>();
    for (int round = 0; round < 2; ++round) {
        for (int position = 0; position < 1000; ++position) {
            ASSERT_TRUE(see(toValue(banners[std::size_t(position)].get()), position)) << round << ' ' << position;
            ASSERT_TRUE(see(toValue(&squires[std::size_t(position)]), 1000 + position)) << round << ' ' << position;
        }
    }

    alignas(Banner) std::byte room[sizeof(Banner)];
    Banner* banner = new (room) Banner;
    fromValue<Delegate<void(Value)>>(state.global("keep"))(toValue(banner));
    banner->~Banner();
    banner = new (room) Banner;
    banner->width = 7;
    EXPECT_TRUE(fromValue<Delegate<bool(Value)>>(state.global("differs"))(toValue(banner)));
    banner->~Banner();
}

TEST(ScriptState, ScriptsStayInTheSandbox) {
    ScriptState state([](const std::string& name) -> std::optional<std::string> {
        if (name == "rules.buff") return "return 42";
        if (name == "compiled") return "\x1BLuaQ";
        return std::nullopt;
    });
    EXPECT_EQ(state.run("return require('rules.buff') + loadstring('return os.time() * 0')()").toInt(), 42);
    for (const char* name : {"io", "debug", "os.execute", "os.getenv", "package.loadlib", "package.loaded.debug",
                             "package.loaded.os.remove", "dofile", "load", "loadfile", "string.dump"})
        EXPECT_TRUE(state.global(name).isAbsent()) << name;
    for (const char* source : {"require('compiled')", "assert(loadstring('\\27LuaQ'))"})
        EXPECT_THAT([&] { state.run(source); }, ThrowsMessage<ScriptError>(HasSubstr("not source text")));
    EXPECT_THROW(state.run("require('io')"), ScriptError);
    EXPECT_THROW(state.runModule("missing"), ScriptError);
}

// A script that runs on or grabs memory is stopped, however it tries to catch the stop, and the state serves on.
TEST(ScriptState, LimitsStopRunawayScripts) {
    ScriptState state;
    const std::string grab = "local kept = {} while true do kept[#kept + 1] = string.rep('x', 2 ^ 20) .. #kept end";
    const std::pair<std::string, const char*> runaways[] = {
        {"while true do end", "instructions"},
        {"while true do pcall(function() while true do end end) end", "instructions"},
        {"xpcall(function() while true do end end, function() while true do end end)", "instructions"},
        {"while true do coroutine.resume(coroutine.create(function() while true do end end)) end", "instructions"},
        {"Squire.relay(function() while true do pcall(Squire.relay, function() while true do end end) end end)",
         "instructions"},
        {"local s = string.rep('x', 2 ^ 30)", "MB"},
        {grab, "MB"},
        {"while true do pcall(function() " + grab + " end) end", "MB"},
        // The small blocks of many tables count toward the cap as much as one large block does.
        {"local kept = {} while true do kept[#kept + 1] = {#kept} end", "MB"},
    };
    for (const auto& [source, limit] : runaways) {
        const int stopsBefore = ScriptState::limitStops();
        EXPECT_THAT([&] { state.run(source); }, ThrowsMessage<ScriptLimitError>(HasSubstr(limit))) << source;
        EXPECT_EQ(ScriptState::limitStops(), stopsBefore + 1) << source;
        EXPECT_EQ(Squire::token.use_count(), 1) << source;
        EXPECT_EQ(state.run("local sum = 0 for i = 1, 100000 do sum = sum + i end return sum").toDouble(),
                  5000050000.0);
    }
    EXPECT_THAT([&] { state.run("error('plain')"); }, ThrowsMessage<ScriptError>(testing::Not(HasSubstr("past"))));
}

}  // namespace velmora
