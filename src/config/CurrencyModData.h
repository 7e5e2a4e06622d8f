#pragma once

#include <string>
#include <utility>

// The default money multiplier of one device language ("ru", "en", ...).
class CurrencyModData {
public:
    CurrencyModData(std::string language, float modValue) : language_(std::move(language)), modValue_(modValue) {}

    const std::string& Language() const { return language_; }
    float ModValue() const { return modValue_; }

    bool operator==(const CurrencyModData&) const = default;

private:
    std::string language_;
    float modValue_;
};
