#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>

#include "battle/core/setup/ComputedFight.h"
#include "battle/scene/service/BRAVNAutoFight.h"
#include "driver/LocalFightService.h"
#include "driver/LocalServer.h"
#include "driver/SampleFights.h"
#include "foundation/json/JsonMapper.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

BattleSetup readJob(const JsonData& job, int seed) {
    return {BRAVNAutoFight::readTeamModel(job["info"][0], true), BRAVNAutoFight::readTeamModel(job["info"][1], false),
            seed};
}

/// From the placing of the fighters to the packed record.
void FiveAgainstFive(benchmark::State& state) {
    installSampleRules();
    const JsonData job = JsonMapper::ToObject(LocalFightService::sampleJob());
    int seed = 0;
    double turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BattleSetup setup = readJob(job, ++seed);
        state.ResumeTiming();
        turns += computeFight(std::move(setup)).turns;
    }
    state.counters["turns"] = benchmark::Counter(turns, benchmark::Counter::kAvgIterations);
}
BENCHMARK(FiveAgainstFive)->Unit(benchmark::kMillisecond);
// The same 41 fights in every run, seeds 1 to 41, for counting their instructions: the run above fits in as many as
// its time allows, and each tree's count depends on how many.
BENCHMARK(FiveAgainstFive)->Iterations(41)->Unit(benchmark::kMillisecond);

double residentKilobytes(int process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes;
}

/// Jobs through one service process, as many at a time as the argument says.
void FightServiceJobs(benchmark::State& state) {
    const TemporaryFolder folder;
    const LocalServer server({folder.path() / "server"});
    const LocalFightService service(server.settingsFile(), folder.path() / "service");
    JsonData job = JsonMapper::ToObject(LocalFightService::sampleJob());
    int seed = 0;
    const auto nextJobs = [&] {
        std::vector<std::string> jobs(std::size_t(state.range(0)));
        for (std::string& body : jobs) {
            job.set("seed", ++seed);
            body = job.ToJson();
        }
        return jobs;
    };
    std::vector<std::string> jobs = nextJobs();
    int posted = 0;
    const auto postSome = [&] {
        auto lines = service.send(jobs);
        posted += int(jobs.size());
        // Written while the service computes these, as a server with jobs waiting would, the next jobs add nothing
        // to the time of these.
        jobs = nextJobs();
        for (auto& line : lines)
            if (const int status = line.answer().first; status != 200)
                state.SkipWithError(fmt::format("The service answered with {}", status).c_str());
    };

    while (posted < 200)
        postSome();
    state.counters["kB_before"] = residentKilobytes(service.process.id());
    for (auto _ : state)
        postSome();
    state.counters["kB_after"] = residentKilobytes(service.process.id());
    state.SetItemsProcessed(state.range(0) * state.iterations());
}
// 10,000 jobs four at a time, and 2,500 one after another.
BENCHMARK(FightServiceJobs)->Arg(4)->Iterations(2500)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FightServiceJobs)->Arg(1)->Iterations(2500)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
