#include <benchmark/benchmark.h>

#include "utils/CustomExtentions.h"
#include "utils/Helpers.h"

#include <string>

namespace {

using Vars = OrderedMap<std::string, std::string>;

Vars NamedVars(const std::string& prefix, int count) {
    Vars vars;
    for (int i = 0; i < count; ++i)
        vars.insert_or_assign(prefix + std::to_string(i), "text " + std::to_string(i));
    return vars;
}

}  // namespace

// Every amount from -1,000,000 to 1,000,000 in steps of 7, rounded on its magnitude step.
static void MoneyRoundOverAmounts(benchmark::State& state) {
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t money = -1000000; money <= 1000000; money += 7)
            sum += Helpers::MoneyRound(money, 10.0f);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (2000000 / 7 + 1));
}
BENCHMARK(MoneyRoundOverAmounts);

static void MoneyStepsLoanLadder(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Helpers::MoneySteps(10000, 250000, 10.0f));
}
BENCHMARK(MoneyStepsLoanLadder);

// The template variables of a lot text: 11 player, 34 card and 4 lot variables, two of them
// overlapping, merge into 47.
static void MergeLeftOfLotVariables(benchmark::State& state) {
    Vars player = NamedVars("player", 10);
    player.insert_or_assign("hourPrice", "1 000 ₽");
    Vars card = NamedVars("card", 32);
    card.insert_or_assign("hourPrice", "2 000 ₽");
    card.insert_or_assign("price", "10 000 ₽");
    Vars lot = NamedVars("lot", 3);
    lot.insert_or_assign("price", "12 000 ₽");
    for (auto _ : state) {
        const Vars merged = CustomExtentions::MergeLeft(player, CustomExtentions::MergeLeft(card, lot));
        benchmark::DoNotOptimize(merged.size());
    }
}
BENCHMARK(MergeLeftOfLotVariables);

// A card file of 2,000 entries, each preceded by a comment line.
static void RemoveCommentsOfACardFile(benchmark::State& state) {
    std::string json = "{\n";
    for (int i = 0; i < 2000; ++i)
        json +=
            "    // карточка " + std::to_string(i) + "\n    \"id" + std::to_string(i) + "\": { \"price\": -1000 },\n";
    json += "}\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(Helpers::RemoveComments(json));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(json.size()));
}
BENCHMARK(RemoveCommentsOfACardFile);
