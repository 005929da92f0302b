/*
 * Pins down how TokenParse turns a formula into a float: the order of operations, the members
 * named in braces, the rounding of fractions, the limit on tokens and the errors. Caster and
 * Bystander list their members by name, and the parser looks the names up through the instance it
 * is handed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "foundation/formula/TokenParse.h"
#include "platform/base/Errors.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"

namespace velmora {

namespace {

// The owner is null unless set, so a path through it can be followed to its end.
struct Caster {
    int lv = 10;
    double atk = 200;
    float third = 1.f / 3;
    Caster* owner = nullptr;

    int twice() const { return lv * 2; }

    static void describe(Members<Caster>& members) {
        VELMORA_FIELDS(members, lv, atk, third, owner);
        VELMORA_METHODS(members, twice);
    }
};

/// Has a member of a name that `Caster` has too, elsewhere, and lacks its method.
struct Bystander {
    double hp = 50;
    int lv = 4;

    static void describe(Members<Bystander>& members) { VELMORA_FIELDS(members, hp, lv); }
};

TEST(Formula, ANameIsFoundAgainInAnotherClass) {
    const Caster caster;
    const Bystander bystander;
    // The second round repeats each lookup after the other class has used the same name. A
    // position remembered by name alone would then read the wrong field, as lv comes first in one
    // class and after hp in the other.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(TokenParse::parseT("{lv}*2", instanceOf(caster)), 20);
        EXPECT_EQ(TokenParse::parseT("{lv}*2", instanceOf(bystander)), 8);
        EXPECT_THROW(TokenParse::parseT("{twice()}", instanceOf(bystander)), MemberError);
        EXPECT_EQ(TokenParse::parseT("{twice()}", instanceOf(caster)), 20);
    }
}

TEST(Formula, Evaluates) {
    Caster owner{.lv = 3}, caster{.owner = &owner};
    // Equal operators run from left to right, powers included: 2^3^2 is 8^2 = 64. A space ends the
    // formula, so "1 + 2" gives 1, and a missing closing bracket or brace is accepted. An unknown
    // name before a dot is passed over, so {nothing.lv} reads the caster's own 10, while a path
    // through a null owner gives 0.
    const std::pair<const char*, float> cases[] = {{"1+2*3", 7},
                                                   {"(1+2)*3", 9},
                                                   {"2*-3", -6},
                                                   {"2--3", 5},
                                                   {"8-2-1", 5},
                                                   {"2^3^2", 64},
                                                   {"{atk}*0.5+{lv}", 110},
                                                   {"max(1,2)+floor(2.5)", 4},
                                                   {"min({lv},5)*2", 10},
                                                   {"ceil(1.2)^2", 4},
                                                   {"max(1+4,2*2)", 5},
                                                   {"1 + 2", 1},
                                                   {"(1+2", 3},
                                                   {"{lv", 10},
                                                   {"{owner.twice()}", 6},
                                                   {"{owner.owner.lv}", 0},
                                                   {"{nothing.lv}", 10},
                                                   {"{third}", 0.3333333f},
                                                   {"1/0", INFINITY},
                                                   {"1)", 1},
                                                   {"(2))*3", 6}};
    for (const auto& [formula, value] : cases)
        EXPECT_EQ(TokenParse::parseT(formula, instanceOf(caster)), value) << formula;
}

TEST(Formula, ReadsAFractionAsItsTextReads) {
    // Between two floats, on either side of the midpoint and on it, where the text's rounding decides, and far apart.
    std::vector<double> values = {0.1, -0.1, 1.0 / 3, 2.5, 1e-31, 1e-20, 3.4e38, 16777217, -0.0, NAN, INFINITY};
    // The fixed seed draws the same values on every run, so a failure can be repeated.
    std::mt19937_64 draw(7);
    std::uniform_real_distribution<double> exponent(-12, 12);
    for (int drawn = 0; drawn < 4000; ++drawn) {
        const double value = std::pow(10.0, exponent(draw)) * (drawn % 2 ? -1 : 1);
        const float near = static_cast<float>(value);
        // A double holds the middle between two neighbouring floats exactly, so a single step up
        // or down from it changes which float is nearest.
        const double midpoint = (double(near) + double(std::nextafter(near, INFINITY))) / 2;
        values.insert(values.end(), {value, midpoint, std::nextafter(midpoint, 0.0), std::nextafter(midpoint, INFINITY),
                                     midpoint * (1 + 4e-15), midpoint * (1 - 4e-15), midpoint * (1 + 2e-14)});
    }
    for (const double value : values) {
        const float text = parseFloat(numberText(value));
        const float read = TokenParse::parseT("{x}", value);
        // NaN is not equal even to itself and needs its own test. Likewise -0.0 equals 0.0, which
        // is why the signs are compared separately.
        EXPECT_TRUE(read == text || (std::isnan(read) && std::isnan(text))) << numberText(value);
        EXPECT_EQ(std::signbit(read), std::signbit(text)) << numberText(value);
    }
}

TEST(Formula, EndsAfterAHundredTokens) {
    std::string sum = "(1";
    for (int term = 0; term < 80; ++term)
        sum += "+1";
    // The bracket, 50 ones and the 49 plus signs between them make 100 tokens. The other 31 ones
    // are not read, so the sum is 50 and not 81.
    EXPECT_EQ(TokenParse::parseT(sum), 50);
}

TEST(Formula, FaultsThrow) {
    const Caster caster;
    // Not each stray bracket is forgiven: "1)" gives 1 in the cases above, but "1+2)" throws.
    for (const char* formula :
         {"", " 1", "-{lv}", "1.2.3", "1+2)", "(1))+2)", "1+", "max(1,-2)", "{nothing}", "m", "c"})
        EXPECT_THROW(TokenParse::parseT(formula, instanceOf(caster)), FormatError) << formula;
    // An unknown method raises a different error from an unknown field, which is a FormatError
    // above.
    EXPECT_THROW(TokenParse::parseT("{nothing()}", instanceOf(caster)), MemberError);
}

}  // namespace

}  // namespace velmora
