// The tables' formulas, read and worked out against a fighter-like record.
#include "foundation/formula/Formula.h"

#include "FuzzSupport.h"
#include "platform/base/Members.h"

using namespace velmora;

namespace {

struct Caster {
    int lv = 10;
    double atk = 200;
    float third = 1.f / 3;
    std::string name = "12.5";
    Caster* owner = nullptr;

    int twice() const { return lv * 2; }

    static void describe(Members<Caster>& members) {
        VELMORA_FIELDS(members, lv, atk, third, name, owner);
        VELMORA_METHODS(members, twice);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Caster owner{.lv = 3};
    // The caster keeps lv 10, so twice gives 20, while its owner has lv 3 and no owner of its own:
    // a formula can follow the link once and then meets null.
    static Caster caster{.owner = &owner};
    try {
        const Formula formula(fuzz::textOf(data, size));
        formula.evaluate(instanceOf(caster));
        // The same formula again with an empty instance, reached only if the caster's evaluation
        // did not throw.
        formula.evaluate({});
    } catch (const Error&) {
    }
    return 0;
}
