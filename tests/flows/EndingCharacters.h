#pragma once

#include <cstdint>

// The characters of the flows that play a party to its end: a rich one who wins by money at the
// first month cell, one deep in debt, a plain one with a job, and one who has reached the age of
// retirement. Their indexes in the character list follow.
inline constexpr const char* kEndingCharacters = R"({
    "богач": {"UID": 1, "title": {"ru": "Богач", "en": "Tycoon"}, "money": 20000000, "avatar": "1", "cell": 2, "age": 40,
              "dream": "яхта", "gameDifficulty": "Easy", "cards": ["инженер"]},
    "должник": {"UID": 2, "title": {"ru": "Должник", "en": "Debtor"}, "money": -500000, "avatar": "2", "cell": 10,
                "age": 30, "dream": "яхта", "gameDifficulty": "Medium", "cards": []},
    "соседка": {"UID": 3, "title": {"ru": "Соседка", "en": "Neighbour"}, "money": 100000, "avatar": "3", "cell": 20,
                "age": 30, "dream": "яхта", "gameDifficulty": "Medium", "cards": ["повар"]},
    "пенсионер": {"UID": 4, "title": {"ru": "Пенсионер", "en": "Pensioner"}, "money": 100000, "avatar": "4", "cell": 30,
                  "age": 60, "dream": "яхта", "gameDifficulty": "Medium", "cards": []}
})";

inline constexpr int32_t kTycoon = 0;
inline constexpr int32_t kDebtor = 1;
inline constexpr int32_t kNeighbour = 2;
inline constexpr int32_t kPensioner = 3;
