/*
 * Turns JSON text into typed records and checks both outcomes: direct mapping through ToObject and
 * GetType throws on a misfit, while recordsOf logs a bad list entry and goes on with the next. A
 * sample record names its own members for the mapper, so the tests exercise the same description
 * that a real record would supply. recordIn and listIn cover the strict case, where a reply has to
 * hold the value.
 */
#include <gmock/gmock.h>

#include "foundation/json/JsonMapper.h"
#include "foundation/json/JsonNode.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

struct Pet {
    // Starts at 1 so that the tests can tell a member the text never names, which stays 1, from
    // one given as null, which becomes 0.
    int lv = 1;
    std::string name;
    double weight = 0;
    bool tame = false;
    std::vector<int> skills;
    JsonData extra;
    std::shared_ptr<Pet> mate;

    int age() const { return lv; }

    static void describe(Members<Pet>& members) {
        VELMORA_FIELDS(members, lv, name, weight, tame, skills, extra, mate);
        // A getter can be listed but not filled: a text that names age fails with MemberError in
        // MisfitsThrow.
        VELMORA_GETTERS(members, age);
    }
};

TEST(JsonMapper, FillsMembersByNameAndConvertsThem) {
    const JsonData json = JsonMapper::ToObject(
        R"({"lv":"12","name":7,"weight":2,"tame":"false","skills":[1,null,"3",2.5],"extra":{},"mate":{},"other":1})");
    const auto pet = json.GetType<Pet>();
    EXPECT_EQ(pet->lv, 12);
    EXPECT_EQ(pet->name, "7");
    EXPECT_EQ(pet->weight, 2);
    // Any non-empty text counts as true, even one that spells false.
    EXPECT_TRUE(pet->tame);
    // The null element becomes 0, the text "3" is parsed, and 2.5 goes to its even neighbour 2.
    EXPECT_THAT(pet->skills, testing::ElementsAre(1, 0, 3, 2));
    EXPECT_EQ(pet->extra, json["extra"]);
    EXPECT_EQ(pet->mate->lv, 1);
}

TEST(JsonMapper, NullResetsAndRowsMayDiffer) {
    const auto pets = JsonMapper::ToObject<std::vector<Pet>>(R"([{"lv":null,"mate":true},null,{"name":"x","lv":3}])");
    ASSERT_EQ(pets.size(), 3u);
    EXPECT_EQ(pets[0]->lv, 0);
    // A mate given as true leaves the pointer empty, where the number 3 throws in MisfitsThrow.
    EXPECT_FALSE(pets[0]->mate);
    EXPECT_FALSE(pets[1]);
    EXPECT_EQ(pets[2]->lv, 3);
    EXPECT_FALSE(JsonMapper::ToObject<Pet>(""));
    EXPECT_EQ(JsonMapper::ToObject<int>("{}"), 0);
}

TEST(JsonMapper, MisfitsThrow) {
    for (const char* json : {R"({"lv":[1]})", R"({"name":{}})", R"({"mate":3})", R"({"age":3})", "[]"})
        EXPECT_THROW(JsonMapper::ToObject<Pet>(json), MemberError) << json;
    EXPECT_THROW(JsonMapper::ToObject<Pet>(R"({"lv":3000000000})"), OverflowError);
    EXPECT_THROW(JsonMapper::ToObject<Pet>(R"({"weight":"heavy"})"), FormatError);
    EXPECT_THROW(JsonMapper::ToObject<int>("null"), MemberError);
}

TEST(JsonMapper, ARepliesListPassesOverWhatIsNoRecord) {
    const LogCapture warnings(log::Level::Warning);
    const JsonData list =
        JsonMapper::ToObject(R"([{"lv":2},null,7,"text",true,[],{"lv":[1]},{"mate":3},{"lv":3000000000},{"lv":5}])");
    // Ten entries go in and two come out; the eight between them account for the eight warnings.
    const auto pets = recordsOf<Pet>(list);
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[0]->lv, 2);
    EXPECT_EQ(pets[1]->lv, 5);
    EXPECT_EQ(warnings.entries.size(), 8u);
    EXPECT_EQ(warnings.countSaying("does not read"), 6);

    // Nothing to read is no entry.
    for (const char* json : {"null", "{}", "3", R"("[{}]")"})
        EXPECT_TRUE(recordsOf<Pet>(JsonMapper::ToObject(json)).empty()) << json;
    // Of the three members, a alone is a record with an id, so c is left out although it would
    // map.
    EXPECT_EQ(recordsOf<Pet>(JsonMapper::ToObject(R"({"a":{"id":1},"b":5,"c":{"lv":2}})"), RecordsIn::withIds).size(),
              1u);
}

// The side channel's stacks were lost whole when one entry named members that it held no values for: the index
// escaped the reader, which passes over only what it knows for a damaged entry.
TEST(JsonMapper, AnEntryThatNamesMoreMembersThanItHoldsIsPassedOver) {
    const LogCapture warnings(log::Level::Warning);
    const JsonData list = JsonMapper::ToObject(R"([{"lv":2,"mate":1},{"lv":5}])");
    // The handle shares its node with the list, so emptying the values here leaves the list's
    // first entry with two names and no values.
    JsonNode::of(list[0])->values.clear();
    const auto pets = recordsOf<Pet>(list);
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets[0]->lv, 5);
    EXPECT_EQ(warnings.countSaying("names 2 members and holds 0 values"), 1);
    EXPECT_THROW(recordIn<Pet>(list[0]), FormatError);
}

TEST(JsonMapper, ARecordOrAListThatAReplyMustHoldThrowsWhenItHoldsNone) {
    const JsonData reply = JsonMapper::ToObject(R"({"pet":{"lv":4},"bad":{"lv":[1]},"n":3,"list":[],"none":null})");
    EXPECT_EQ(recordIn<Pet>(reply["pet"])->lv, 4);
    for (const char* key : {"bad", "n", "none", "absent"})
        EXPECT_THROW(recordIn<Pet>(reply[key]), FormatError) << key;
    EXPECT_EQ(listIn(reply["list"]).Count(), 0);
    for (const char* key : {"pet", "n", "none", "absent"})
        EXPECT_THROW(listIn(reply[key]), FormatError) << key;
}

}  // namespace
}  // namespace velmora
