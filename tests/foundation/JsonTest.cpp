/*
 * Pins down the JSON value type and its text reader and writer: conversions, sharing, change of
 * kind, equality, lenient input and the wording of failures. Most tests decode a literal, act on
 * the JsonData and compare either a converted value or the text that ToJson writes. Containers are
 * shared handles, so a change through one copy shows in the others, and this also decides when two
 * of them are equal.
 */
#include <gmock/gmock.h>

#include "foundation/json/JsonParse.h"

namespace velmora {
namespace {

using JsonParse::decode;

// Zero or a negative count gives an empty text.
std::string repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0)
        text += piece;
    return text;
}

// Success also comes back as a text, so a comparison with an expected reason fails and shows the
// value that was read. Errors that are no JsonException pass through to the caller.
std::string failureOf(std::string_view text) {
    try {
        return "no failure: " + decode(text).ToJson();
    } catch (const JsonException& error) {
        return error.what();
    }
}

TEST(Json, ConvertsForgivingly) {
    // Each row gives one JSON text and its three readings. Halves go to the even neighbour, so 2.5
    // gives 2 and 3.5 gives 4, while the text "12.5" is no whole number and gives 0 instead of
    // being rounded.
    const struct {
        const char* json;
        const char* text;
        bool truth;
        int number;
    } cases[] = {{"null", "", false, 0},        {"{}", "json object", false, 0}, {"[0]", "json array", true, 0},
                 {R"(" 12")", " 12", true, 12}, {R"("12.5")", "12.5", true, 0},  {R"("false")", "false", true, 0},
                 {R"("")", "", false, 0},       {"2.5", "2.5", true, 2},         {"3.5", "3.5", true, 4},
                 {"0.00001", "1E-05", true, 0}, {"true", "True", true, 1},       {"-7", "-7", true, -7}};
    for (const auto& [json, text, truth, number] : cases) {
        SCOPED_TRACE(json);
        EXPECT_EQ(decode(json).toText(), text);
        EXPECT_EQ(decode(json).toBool(), truth);
        EXPECT_EQ(decode(json).toInt(), number);
    }
    // A number out of range throws, as a number or as text, although toInt quietly gives 0 for
    // other texts that it cannot read.
    EXPECT_THROW(decode("3000000000").toInt(), OverflowError);
    EXPECT_THROW(decode(R"("3000000000")").toInt(), OverflowError);
    EXPECT_THROW(decode(R"("abc")").toDouble(), FormatError);
}

TEST(Json, MissingAndNullMembersReadAsAbsent) {
    const JsonData json = decode(R"({"a":null,"b":"","c":[1]})");
    // A null member and a missing one both read as absent; Contains is what tells them apart.
    EXPECT_TRUE(json["a"].isAbsent());
    EXPECT_TRUE(json.Contains("a"));
    EXPECT_EQ(json["b"].toOptionalText(), "");
    // An absent value can be indexed again, so a chain of missing names ends in 0 rather than an
    // error.
    EXPECT_EQ(json["x"]["y"].toInt(), 0);
    EXPECT_EQ(json.Count(), 3);
    // A number indexes an object by position, and position 2 is the member c. Past the end an
    // object gives an absent value, whereas an array throws IndexError.
    EXPECT_TRUE(json[2].IsArray());
    EXPECT_TRUE(json[3].isAbsent());
    EXPECT_THROW(json["c"][1], IndexError);
    EXPECT_THROW(json["c"].Keys(), JsonException);
}

TEST(Json, ContainersAreSharedButRowsStayApart) {
    const JsonData rows = decode(R"([{"a":1,"b":2},{"a":3,"b":4},{"a":5},{"ab":6,"a":7,"a":8}])");
    // Copying the handle does not copy the row, so the three changes below must show up in rows.
    JsonData first = rows[0];
    first.set("c", "a text too long for the handle");
    first.set("a", 0);
    first.Remove("b");
    // Setting a to 0 keeps its place and c goes to the end. The second row has the same names as
    // the first and must stay untouched. In the last row the name a comes twice, and the later
    // value 8 wins.
    EXPECT_EQ(rows.ToJson(), R"([{"a":0,"c":"a text too long for the handle"},{"a":3,"b":4},{"a":5},{"ab":6,"a":8}])");
    EXPECT_EQ(first, rows[0]);
    // Containers compare by identity, so two empty objects that were decoded apart differ.
    EXPECT_NE(decode("{}"), decode("{}"));
}

