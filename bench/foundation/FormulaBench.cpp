/*
 * Times one formula over the same caster by two routes: handing its text to TokenParse on every
 * pass, and building a Formula from the text before evaluating it.
 */
#include <benchmark/benchmark.h>

#include "foundation/formula/Formula.h"
#include "foundation/formula/TokenParse.h"
#include "platform/base/Members.h"

namespace velmora {

namespace {

// With the Caster below, max(200 * 0.5 + 10 * 12, 100) is 220 and floor(10 / 3) is 3, so the
// result is 223.
constexpr std::string_view kFormula = "max({atk}*0.5+{lv}*12,100)+floor({lv}/3)";

struct Caster {
    int lv = 10, atk = 200;
    static void describe(Members<Caster>& members) { VELMORA_FIELDS(members, lv, atk); }
};

void FormulaKnown(benchmark::State& state) {
    const Value caster = toValue(Caster());
    for (auto _ : state)
        benchmark::DoNotOptimize(TokenParse::parseT(kFormula, caster));
}

void FormulaReadAfresh(benchmark::State& state) {
    const Value caster = toValue(Caster());
    for (auto _ : state)
        benchmark::DoNotOptimize(Formula(kFormula).evaluate(caster));
}

BENCHMARK(FormulaKnown);
BENCHMARK(FormulaReadAfresh);

}  // namespace

}  // namespace velmora
