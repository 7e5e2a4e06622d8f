/*
 * Checks how money and year words are written. The settings hold a multiplier, a symbol and a
 * position code; DefaultCurrencySettings picks them by the device language, and the functions in
 * Localization::units turn amounts into text with them. The device is simulated with
 * QLocale::setDefault, which acts on the whole process, and the tests call RecreateCulture after
 * changing the position or the symbol.
 */
#include "config/SettingsTest.h"
#include "engine/Debug.h"

namespace {

const std::string nbsp = "\u00A0";

class CurrencySettingsTest : public SettingsTest {
protected:
    void SetUp() override { settings = CreateSettings(); }

    SettingsManager* settings = nullptr;
};

TEST_F(CurrencySettingsTest, DefaultsFollowTheDeviceLanguage) {
    SettingsManager::DefaultCurrencyMods = {{"ru", 0.1f}, {"en", 0.7f}, {"de", 2.0f}};
    SettingsManager::currencyPositionByLang = {{"ru", 3}, {"en", 2}};
    const struct {
        QLocale::Language device;
        float mod;
        int32_t position;
        std::string symbol;
    } cases[] = {
        {QLocale::Russian, 0.1f, 3, "₽"},  {QLocale::English, 0.7f, 2, "$"},
        {QLocale::German, 2.0f, 2, "€"},      // the "en" position for every other language
        {QLocale::French, 1.0f, 2, "€"},      // no multiplier for the language
        {QLocale::Belarusian, 1.0f, 2, "$"},  // a code without number data falls back to "en"
    };
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.device));
        // Starts from a position no case expects, so a value left unset would show.
        settings->currentCurrencyPosition = 1;
        settings->DefaultCurrencySettings();
        EXPECT_FLOAT_EQ(settings->currentCurrencyMod, c.mod) << QLocale::languageToString(c.device).toStdString();
        EXPECT_EQ(settings->currentCurrencyPosition, c.position) << QLocale::languageToString(c.device).toStdString();
        EXPECT_EQ(settings->currentCurrencySymbol, c.symbol) << QLocale::languageToString(c.device).toStdString();
    }
}

// Russian does not borrow the "en" position as German does above: with no "ru" entry the old 1 is
// kept.
TEST_F(CurrencySettingsTest, APositionMissingForTheLanguageStaysAsItIs) {
    QLocale::setDefault(QLocale(QLocale::Russian));
    SettingsManager::currencyPositionByLang = {{"en", 2}};
    settings->currentCurrencyPosition = 1;
    settings->DefaultCurrencySettings();
    EXPECT_EQ(settings->currentCurrencyPosition, 1);
}

// Position 1 puts the symbol right after a positive amount, 2 in front with a no-break space, 3
// behind with one. A negative amount at 1 or 2 has the symbol between the minus and the digits,
// with no space: -45 x 0.7 is -31.5, rounded away from zero to -$32. The text without the symbol
// keeps the space that stood beside it.
TEST_F(CurrencySettingsTest, MoneyTextsUseTheMultiplierAndTheDeviceConventions) {
    QLocale::setDefault(QLocale(QLocale::Russian));
    const struct {
        float mod;
        int32_t position;
        std::string symbol;
        int64_t amount;
        std::string text;
        std::string withoutSymbol;
    } cases[] = {
        {0.1f, 3, "₽", 1000000, "100" + nbsp + "000" + nbsp + "₽", "100" + nbsp + "000" + nbsp},
        {0.1f, 3, "₽", -1000000, "-100" + nbsp + "000" + nbsp + "₽", "-100" + nbsp + "000" + nbsp},
        {1.0f, 1, "$", 1500, "1" + nbsp + "500$", "1" + nbsp + "500"},
        {1.0f, 1, "$", -1500, "-$1" + nbsp + "500", "-1" + nbsp + "500"},
        {0.7f, 2, "$", 45, "$" + nbsp + "32", nbsp + "32"},
        {0.7f, 2, "$", -45, "-$32", "-32"},
        {1.0f, 3, "₽", 12345678, "12" + nbsp + "345" + nbsp + "678" + nbsp + "₽",
         "12" + nbsp + "345" + nbsp + "678" + nbsp},
        {0.1f, 3, "₽", 5, "1" + nbsp + "₽", "1" + nbsp},
        {0.1f, 3, "₽", 4, "0" + nbsp + "₽", "0" + nbsp},
    };
    for (const auto& c : cases) {
        settings->currentCurrencyMod = c.mod;
        settings->currentCurrencyPosition = c.position;
        settings->currentCurrencySymbol = c.symbol;
        settings->RecreateCulture();
        EXPECT_EQ(Localization::units::CurrencyFormat(c.amount), c.text) << c.amount << " x " << c.mod;
        EXPECT_EQ(Localization::units::CurrencyFormatWhithoutSymbol(c.amount), c.withoutSymbol) << c.amount;
    }
}

