#pragma once

#include "config/AgeInterval.h"
#include "config/CurrencyModData.h"
#include "config/GameDisplay.h"
#include "config/NumberFormat.h"
#include "config/RedCellInterval.h"
#include "engine/DataFolder.h"
#include "engine/SceneInstance.h"
#include "utils/ScreenResolution.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SavedSettings;

// The game's configuration. The design constants are process-wide values that every subsystem reads
// directly; each starts at its built-in default and the packaged settings file may override it once,
// at creation. Nothing writes them afterwards. The user's own settings of this device are members of
// the one instance, a scene object that survives screen changes. Money amounts are game money; the
// display multiplier applies only to texts.
class SettingsManager : public SceneInstance<SettingsManager> {
public:
    // The display the resolution and full-screen settings act on; the primary screen without a game
    // window when none is given.
    explicit SettingsManager(std::unique_ptr<GameDisplay> display = nullptr);

    // Party, dice and board.
    static inline int32_t minPlayers = 1;
    static inline int32_t maxPlayers = 4;
    static inline int32_t dicesSides = 6;
    static inline int32_t dicesCacheSize = 3;
    // Board cells whose entering by the first player marks an autosave before the next human turn.
    static inline std::vector<int32_t> autosaveCells = {0, 23, 47, 71};
    static inline float cellDelay = 0.1f;
    static constexpr int32_t cellsCountInMonth = 8;
    static inline int32_t dividendDay = 0;
    // Per difficulty, the cells between two happening cells (the record type shares the key's name).
    static inline std::vector<::RedCellInterval> RedCellInterval;

    // Winning, failing, age and free time.
    static inline int32_t timeFree = 200;
    static inline int32_t timeMin = -100;
    static inline int32_t moneyForWin = 5000000;
    static inline int32_t totalMoneyForWin = 10000000;
    static inline int32_t assetsForWin = 100000000;
    static inline int32_t ageForRetirement = 60;
    static inline int32_t maxCharacterAge = 0;
    // Age bands in position order, ascending by age.
    static inline std::vector<AgeInterval> AgeIntervals;
    static inline std::vector<int32_t> successCashflow;
    static inline std::vector<int32_t> successMoney;
    static inline int32_t workUntilSuccessLevel = 1;

    // Work events; the chances are percents.
    static inline int32_t attempsBackToWork = 3;
    static inline int32_t actionInterval = 0;
    static inline int32_t chanceWork = 0;
    static inline int32_t chanceUp = 0;
    static inline int32_t chanceDown = 0;
    static inline int32_t chanceFired = 0;

    // Mood.
    static inline int32_t moodBase = 50;
    static constexpr int32_t moodMax = 100;
    static inline int32_t moodMonthlyStep = 10;
    static inline int32_t moodEducational = 10;
    static inline int32_t moodRealty = 10;
    static inline int32_t moodBusiness = 10;
    static inline int32_t moodBusinessUpgrade = 10;
    static inline int32_t moodSale = 10;
    static inline float salePercentForMood = 0.8f;
    static inline int32_t moodFailure = -20;
    static inline int32_t moodBoostUp = 10;
    static inline int32_t moodBoostDown = -20;
    static inline int32_t moodResign = 10;
    static inline int32_t moodFired = -30;
    // Monthly bonus hours by mood threshold: the entry with the largest key not above the mood applies.
    static inline std::map<int32_t, int32_t> moodTimeBonuses;

    // Household and variables.
    static inline float basketDefaultPercent = 0.23f;
    static inline int32_t basketMinSize = 3500;
    static inline int32_t variableValueMin = 0;
    static inline int32_t variableValueMax = 100;

    // Reserved names of the condition language and the player model.
    static inline const std::string kMoney = "money";
    static inline const std::string kIncome = "income";
    static inline const std::string kExpense = "expense";
    static inline const std::string kCashflow = "cashflow";
    static inline const std::string kSuccess = "success";
    static inline const std::string kTime = "time";
    static inline const std::string kHourPrice = "hourPrice";
    static inline const std::string kCellIndex = "cell";
    static inline const std::string kYearsPassed = "year";
    static inline const std::string kBaseMood = "basemood";
    static inline const std::string kMood = "mood";
    static inline const std::string kMoodCoeff = "moodcoeff";
    static inline const std::string kAge = "age";
    static inline const std::string kByeWork = "byeByeFuckingWork";
    static inline const std::string kAfterFired = "afterFiredFromWork";
    // Special identifiers the settings file may rename (always lower case).
    static inline std::string businessPlanVar = "биплан";
    static inline std::string realtyCardID = "недвижимость";
    static inline std::string mutualFundCardID = "пиф";

    // Bank.
    static inline int32_t loanSumMin = 10000;
    static inline int32_t loanSumMax = 250000;
    static inline int32_t loanYearsMin = 1;
    static inline int32_t loanYearsMax = 3;
    static inline float loanRoundFactor = 10;
    static inline float loanPercent = 0.2f;
    static inline float loanPercentCoeff = 0.55f;
    static inline float depositShortPercent = 0.05f;
    static inline float depositLongPercent = 0.1f;
    static inline float depositPlayerMoneyCoef = 0.05f;
    static inline float realtyRoundFactor = 10;

    // Marketplace and display of imprecise values.
    static inline float marketOpportunityDefaultPtice = 0.05f;
    static inline float marketPriceOffsetBusiness = 0.5f;
    static inline float marketPriceOffsetRealty = 0.25f;
    static inline float marketPriceOffsetOther = 0.5f;
    static inline float blurOffsetMinMax = 0.25f;
    static inline float blurOffsetEmotional = 0.15f;
    static inline float blurOffsetRational = 0.15f;

