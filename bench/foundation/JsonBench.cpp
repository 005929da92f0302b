/*
 * Times how fast one large JSON text, built in memory, is read by JsonMapper, nlohmann and
 * RapidJSON, and how fast the rows that JsonMapper read are turned into structs. The four
 * benchmarks take the same text from table() and run through measure(), which gives their speed in
 * bytes of that text, so the figures compare directly.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>

#include "foundation/json/JsonMapper.h"

namespace velmora {

namespace {

constexpr int kRows = 10'000;

struct WideRow {
    int id, type, rank, level, cost, hp, attack, defence, speed, critical, dodge, skill, drop, unlock, stars, price;
    double growth, rate;
    std::string name, icon, description, awards, formula, tags;

    static void describe(Members<WideRow>& members) {
        VELMORA_FIELDS(members, id, type, rank, level, cost, hp, attack, defence, speed, critical, dodge, skill, drop,
                       unlock, stars, price, growth, rate, name, icon, description, awards, formula, tags);
    }
};

// Built on the first call and kept for the later ones.
const std::string& table() {
    static const std::string text = [] {
        JsonData rows = JsonData::array();
        for (int id = 1; id <= kRows; ++id) {
            JsonData row = JsonData::object({{"id", id}});
            // Count() grows with each column added, so each gets another multiple of the id: in
            // row 3, type is 3 * 1, rank 3 * 2 and level 3 * 3.
            for (const char* column : {"type", "rank", "level", "cost", "hp", "attack", "defence", "speed", "critical",
                                       "dodge", "skill", "drop", "unlock", "stars", "price"})
                row.set(column, id * row.Count() % 5000);
            row.set("growth", id * 0.25);
            row.set("rate", 0.125);
            row.set("name", fmt::format("Hero {}", id));
            row.set("icon", fmt::format("{}_c", id));
            row.set("description", "Strikes the front row and 降低目标的防御。");
            row.set("awards", R"([{"type":0,"id":62,"count":5}])");
            row.set("formula", "{lv}*0.5+10");
            row.set("tags", "1,2,3");
            rows.Add(row);
        }
        return rows.ToJson();
    }();
    return text;
}

template <class Work>
void measure(benchmark::State& state, Work work) {
    // Fetched before the loop, so that building the table is not timed.
    const std::string& text = table();
    for (auto _ : state)
        benchmark::DoNotOptimize(work(text));
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

void JsonRead(benchmark::State& state) {
    measure(state, [](const std::string& text) { return JsonMapper::ToObject(text).Count(); });
}

void JsonReadByNlohmann(benchmark::State& state) {
    measure(state, [](const std::string& text) { return nlohmann::json::parse(text).size(); });
}

void JsonReadByRapidJson(benchmark::State& state) {
    // Size() needs an array at the root, which table() writes.
    measure(state, [](const std::string& text) { return rapidjson::Document().Parse(text.c_str()).Size(); });
}

void JsonMapRows(benchmark::State& state) {
    // Parsed once, outside the loop, so that only the mapping is timed. The work ignores the text
    // it is given, but the text's length still sets the byte rate.
    const JsonData rows = JsonMapper::ToObject(table());
    measure(state, [&](const std::string&) { return rows.GetType<std::vector<WideRow>>().size(); });
}

BENCHMARK(JsonRead)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonReadByNlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonReadByRapidJson)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonMapRows)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace velmora
