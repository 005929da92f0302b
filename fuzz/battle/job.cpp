// A job for the fight service, as it arrives in a post: read, queued and fought.
#include "FuzzSupport.h"
#include "battle/scene/service/BRAVNAutoFight.h"
#include "foundation/json/JsonParse.h"

using namespace velmora;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::installFightRules(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BRAVNAutoFight& runner = BRAVNAutoFight::instance();
    // Both callbacks add to this one counter, so a job both fought and refused would give 2 and a
    // forgotten one 0; either fails the requirement at the end.
    int answers = 0;
    try {
        runner.startFightQueueWithCallBack(
            JsonParse::decode(fuzz::textOf(data, size)), [&answers](const JobResult&) { ++answers; },
            [&answers](JobFailure, const std::string& reason) {
                ++answers;
                fuzz::note("Refused", reason);
            });
    } catch (const Error& error) {
        // An input that throws here leaves early, so the count is checked only for jobs that were
        // taken.
        fuzz::note("No job", error.what());
        return 0;
    }
    runner.next(std::chrono::milliseconds(0));
    fuzz::require(answers == 1, "every job is answered once");
    return 0;
}