    // Stock market.
    static inline float stockDefaultOffsetDown = 0.05f;
    static inline float stockDefaultOffsetUp = 0.1f;
    static inline float stockDefaultChance = 0.2f;
    static inline float stockRandomTrendFactorMin = 2;
    static inline float stockRandomTrendFactorMax = 5;
    // A new uniform random depth of sharp and smooth trends on every call, both bounds included.
    static float stockSharpSmoothDeep();
    static inline int32_t stockDivUpTrendDuration = 4;
    static inline int32_t stockDivUpTrendDelayMin = 2;
    // Exclusive bound of the delay.
    static inline int32_t stockDivUpTrendDelayMax = 6;
    static inline int32_t shortPositionDuration = 6;
    // What costs money is negative, so this limit is too.
    static inline int32_t stockMaxPrice = -10;

    // Computer opponents' thresholds.
    static inline int32_t cashflowEdge = 7500;
    static inline int32_t moneyEdgeL = 100000;
    static inline int32_t moneyEdgeM = 1000000;
    static inline int32_t moneyEdgeH = 5000000;
    static inline int32_t timeEdgeL = 20;
    static inline int32_t timeEdgeM = 50;
    static inline int32_t timeEdgeH = 200;

    // Presentation.
    static inline float fadeInOutSpeed = 0.3f;
    static inline int32_t graphStepsX = 20;
    static inline int32_t graphStepsY = 10;
    // Colour (six hexadecimal digits) of each one-character text tag written "^" and the character.
    static inline std::map<std::string, std::string> colorTags;
    // The colour of a tag, or "FFFFFF" for a tag without one.
    static std::string HexColorForTag(const std::string& tag);

    // Currency, language and board defaults.
    static inline std::vector<CurrencyModData> DefaultCurrencyMods;
    static inline std::map<std::string, int32_t> currencyPositionByLang;
    static inline std::map<std::string, std::string> defaultFieldByLang;
    // The address issue reports and feedback are mailed to. The packaged file ships a placeholder
    // at the reserved example.org domain; the mail program shows it before anything is sent.
    static inline std::string supportEmail = "support@example.org";
    // Bounds, in tenths, of the currency multiplier slider.
    static inline int32_t minCurrencyModSliderValue = 0;
    static inline int32_t maxCurrencyModSliderValue = 0;

    // The screen resolutions the settings screen offers, filled at creation.
    static inline std::vector<ScreenResolution> allowedResolutions;
    // The least size the game is laid out for: no smaller resolution is offered, and the game
    // window cannot be made smaller.
    static constexpr ScreenResolution minimumResolution{1024, 600};
    static inline const std::string settingsFilename{DataFolder::kSettings};

    // The user's settings of this device.
    float soundVolume = 1;
    float envVolume = 1;
    float musicVolume = 1;
    bool autoBalance = true;
    std::string currentLanguage = "ru";
    float currentCurrencyMod = 0.1f;
    std::string currentCurrencySymbol;
    int32_t currentCurrencyPosition = 1;
    std::string boardField = "Default";
    // Set once the player picks a board in the board selector: the language's default board then
    // no longer replaces the choice at start-up.
    bool boardChosen = false;
    bool showBoardsSelector = true;

    // The money formats of the device language with the current currency symbol and position, and
    // the same without the symbol.
    const NumberFormat& Culture() const { return culture_; }
    const NumberFormat& CultureWhithoutSymbol() const { return cultureWithoutSymbol_; }

    // Writes the user's settings to settings.dat in the data folder; false when it cannot. A failure
    // is logged and told to the player by the writer (FileRecord), so a caller need not tell it.
    bool SaveSettings() const;

    // Russian on a Russian device, English elsewhere: the display language when none is stored.
    static std::string DeviceDisplayLanguage();
    // Sets the multiplier, then the symbol position and symbol, to the device defaults.
    void DefaultCurrencySettings();
    // Rebuilds both money formats from the current symbol and position.
    void RecreateCulture();
    // A money format of the device language (the "en" data for a language without any) with that
    // symbol position and symbol: the rule of both money formats, for screens that preview one.
    static NumberFormat MoneyFormat(int32_t currencyPosition, const std::string& currencySymbol);

    // Volumes go from 0 to 1. The ambient and music volumes are passed on to the sound service; the
    // sound-effects volume is read at each effect.
    void SetSoundVolume(float volume);
    void SetEnvironmentVolume(float volume);
    void SetMusicVolume(float volume);
    // Volumes stay within 0 to 1; not a number counts as the full volume.
    static float ClampedVolume(float volume);
    // Stores the display language, reloads the text table and relabels every localized label.
    void SetLanguage(const std::string& lang);
    // A width or height of 0 means the current size. The current size only puts the windows back in
    // place; another switches the screen, keeping full screen as it is, and refits the board camera.
    void SetResolution(const ScreenResolution& resolution);
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    // The size the game is shown at now.
    ScreenResolution CurrentResolution() const;

    // Set when a job-loss notification is queued; the action queue clears it when it runs the next
    // notification. Never saved.
    bool notifEventIgnore = false;

protected:
    void OnCreate() override;
    void OnFirstRun() override;

private:
    friend class SettingsKeys;

    // Creation: built-in defaults, the settings file, the user's settings, the text table and the
    // allowed resolutions.
    void Initialize();
    // First run: volumes to the sound service, the language, the board skin of the language.
    void ApplyUserSettings();
    void LoadDefaultSettings();
    void LoadUserSettings();
    void FillAllowedResolutions();
    void DefaultCurrency();

    std::unique_ptr<GameDisplay> display_;
    NumberFormat culture_;
    NumberFormat cultureWithoutSymbol_;

    static inline float stockDefaultSharpSmoothDeep = 3.5f;
    static inline float stockSharpSmoothDeepOffset = 1.5f;
};
