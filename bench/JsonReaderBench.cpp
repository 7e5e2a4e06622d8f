/*
 * Measures how fast JsonReader::Parse gets through one synthetic document, built once outside the
 * timed loop. A trial parse comes first, so a document the reader rejects ends the benchmark with
 * its error instead of timing failures.
 */
#include <benchmark/benchmark.h>

#include "utils/JsonReader.h"

#include <string>

namespace {

// About 1 MB shaped like a card file: categories of cards with language objects, numbers, flags,
// options and trailing commas.
std::string CardLikeDocument() {
    std::string text = "{\n";
    // The size is tested only between categories, so the text passes 1,000,000 bytes by at most
    // one whole category.
    for (int category = 0; text.size() < 1000000; ++category) {
        text += "\"Category" + std::to_string(category) + "\": {\n  \"comment\": \"synthetic\",\n";
        for (int card = 0; card < 100; ++card) {
            const std::string id = "card" + std::to_string(category) + "_" + std::to_string(card);
            // Prices run from -1000 for card 0 to -4663 for card 99. True and the trailing commas
            // are not strict JSON, so the reader must accept both.
            text += "  \"" + id +
                    "\": {\n"
                    "    \"title\": {\"ru\": \"Недвижимость ^gномер " +
                    std::to_string(card) + "^w\", \"en\": \"Realty \\\"" + std::to_string(card) +
                    "\\\"\"},\n"
                    "    \"price\": -" +
                    std::to_string(1000 + card * 37) +
                    ", \"income\": 12.5, \"chance\": 0.25,\n"
                    "    \"give\": \"недвижимость, пиф=1\", \"reject\": True, \"holy\": false,\n"
                    "    \"options\": [{\"price\": -500, \"income\": 1e2}, {\"price\": -750, \"time\": 3},],\n"
                    "  },\n";
        }
        text += "},\n";
    }
    return text + "}\n";
}

}  // namespace

static void ParseCardLikeDocument(benchmark::State& state) {
    const std::string text = CardLikeDocument();
    if (const JsonParseResult check = JsonReader::Parse(text); !check.ok()) {
        state.SkipWithError(check.error.c_str());
        return;
    }
    for (auto _ : state) {
        // The result dies within each iteration, so freeing it is timed too.
        JsonParseResult result = JsonReader::Parse(text);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(ParseCardLikeDocument)->Unit(benchmark::kMillisecond);
