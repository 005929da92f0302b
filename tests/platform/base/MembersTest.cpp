/*
 * Checks the tables through which values read, write and call members by name. Each sample type
 * lists its members in `describe`; `typeOf` gives the resulting table, and a Value made with
 * `toValue` uses it to find a member on the object it refers to. Conversions happen on the way in,
 * from text or another number type, and what does not fit is thrown as an error.
 */
#include <gtest/gtest.h>

#include "platform/base/DateTime.h"
#include "platform/base/Members.h"

namespace velmora {
namespace {

enum class Rarity { Common, Rare };
// Gives the enumerators their names as text, which is what lets "Rare" be written to a field and
// "Mythic" be refused.
VELMORA_ENUM_NAMES(Rarity, Common, Rare);

struct Item {
    virtual ~Item() = default;

    int id = 0;
    float weight = 0.1f;
    Rarity rarity = Rarity::Common;
    static inline int made = 0;

    static void describe(Members<Item>& members) { VELMORA_FIELDS(members, id, weight, rarity, made); }
};

struct Potion : Item {
    std::shared_ptr<Item> bottle;
    std::vector<int> doses;
    Color tint;

    int price() const { return id * 10; }
    std::string label(const std::string& prefix, int count) const { return prefix + std::to_string(count * id); }
    int brew(Delegate<int(int)> recipe) const { return recipe(id); }

    static void describe(Members<Potion>& members) {
        // Takes over the members of Item, so `id` and `weight` can be found on a Potion too.
        members.inherit<Item>();
        VELMORA_FIELDS(members, bottle, doses, tint);
        VELMORA_GETTERS(members, price);
        VELMORA_METHODS(members, label, brew);
    }
};

struct Cauldron : Tracked {
    int heat = 3;
    static void describe(Members<Cauldron>& members) { VELMORA_FIELDS(members, heat); }
};

void set(Potion& potion, std::string_view name, const Value& value) {
    typeOf<Potion>().findData(name)->set(&potion, value);
}

TEST(Members, ReadsInheritedMembersAlongPathsAndKeepsTheirKind) {
    const auto potion = std::make_shared<Potion>();
    potion->id = 7;
    // Called for its effect: the table of Potion has to exist before a pointer typed as Item can
    // be recognised as a Potion, whose `price` is read below.
    typeOf<Potion>();
    const Value value = toValue(std::shared_ptr<Item>(potion));

    EXPECT_EQ(value.member("price").toInt(), 70);
    EXPECT_EQ(value.member("weight").kind(), Value::Kind::Float);
    EXPECT_EQ(value.member("weight").toText(), "0.1");
    // A path that runs through a null pointer ends as absent, whereas a name that no table knows
    // throws, as the last line shows.
    EXPECT_TRUE(value.memberAt("bottle.id").isAbsent());
    potion->bottle = std::make_shared<Item>();
    potion->bottle->id = 2;
    EXPECT_EQ(value.memberAt("bottle.id").toInt(), 2);
    EXPECT_THROW(value.member("colour"), MemberError);
}

TEST(Members, WritesFromTextAndRefusesWhatDoesNotFit) {
    // The writes below convert as they go: the list splits at any run of spaces, the colour has
    // its alpha last, and 4.9 loses its fraction on the way into the static `made`.
    Potion potion;
    set(potion, "rarity", "Rare");
    set(potion, "doses", "1 2  3");
    set(potion, "tint", "#ff000000");
    set(potion, "made", 4.9);
    EXPECT_EQ(potion.rarity, Rarity::Rare);
    EXPECT_EQ(potion.doses, (std::vector{1, 2, 3}));
    EXPECT_EQ(potion.tint, (Color{1, 0, 0, 0}));
    EXPECT_EQ(Item::made, 4);

    EXPECT_THROW(set(potion, "rarity", "Mythic"), MemberError);
    EXPECT_THROW(set(potion, "tint", "#ff00zz"), FormatError);
    // 1e12 is beyond the range of an int and is refused rather than wrapped.
    EXPECT_THROW(set(potion, "id", 1e12), OverflowError);
    EXPECT_THROW(set(potion, "bottle", toValue(Vec2{})), MemberError);
}

TEST(Members, CallsMethodsWithConvertedArgumentsAndFunctions) {
    Potion potion;
    potion.id = 3;
    const TypeInfo& type = typeOf<Potion>();
    const Delegate<int(int)> twice = [](int amount) { return amount * 2; };

    // The 2.0 is converted to the int parameter, and 2 * 3 gives the 6 in "x6".
    EXPECT_EQ(type.findMethod("label")->call(&potion, Value::List{"x", 2.0}).toText(), "x6");
    EXPECT_EQ(type.findMethod("brew")->call(&potion, Value::List{toValue(twice)}).toInt(), 6);
    // One argument too many is an error and not ignored.
    EXPECT_THROW(type.findMethod("brew")->call(&potion, Value::List{1, 2}), MemberError);
}

TEST(Members, AValueDoesNotReachADestroyedObject) {
    auto cauldron = std::make_unique<Cauldron>();
    // Made from a plain pointer, the value owns nothing; because Cauldron is Tracked, it can tell
    // that the object is gone and throws instead of reading freed memory.
    const Value value = toValue(cauldron.get());
    EXPECT_EQ(value.member("heat").toInt(), 3);
    cauldron.reset();
    EXPECT_THROW(value.member("heat"), DeadReference);
}

// Their tables are declared in their own headers, so that every file which asks for one gets the same table.
TEST(Members, BaseClassesCarryTheirTablesWhereverTheyAreAskedFor) {
    EXPECT_TRUE(typeOf<CallbackList<>>().findMethod("Add"));
    EXPECT_TRUE(typeOf<DateTime>().findData("Year"));
    EXPECT_TRUE(typeOf<DateTime>().findMethod("AddDays"));
}

}  // namespace
}  // namespace velmora
