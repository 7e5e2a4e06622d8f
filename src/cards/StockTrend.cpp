/*
 * Translates trends to names and back through one table, so both directions agree, and sorts
 * trends into rising and falling by their enumerator numbers.
 */
#include "cards/StockTrend.h"

#include <array>
#include <utility>

namespace {

// The size must match the entries: a spare slot would pair Free with an empty name.
constexpr std::array<std::pair<StockTrend, std::string_view>, 12> kNames{{
    {StockTrend::Free, "Free"},
    {StockTrend::Sideways, "Sideways"},
    {StockTrend::Up, "Up"},
    {StockTrend::UpOnly, "UpOnly"},
    {StockTrend::UpSharp, "UpSharp"},
    {StockTrend::UpSmooth, "UpSmooth"},
    {StockTrend::Down, "Down"},
    {StockTrend::DownOnly, "DownOnly"},
    {StockTrend::DownSharp, "DownSharp"},
    {StockTrend::DownSmooth, "DownSmooth"},
    {StockTrend::DividendsDown, "DividendsDown"},
    {StockTrend::DividendsUp, "DividendsUp"},
}};

}  // namespace

std::string_view StockTrendName(StockTrend trend) {
    for (const auto& [value, name] : kNames)
        if (value == trend)
            return name;
    return {};
}

std::optional<StockTrend> StockTrendFromName(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (text == name)
            return value;
    return std::nullopt;
}

// This relies on the rising kinds being numbered in a row, 2 to 5; DividendsUp, 11, is outside.
bool IsUpTrend(StockTrend trend) {
    return trend >= StockTrend::Up && trend <= StockTrend::UpSmooth;
}

// Likewise 6 to 9, without DividendsDown, 10.
bool IsDownTrend(StockTrend trend) {
    return trend >= StockTrend::Down && trend <= StockTrend::DownSmooth;
}