TEST(Json, TakesTheKindThatItsUseAsks) {
    // Neither value is an array yet: the first Add makes it one and returns the new count.
    JsonData fresh, null(JsonType::Null);
    EXPECT_EQ(fresh.Add(5), 1);
    EXPECT_EQ(null.Add(JsonData()), 1);
    EXPECT_EQ(fresh.ToJson() + null.ToJson(), "[5][null]");

    JsonData json = decode(R"({"a":1})");
    // Asking for another kind hides the members without dropping them: Count is 0 as an array, and
    // setting a name brings the object back with a still in it.
    json.SetJsonType(JsonType::Array);
    EXPECT_EQ(json.Count(), 0);
    json.set("b", 2);
    EXPECT_EQ(json.ToJson(), R"({"a":1,"b":2})");
    json.Clear();
    EXPECT_TRUE(json.IsObject());
    EXPECT_EQ(json.Count(), 0);
    EXPECT_THROW(JsonData::array().set(0, 1), IndexError);

    EXPECT_EQ(JsonData("text").Count(), 0);
    // Contains looks for member names, so a matching array element does not count.
    EXPECT_FALSE(decode(R"(["a"])").Contains("a"));
    EXPECT_EQ(JsonData(2.5).GetJsonTypeString(), "json type=jsontype");
}

TEST(Json, EqualsByValueOrByIdentity) {
    // A String kind that was given no text equals an absent value but not the empty text. Whole
    // numbers of different widths differ even when their values match.
    const struct {
        JsonData a, b;
        bool equal;
    } cases[] = {{JsonData(JsonType::Null), JsonData(), true},
                 {JsonData(JsonType::String), JsonData(), true},
                 {JsonData(""), JsonData(), false},
                 {JsonData::object(), JsonData(), false},
                 {JsonData(1), JsonData(std::int64_t{1}), false},
                 {JsonData(2.5), decode("2.5"), true},
                 {JsonData("x"), decode(R"("x")"), true},
                 {JsonData(JsonType::String), JsonData(""), false}};
    for (const auto& [a, b, equal] : cases)
        EXPECT_EQ(a.Equals(b), equal) << a.ToJson() << " and " << b.ToJson();
}

TEST(Json, ReadsLenientlyAndWritesCompactly) {
    // Stray, missing and repeated commas are forgiven, and what follows the first complete value
    // is ignored. A byte order mark and a no-break space are skipped, and misspelt words still
    // read as true, null or false. An unknown escape such as \q keeps its backslash, which is then
    // written doubled. Fractions are written with 15 significant digits, so the 16-digit one is
    // rounded.
    const std::pair<const char*, const char*> cases[] = {
        {R"({,"a":1 "b" : [1 2,,3,],}] trailing)", R"({"a":1,"b":[1,2,3]})"},
        {"\xef\xbb\xbf[\xc2\xa0tru3,Nope,FALSE]", "[true,null,false]"},
        {"[+7,007,-0,-12,2147483648,-2147483649,2.0,1e2,.5,0.1234567890123456]",
         "[7,7,0,-12,2147483648,-2147483649,2,100,0.5,0.123456789012346]"},
        {R"("\q\/\n\"\\\u4e2d\ud83d\ude00")", R"("\\q/\n\"\\中😀")"},
        {R"("ab\tc\"\\\b\f\r\nd")", R"("ab\tc\"\\\b\f\r\nd")"}};
    for (const auto& [text, written] : cases)
        EXPECT_EQ(decode(text).ToJson(), written);
    // The largest 32-bit number is still an Int; one more makes it a Long.
    EXPECT_EQ(decode("2147483647").GetJsonType(), JsonType::Int);
    EXPECT_EQ(decode("2147483648").GetJsonType(), JsonType::Long);

    // A String kind without a text is written as null when it is an object's member, but as an
    // empty text inside an array.
    const JsonData noText(JsonType::String);
    EXPECT_EQ(JsonData::object({{"a", noText}, {"b", JsonData::array({noText})}}).ToJson(), R"({"a":null,"b":[""]})");
    const JsonData sharedNull(JsonType::Null);
    EXPECT_EQ(
        JsonData::object({{"n", sharedNull}, {"r", decode("null")}, {"e", JsonData::array({sharedNull})}}).ToJson(),
        R"({"n":null,"r":null,"e":[null]})");
    const auto members = {JsonMember{"n", 7},          JsonMember{"d", 2.5},
                          JsonMember{"t", "x\"y"},     JsonMember{"none", JsonData()},
                          JsonMember{"empty", noText}, JsonMember{"in", decode("[{},1]")}};
    // The direct writer must give the same text as building the object first, for each kind of
    // member in the list.
    EXPECT_EQ(JsonParse::encodeObject(members), JsonData::object(members).ToJson());
    EXPECT_EQ(JsonParse::encodeObject({}), "{}");
    EXPECT_EQ(JsonParse::encodeFields({{"n", 7}, {"t", "x\"y"}, {"none", JsonData()}, {"in", decode("[{},1]")}}),
              R"({"n":7,"t":"x\"y","none":null,"in":[{},1]})");
}

