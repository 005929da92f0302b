#pragma once

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {

/// What a benchmark measured: the time of each iteration, and further counters.
struct Measures {
    std::vector<double> seconds;
    std::map<std::string, double> counters;
};

/// Runs `work` in a child process, so that it plays a client of its own from the start: the game's single instances
/// outlive a client, and only one may log in per process. Reports the result, or the child's failure, to `state`.
inline void measureApart(benchmark::State& state, const std::function<Measures()>& work) {
    int channel[2];
    if (pipe(channel) != 0) return state.SkipWithError("cannot make a pipe");
    std::fflush(nullptr);
    const int child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string report;
        try {
            const Measures measures = work();
            for (const double seconds : measures.seconds)
                report += fmt::format("time {}\n", seconds);
            for (const auto& [name, value] : measures.counters)
                report += fmt::format("counter {} {}\n", name, value);
        } catch (const std::exception& error) {
            report = fmt::format("error {}\n", error.what());
        }
        for (std::size_t written = 0; written < report.size();) {
            const ssize_t count = write(channel[1], report.data() + written, report.size() - written);
            if (count <= 0) break;
            written += std::size_t(count);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, std::size_t(count));
    close(channel[0]);
    waitpid(child, nullptr, 0);

    Measures measures;
    std::istringstream lines(report);
    for (std::string word; lines >> word;) {
        if (word == "time") {
            lines >> measures.seconds.emplace_back();
        } else if (word == "counter") {
            lines >> word;
            lines >> measures.counters[word];
        } else {
            std::getline(lines, word);
            return state.SkipWithError(word.c_str());
        }
    }
    if (measures.seconds.empty()) return state.SkipWithError("the measuring process gave no result");
    std::size_t next = 0;
    for (auto _ : state)
        state.SetIterationTime(measures.seconds[std::min(next++, measures.seconds.size() - 1)]);
    for (const auto& [name, value] : measures.counters)
        state.counters[name] = value;
}

}  // namespace velmora