// Two decimals at a multiplier of 0.1 or 10, one at 1 or 9.9: 12.5 x 0.1 gives 1.25$, and 12.25 x
// 1 is rounded to 12.3$. The multiplier changes without a new RecreateCulture, so the formatter
// must read it at each call.
TEST_F(CurrencySettingsTest, DividendsShowDecimalsByTheMultiplier) {
    QLocale::setDefault(QLocale(QLocale::English));
    settings->currentCurrencyPosition = 1;
    settings->currentCurrencySymbol = "$";
    settings->RecreateCulture();
    const struct {
        float mod;
        float value;
        std::string text;
    } cases[] = {{1.0f, 12.25f, "12.3$"}, {1.0f, 12.24f, "12.2$"}, {0.1f, 12.5f, "1.25$"},
                 {10.0f, 1.5f, "15.00$"}, {9.9f, 1.0f, "9.9$"},    {0.1f, -12.5f, "-$1.25"}};
    for (const auto& c : cases) {
        settings->currentCurrencyMod = c.mod;
        EXPECT_EQ(Localization::units::CurrencyFormatForDividends(c.value), c.text) << c.value << " x " << c.mod;
    }
}

TEST_F(CurrencySettingsTest, RecreatingTheCultureIsLoggedWithItsName) {
    QLocale::setDefault(QLocale(QLocale::Russian));
    // Opened after SetUp, so the line found comes from the call below and not from creating the
    // settings.
    Debug::Capture capture;
    settings->RecreateCulture();
    EXPECT_TRUE(capture.containsAt(Debug::Level::Info, "RecreateCulture ru_RU"));
}

TEST_F(CurrencySettingsTest, CurrencyDebugShowsTheMultiplierWithTwoDecimals) {
    settings->currentCurrencyMod = 0.7f;
    EXPECT_EQ(Localization::units::GetCurrencyDebug(), "0.70");
}

// In English 21 and 31 take the plural, unlike the rule by last digits in the next test.
TEST_F(CurrencySettingsTest, EnglishYearWordIsSingularForOneOnly) {
    settings->currentLanguage = "en";
    for (const int32_t years : {1, -1})
        EXPECT_EQ(Localization::units::yearForValue(years), Localization::StringForKey("year_1")) << years;
    for (const int32_t years : {21, 31, 2, 23, 0, 11})
        EXPECT_EQ(Localization::units::yearForValue(years), Localization::StringForKey("year_567890")) << years;
}

// The sign is ignored, and 11 and 12 are exceptions to the last digit: 101 ends in 1 and takes
// year_1, while 111 ends in 11 and takes year_567890.
TEST(UnitWords, YearWordFollowsTheLastDigits) {
    const struct {
        int32_t years;
        std::string key;
    } cases[] = {{1, "year_1"},        {21, "year_1"},     {101, "year_1"},      {-1, "year_1"},    {11, "year_567890"},
                 {111, "year_567890"}, {2, "year_234"},    {23, "year_234"},     {104, "year_234"}, {12, "year_567890"},
                 {0, "year_567890"},   {5, "year_567890"}, {-12, "year_567890"}, {-3, "year_234"}};
    for (const auto& c : cases)
        EXPECT_EQ(Localization::units::yearForValue(c.years), Localization::StringForKey(c.key)) << c.years;
}

}  // namespace