TEST(Json, WritesTextsBeyondItsFirstRoomAtTheEndOfAnother) {
    // The writer starts in room of its own and moves into larger blocks as it goes: a text that outgrows the first
    // room, or several, keeps what it had, and the caller's text keeps what it held before.
    const std::string longText = R"({"a":")" + repeated("x", 300) + R"(","b":[1,-9223372036854775807,2.5]})";
    // The first value outgrows a small buffer with one long text, the second with many short
    // pieces, so both ways of running out of room are taken.
    const JsonData long1 = decode(longText);
    const JsonData long2 = decode("[" + repeated(R"("\u00e9\n",)", 200) + "{}]");
    std::string text = "head";
    JsonParse::appendEncoded(text, long1);
    JsonParse::appendFields(text, {{"n", -12}, {"in", long2}});
    JsonParse::appendEncoded(text, JsonData());
    EXPECT_EQ(text, "head" + long1.ToJson() + JsonParse::encodeFields({{"n", -12}, {"in", long2}}) + "null");
    EXPECT_EQ(long1.ToJson(), longText);
    EXPECT_EQ(long2.ToJson(), "[" + repeated(R"("é\n",)", 200) + "{}]");
}

TEST(Json, MalformedTextNamesItsFault) {
    // The quoted remainder is cut to 99 characters, not bytes: the 200 three-byte characters come
    // back as 99 whole ones. The array and object limits are met by 100001 entries side by side,
    // while the last case fails on depth.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Start Error:"},
        {"[1}]", "Start Error:}]"},
        {R"("open\)", "ReadString not end:"},
        {R"({"a")", "ReadObject no : Found:"},
        {"{" + repeated("中", 200), "ReadObject value Error:" + repeated("中", 99)},
        {"[" + repeated("0,", 100001) + "]", "ReadArray max level(10000) read:,]"},
        {"{" + repeated(R"("a":0)", 100001) + "}", "ReadObject max level read:}"},
        {repeated("[", 1000000), "Nesting too deep:" + repeated("[", 99)}};
    for (const auto& [text, reason] : cases)
        EXPECT_EQ(failureOf(text), "JsonException:" + reason);
    // These faults have types of their own, which failureOf would let through, so they are checked
    // by type.
    EXPECT_THROW(decode("1-2"), FormatError);
    EXPECT_THROW(decode(R"("\u12x4")"), FormatError);
    EXPECT_THROW(decode("99999999999999999999"), OverflowError);
}

TEST(Json, EveryTruncationFailsCleanly) {
    const std::string whole = R"([{"id":1,"name":"\u4e2d\ud83d\ude00"},{"id":-2.5e1,"name":true}])";
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // The copy is exactly as long as the cut text, with no terminator or further bytes behind
        // it that a reader running past the end could take for input.
        const std::vector<char> exact(whole.begin(), whole.begin() + length);
        EXPECT_THROW(decode({exact.data(), length}), Error) << length;
    }
}

}  // namespace
}  // namespace velmora
