#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The trend a stock's price follows month by month. Card files and the debug panel name the
// trends by their enumerator names.
enum class StockTrend : int32_t {
    Free = 0,
    Sideways = 1,
    Up = 2,
    UpOnly = 3,
    UpSharp = 4,
    UpSmooth = 5,
    Down = 6,
    DownOnly = 7,
    DownSharp = 8,
    DownSmooth = 9,
    DividendsDown = 10,
    DividendsUp = 11,
};

inline constexpr int kStockTrendCount = 12;

// The enumerator name ("UpSharp"); "" for a value outside the enumeration.
std::string_view StockTrendName(StockTrend trend);
// The trend of an enumerator name, matched with case; none for any other text.
std::optional<StockTrend> StockTrendFromName(std::string_view name);

// Up to UpSmooth are the rising kinds, Down to DownSmooth the falling ones.
bool IsUpTrend(StockTrend trend);
bool IsDownTrend(StockTrend trend);
