#include <gmock/gmock.h>

#include "foundation/config/rows/FighterRows.h"
#include "platform/base/Errors.h"
#include "player/records/AttributeSet.h"
#include "player/records/Records.h"

namespace velmora {
namespace {

/// What a block holds of the columns that the cases touch, or what stopped it.
std::string shown(const std::function<std::shared_ptr<config_att>()>& make) {
    try {
        const auto block = make();
        if (!block) return "none";
        return fmt::format("hp {} atk {} speed {} id {} str '{}'", block->hpMaxV, block->atkV, block->speedV, block->id,
                           block->str);
    } catch (const std::exception& error) {
        return std::string("threw: ") + error.what();
    }
}

// The sum kept by columns must give the block that the JSON set gives for the same additions, odd amounts included:
// the fighters of the service and of the screens come from the two.
TEST(AttributeSum, GivesTheBlockOfTheJsonSet) {
    struct Case {
        std::vector<std::string_view> added;
        std::optional<std::pair<std::string_view, double>> setAfter;
    };
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{R"({"hpMaxV":100,"atkV":10})", R"({"hpMaxV":5.5,"speedV":90})", R"({"atkV":0.1})"}, std::nullopt},
        {{R"({"hpMaxV":100})"}, std::pair{"hpMaxV", 250.0}},
        {{R"({"atkV":"12"})", R"({"hpMaxV":"7"})", R"({"hpMaxV":3})"}, std::nullopt},
        {{R"({"atkV":null})"}, std::nullopt},
        {{R"({"atkV":null})", R"({"atkV":4})"}, std::pair{"speedV", 1.0}},
        // Names that are no attribute count, and are read when they are added to.
        {{R"({"power":1})"}, std::nullopt},
        {{R"({"power":"x"})", R"({"power":2})"}, std::nullopt},
        {{R"({"atkV":[1]})"}, std::nullopt},
        {{R"({"atkV":1})", R"({"atkV":{"v":1}})"}, std::nullopt},
        {{R"({"id":7,"str":"a"})", R"({"id":1})"}, std::nullopt},
        {{R"({"str":5})"}, std::pair{"id", 2.5}},
        {{R"({"hpMaxV":1e300})", R"({"hpMaxV":1e300})"}, std::pair{"atkV", -0.0}},
    };
    for (const Case& each : cases) {
        JsonData json = JsonData::object();
        AttributeSum sum;
        for (const std::string_view more : each.added) {
            const JsonData added = JsonMapper::ToObject(more);
            // An addition that throws stops both sums where it threw.
            try {
                addAttributes(json, added);
            } catch (const std::exception&) {
            }
            try {
                sum.addAll(added);
            } catch (const std::exception&) {
            }
        }
        if (each.setAfter) {
            json.set(each.setAfter->first, each.setAfter->second);
            sum.set(each.setAfter->first, each.setAfter->second);
        }
        const std::string trace = fmt::format("{}", fmt::join(each.added, " + "));
        EXPECT_EQ(shown([&] { return sum.Count() > 0 ? sum.block() : nullptr; }),
                  shown([&] { return toAttributeBlock(json); }))
            << trace;
        EXPECT_EQ(shown([&] { return sum.block(); }), shown([&] { return json.GetType<config_att>(); })) << trace;
        for (const std::string_view name : {"hpMaxV", "atkV", "power", "str", "missing"}) {
            EXPECT_EQ(sum.Contains(name), json.Contains(name)) << trace << " " << name;
            EXPECT_EQ(
                shown([&] { return std::make_shared<config_att>(config_att{.hpMaxV = sum.valueOf(name)}); }),
                shown([&] { return std::make_shared<config_att>(config_att{.hpMaxV = attributeIn(json, name)}); }))
                << trace << " " << name;
        }
    }
}

// Sums of sums keep the order of their additions, so that a fraction comes out as from the JSON sets.
TEST(AttributeSum, AddsAnotherSumAsItsJsonSet) {
    const JsonData first = JsonMapper::ToObject(R"({"atkV":0.1,"power":3,"hpMaxV":"2"})");
    const JsonData second = JsonMapper::ToObject(R"({"atkV":0.2,"hpMaxV":0.3,"power":1})");
    JsonData json = JsonData::object(), jsonPart = JsonData::object();
    AttributeSum sum, sumPart;
    addAttributes(json, first);
    sum.addAll(first);
    addAttributes(jsonPart, second);
    addAttributes(jsonPart, second);
    sumPart.addAll(second);
    sumPart.addAll(second);
    addAttributes(json, jsonPart);
    sum.addAll(sumPart);
    EXPECT_EQ(sum.block()->atkV, json.GetType<config_att>()->atkV);
    EXPECT_EQ(sum.block()->hpMaxV, json.GetType<config_att>()->hpMaxV);
    EXPECT_EQ(sum.valueOf("power"), 5);
    EXPECT_EQ(sum.Count(), 3);
}

}  // namespace
}  // namespace velmora
