// Fight records, as players keep and share them. The first byte chooses whether the rest is a whole record or only
// its entries, which are then packed as the client packs them, so that the fuzzer need not make valid gzip.
#include "FuzzSupport.h"
#include "battle/core/record/FightRecord.h"
#include "battle/core/setup/ComputedFight.h"

using namespace velmora;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::installFightRules(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest = fuzz::textOf(data + 1, size - 1);
    const std::string record = data[0] & 1 ? std::string(rest) : FightRecord::pack(rest);
    try {
        FightRecord::readFightLog(record);
    } catch (const Error& error) {
        fuzz::note("Unreadable", error.what());
        return 0;
    }
    try {
        checkRecord(record);
    } catch (const Error&) {
    }
    return 0;
}
