// AIManager: the answers of the choice dialogs and the course a computer opponent studies.
#include "ai/AIDecision.h"
#include "ai/AIManager.h"

#include "cards/CardsDeck.h"
#include "config/SettingsManager.h"
#include "engine/Random.h"
#include "player/CardDraws.h"
#include "player/Player.h"
#include "utils/Helpers.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using Cards = std::vector<std::shared_ptr<Card>>;

// An empty deck means the player holds nothing of that category. The rules below also use this for
// states: a card in the Work deck makes the player employed, one in the Habit deck gives him
// habits.
bool Owns(const Player& player, CardCategory category) {
    return !player.decks[CategoryIndex(category)].empty();
}

// Whether some course of the category is still open to the player and none of it is running.
bool OpenCourses(const Player& player, CardCategory category) {
    // Without a deck instance no course counts as open. The null test must stay first, because the
    // draw helper is built from the dereferenced pointer.
    const CardsDeck* deck = CardsDeck::instance();
    return deck && !CardDraws(*deck).GetAllowedDeck(category, &player).empty() && !player.isStudying(category);
}

// Keeps the input order, which matters to the callers that take the front card or the first of
// equally cheap ones. The predicate gets a dereferenced card, so the list must hold no null
// pointers; ChooseEducationCard drops them before it calls the category rules.
template <typename Keep>
Cards Filter(const Cards& cards, Keep keep) {
    Cards kept;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(kept), [&](const auto& card) { return keep(*card); });
    return kept;
}

// An empty list returns null without touching the generator, so a seed advances here only when
// there is something to pick from. Changing when this is called, or which cards reach it, changes
// how a seed replays.
std::shared_ptr<Card> PickUniformly(const Cards& cards) {
    if (cards.empty())
        return nullptr;
    // The index relies on Range leaving out its upper bound: three cards need 0, 1 or 2.
    return cards[static_cast<std::size_t>(Random::Range(0, static_cast<int32_t>(cards.size())))];
}

// The cheapest card, the first of equal ones.
std::shared_ptr<Card> Cheapest(const Cards& cards) {
    // For an empty list min_element returns the end iterator, which becomes null below instead of
    // being dereferenced.
    const auto cheapest = std::min_element(cards.begin(), cards.end(),
                                           [](const auto& a, const auto& b) { return a->cost() < b->cost(); });
    return cheapest == cards.end() ? nullptr : *cheapest;
}

// The whole title must match, so a search for "MBA" does not find "MBA со скидкой". Null when no
// card has the title.
std::shared_ptr<Card> FirstTitled(const Cards& cards, std::string_view title) {
    const auto found =
        std::find_if(cards.begin(), cards.end(), [&](const auto& card) { return card->titleInvariant() == title; });
    return found == cards.end() ? nullptr : *found;
}

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

// Tests run from the most pressing to the least: shortage of time, then a rich cash flow, then
// whichever course kinds are still open. The first two may return early; when they don't, control
// falls through to the last as if they had not applied.
CardCategory AIManager::ChooseEducationType(Player& player) {
    const bool workshops = OpenCourses(player, CardCategory::Workshop);
    const bool timeCourses = OpenCourses(player, CardCategory::TimeManagement);
    // Both draws are made before any branch, so each call uses up the same two random values in
    // the same order, whatever it decides. Moving one into the branch that needs it would shift
    // later draws and break the replay of a seed.
    const bool d50 = Helpers::RandomBool(0.5f);
    const bool d20 = Helpers::RandomBool(0.2f);
    // The second draw comes true in one case of five, but a higher education already under way
    // cancels it.
    const bool education = d20 && !player.isStudying(CardCategory::HighEducation);

    AIDecision trace(&player);
    trace.Begin("Обучение");
    const bool shortOfTime = player.time < SettingsManager::timeEdgeL;
    trace.Assert(shortOfTime, AIDecision::Format("Время ({0}) < 20 ({1})", player.time, SettingsManager::timeEdgeL),
                 AIDecision::Format("Время ({0}) >= 20 ({1})", player.time, SettingsManager::timeEdgeL));
    // A player short of time takes a time management course straight away. With none open he is
    // treated as if he had time enough, and the cash flow test below goes on.
    if (shortOfTime) {
        trace.Assert(timeCourses, "\n\t\t\t\t\t\tи есть непройденные тайм-техники",
                     "\n\t\t\t\t\t\tи все тайм-техники пройдены");
        if (timeCourses) {
            trace.True("берем тайм-техники");
            return trace.EndAndReturn(CardCategory::TimeManagement);
        }
        trace.True("\n\t\t\t\t\tприравнивается к тому что время >= 20\n\t\t\t\t\tи идет дальнейший перебор");
    }

    const bool richFlow = player.cashflow() >= SettingsManager::cashflowEdge;
    trace.Assert(richFlow,
                 AIDecision::Format("\n\t\t\t\t\t\tи денежный поток ({0})\n\t\t\t\t\t\t>= 7500 ({1})",
                                    player.cashflow(), SettingsManager::cashflowEdge),
                 AIDecision::Format("\n\t\t\t\t\t\tи денежный поток ({0})\n\t\t\t\t\t\t< 7500 ({1})", player.cashflow(),
                                    SettingsManager::cashflowEdge));
    // Only a cash flow at or above the edge makes the 20% draw count. In the other 80% the rule
    // goes on exactly as for a poorer player.
    if (richFlow) {
        trace.Note(
            AIDecision::Format("\n\t\t\t\t\t\tв 20% случаев берем образование ({0})\n\t\t\t\t\t\tи в 80% случаев "
                               "представляем что\n\t\t\t\t\t\tденежный поток < 7500 и идет дальнейший перебор "
                               "({1}) 20/80",
                               education, !education));
        if (education) {
            trace.True("берем образование");
            return trace.EndAndReturn(CardCategory::HighEducation);
        }
        trace.True("\n\t\t\t\t\t\tпредставляем что денежный поток < 7500\n\t\t\t\t\t\tи идет дальнейший перебор");
    }

    trace.Assert(timeCourses, "Есть непройденные тайм-техники", "Все тайм-техники пройдены");
    trace.Assert(workshops, "Есть непройденные семинары", "Все семинары пройдены");
    // This initial value is the answer of the last branch below, which only writes its reason and
    // assigns nothing.
    CardCategory chosen = CardCategory::HighEducation;
    if (workshops && timeCourses) {
        trace.Note(
            AIDecision::Format("\n\t\t\t\t\t\t\tберем семинары в 50% случаев ({0})\n\t\t\t\t\t\t\tи тайм-техники в "
                               "других 50% случаев ({1})",
                               d50, !d50));
        trace.Assert(d50, "берем семинары", "берем тайм-техники");
        // With both kinds open the 50% draw decides; with one open that kind is taken and the draw
        // goes unused.
        chosen = d50 ? CardCategory::Workshop : CardCategory::TimeManagement;
    } else if (workshops) {
        trace.True("\n\t\t\t\t\t\t\tеще есть непройденные семинары,\n\t\t\t\t\t\t\tи все тайм-техники получены");
        trace.True("берем семинары");
        chosen = CardCategory::Workshop;
    } else if (timeCourses) {
        trace.True(
            "\n\t\t\t\t\t\t\tи больше нет непройденных семинаров,\n\t\t\t\t\t\t\tи не все тайм-техники получены");
        trace.True("берем тайм-техники");
        chosen = CardCategory::TimeManagement;
    } else {
        trace.True("\n\t\t\t\t\t\t\tи больше нет непройденных семинаров,\n\t\t\t\t\t\t\tи все тайм-техники получены");
        trace.True("берем образование");
    }
    return trace.EndAndReturn(chosen);
}

// The cash band selects which time threshold applies: timeEdgeH from moneyEdgeH up, timeEdgeM from
// moneyEdgeL up, timeEdgeL below that. Less time than the threshold leads to realty, otherwise to
// business. Shares come up only in the middle band.
IncomeType AIManager::ChooseIncomeType(Player& player) {
    // Drawn before the cash is looked at, though only the middle band with little time uses it, so
    // the generator advances equally on each path.
    const bool d90 = Helpers::RandomBool(0.9f);
    const int64_t money = player.money();
    // The edges are held as 64-bit values, so that products such as 4 * edgeH are computed in 64
    // bits.
    const int64_t edgeL = SettingsManager::moneyEdgeL;
    const int64_t edgeM = SettingsManager::moneyEdgeM;
    const int64_t edgeH = SettingsManager::moneyEdgeH;

    AIDecision trace(&player);
    trace.Begin("Возможности : Выбор типа карточки");
    if (money >= 4 * edgeH) {
        trace.True(AIDecision::Format("\n\t\t\t\tНаличные ({0}) >=20m ({1})", money, 4 * edgeH));
        trace.True("\n\t\t\t\t\tГотовимся выигрывать и берем недвижимость");
    }

    // Business stands unless a branch replaces it. The middle band with enough time relies on
    // this, since it assigns nothing.
    IncomeType chosen = IncomeType::Business;
    if (money >= edgeH) {
        trace.True(AIDecision::Format("\n\t\t\t\tНаличные ({0}) >=5m ({1})", money, edgeH));
        const bool busy = player.time < SettingsManager::timeEdgeH;
        trace.True(AIDecision::Format(busy ? "\n\t\t\t\t\tВремя ({0}) <200 ({1})\n\t\t\t\t\tБерем недвижимость"
                                           : "\n\t\t\t\t\tВремя ({0}) >=200 ({1})\n\t\t\t\t\tБерем бизнес",
                                      player.time, SettingsManager::timeEdgeH));
        chosen = busy ? IncomeType::Realty : IncomeType::Business;
    } else if (money >= edgeL) {
        // moneyEdgeM changes just the wording of the trace; on either side of it the same time
        // test follows.
        if (money >= edgeM)
            trace.True(AIDecision::Format("\n\t\t\t\tНаличные ({0}) >=1m ({1})", money, edgeM));
        else
            trace.True(AIDecision::Format("\n\t\t\t\tНаличные ({0}) >=500k ({1})", money, edgeL));
        const bool busy = player.time < SettingsManager::timeEdgeM;
        if (busy) {
            trace.True(
                AIDecision::Format("\n\t\t\t\t\tВремя ({0}) <50 ({1})\n\t\t\t\t\tБерем недвижимость "
                                   "({2})\n\t\t\t\t\tили ценные бумаги ({3}) 90/10",
                                   player.time, SettingsManager::timeEdgeM, d90, !d90));
            // Nine times out of ten this gives realty, otherwise shares.
            chosen = d90 ? IncomeType::Realty : IncomeType::Stock;
        } else {
            trace.True(AIDecision::Format("\n\t\t\t\t\tВремя ({0}) >=50 ({1})\n\t\t\t\t\tБерем бизнес", player.time,
                                          SettingsManager::timeEdgeM));
        }
    } else {
        trace.True(AIDecision::Format("\n\t\t\t\tНаличные ({0}) <500k ({1})", money, edgeL));
        const bool busy = player.time < SettingsManager::timeEdgeL;
        trace.True(AIDecision::Format(busy ? "\n\t\t\t\t\tВремя ({0}) <20 ({1})\n\t\t\t\t\tБерем недвижимость"
                                           : "\n\t\t\t\t\tВремя ({0}) >=20 ({1})\n\t\t\t\t\tБерем бизнес",
                                      player.time, SettingsManager::timeEdgeL));
        chosen = busy ? IncomeType::Realty : IncomeType::Business;
    }
    return trace.EndAndReturn(chosen);
}

// The three ways to a big business are tested first, because the cash bands below never answer
// Big. After them, cash below moneyEdgeL gives Small, cash from moneyEdgeM up gives Medium, and in
// between the small business already owned decides.
IncomeScale AIManager::ChooseBusinessScale(Player& player) {
    const bool small = Owns(player, CardCategory::BusinessSmall);
    const bool medium = Owns(player, CardCategory::BusinessMedium);
    const bool big = Owns(player, CardCategory::BusinessBig);
    const bool ready = player.haveVarCache("общение-3");
    const bool knowsMany = player.VariableValueForKey("networkSize") > 4;
    const int64_t money = player.money();
    const int64_t edgeL = SettingsManager::moneyEdgeL;
    const int64_t edgeM = SettingsManager::moneyEdgeM;
    const int64_t edgeH = SettingsManager::moneyEdgeH;

    AIDecision trace(&player);
    trace.Begin("Возможности : Выбор класса бизнеса");
    trace.Assert(small, "У игрока есть малый бизнес", "У игрока нет малого бизнеса");
    trace.Assert(medium, "У игрока есть средний бизнес", "У игрока нет среднего бизнеса");
    trace.Assert(big, "У игрока есть крупный бизнес", "У игрока нет скрупного бизнеса");
    trace.Assert(ready, AIDecision::Format("Готов искать крупный бизнес (знает {0}, общ {1})", knowsMany, ready),
                 AIDecision::Format("Не готов искать крупный бизнес (знает {0}, общ {1})", knowsMany, ready));

    // Owning a big business lowers the bar: three times moneyEdgeM is enough, with neither
    // readiness nor cash flow asked for. The two tests below serve a player without one, or with
    // less cash.
    if (big && money >= 3 * edgeM) {
        trace.True(AIDecision::Format("\n\t\t\t\tНаличные ({0}) >=3m ({1})\n\t\t\t\t=> берем крупный бизнес", money,
                                      3 * edgeM));
        return trace.EndAndReturn(IncomeScale::Big);
    }
    if (ready && money >= edgeH) {
        trace.True(
            AIDecision::Format("\n\t\t\t\tНаличные ({0}) >=5m ({1})\n\t\t\t\tи готов к крупному бизнесу "
                               "({2})\n\t\t\t\t=> берем крупный бизнес",
                               money, edgeH, ready));
        return trace.EndAndReturn(IncomeScale::Big);
    }
    // Repeats the lower cash bar for a ready player who owns no big business, but asks for a cash
    // flow above 60000 in exchange; exactly 60000 fails.
    if (ready && money >= 3 * edgeM && player.cashflow() > 60000) {
        trace.True(
            AIDecision::Format("\n\t\t\t\tНаличные ({0}) >=3m ({1})\n\t\t\t\tи денежный поток ({2} >60k)\n\t\t\t\tи "
                               "готов к крупному бизнесу ({3})\n\t\t\t\t=> берем крупный бизнес",
                               money, 3 * edgeM, player.cashflow(), ready));
        return trace.EndAndReturn(IncomeScale::Big);
    }
    if (money < edgeL) {
        trace.True(
            AIDecision::Format("\n\t\t\t\tНаличные ({0}) <250k ({1})\n\t\t\t\t=> берем малый бизнес", money, edgeL));
        return trace.EndAndReturn(IncomeScale::Small);
    }
    if (money < edgeM) {
        trace.True(AIDecision::Format("\n\t\t\t\tНаличные ({0}) >=250k ({1})", money, edgeL));
        if (small)
            trace.True(
                AIDecision::Format("\n\t\t\t\t\tесть малый бизнес ({0})\n\t\t\t\t\t=> берем средний бизнес", small));
        else
            trace.True(
                AIDecision::Format("\n\t\t\t\t\tнет малого бизнеса ({0})\n\t\t\t\t\t=> берем малый бизнес", true));
        // In this band a medium business is chosen only by a player who already owns a small one;
        // the others start with a small one.
        return trace.EndAndReturn(small ? IncomeScale::Medium : IncomeScale::Small);
    }
    trace.True(AIDecision::Format("\n\t\t\t\tНаличные ({0}) >=1m ({1})", money, edgeM));
    // The branches only word the reason. The answer is Medium whatever the player owns, and an
    // owner of a medium business gets no extra line.
    if (!small && !medium)
        trace.True(
            AIDecision::Format("\n\t\t\t\t\tнет среднего ({0}) и малого бизнеса ({1})\n\t\t\t\t\t=> берем средний "
                               "бизнес",
                               true, true));
    else if (small && !medium)
        trace.True(
            AIDecision::Format("\n\t\t\t\t\tесть малый ({0}) но нет среднего бизнеса ({1})\n\t\t\t\t\t=> берем "
                               "средний бизнес",
                               small, true));
    return trace.EndAndReturn(IncomeScale::Medium);
}

// Cash alone decides here, and both bounds belong to the upper band: exactly moneyEdgeM already
// gives Medium, and exactly four times moneyEdgeH gives Big.
IncomeScale AIManager::ChooseRealtyScale(Player& player) {
    const int64_t money = player.money();
    const int64_t edgeM = SettingsManager::moneyEdgeM;
    const int64_t edgeH = SettingsManager::moneyEdgeH;
    AIDecision trace(&player);
    trace.Begin("Возможности : Выбор класса недвижимости");
    // The middle band keeps this value; its branch below only writes the trace.
    IncomeScale chosen = IncomeScale::Medium;
    if (money >= 4 * edgeH) {
        trace.True(AIDecision::Format("\n\t\t\t\tНаличные ({0}) >=20m ({1})\n\t\t\t\t=> берем крупную недвижимость",
                                      money, 4 * edgeH));
        chosen = IncomeScale::Big;
    } else if (money < edgeM) {
        trace.True(AIDecision::Format("\n\t\t\t\tНаличные ({0}) <1m ({1})\n\t\t\t\t=> берем малую недвижимость", money,
                                      edgeM));
        chosen = IncomeScale::Small;
    } else {
        // The line names twice the threshold the rule tests.
        trace.True(AIDecision::Format("\n\t\t\t\tНаличные ({0}) >=2m ({1})\n\t\t\t\t=> берем среднюю недвижимость",
                                      money, 2 * edgeM));
    }
    return trace.EndAndReturn(chosen);
}

// Lists the courses offered, keeps those that meet the base conditions and passes them to the rule
// of the category, which writes into the same trace. Null means that nothing is studied. The
// category rules count on this filter: their lists hold no null card and none that costs as much
// as the cash or more.
std::shared_ptr<Card> AIManager::ChooseEducationCard(CardCategory category, const Cards& cards, Player& player) {
    AIDecision trace(&player);
    trace.Begin("Обучение");
    trace.Note(
        AIDecision::Format("\n\t\t\t[1]: Всё Обучение покупается при условии\n\t\t\tтого что их цена < количество "
                           "наличных ({0})",
                           player.money()));
    trace.Indent();
    for (const auto& card : cards) {
        // A course's running expense is stored as a negative income, so the sign is turned for the
        // reader: -300 is shown as 300. Widening to 64 bits first keeps the negation from
        // overflowing.
        if (card)
            trace.Text(AIDecision::Format("\n\t\t\t\t\t{0}\n\t\t\t\t\t(цена={1},время={2},расход={3})", card->title(),
                                          card->cost(), card->time, -int64_t{card->income()}));
    }
    trace.Outdent();

    // The catalogue lists the whole category; only a course the bot may take is a candidate.
    Cards candidates;
    for (const auto& card : cards) {
        // The null test must come first. The price has to be strictly below the cash, so a course
        // costing exactly what the player has is dropped, and a botRate of 0 keeps a card away
        // from computer players altogether.
        if (card && card->cost() < player.money() && card->botRate != 0 && player.canGetACard(*card))
            candidates.push_back(card);
    }
    if (candidates.empty()) {
        trace.True("[1] => Отказ, ни одна карточка не удовлетворяет базовым условиям");
        return trace.EndAndReturn(std::shared_ptr<Card>());
    }

    std::shared_ptr<Card> chosen;
    switch (category) {
        case CardCategory::HighEducation:
            trace.Note("Образование");
            chosen = ChooseHighEducationCard(candidates, player, trace);
            break;
        case CardCategory::Workshop:
            trace.Note("Семинары");
            chosen = ChooseWorkshopCard(candidates, player, trace);
            break;
        case CardCategory::TimeManagement:
            trace.Note("Тайм-техники");
            chosen = ChooseTimeManagementCard(candidates, player, trace);
            break;
        // A category without a rule leaves the choice null and so ends as a refusal.
        default:
            break;
    }
    trace.Note("\n\t\t\tВыбрана карточка: " + (chosen ? chosen->title() : std::string("null")));
    if (!chosen)
        trace.True("Отказ: не выбрано не одной карточки");
    return trace.EndAndReturn(chosen);
}

// Narrows the list to what the player can bear, then takes the first step that finds a card: a
// first degree, a discounted course for the employed, a preferred title, and last whatever
// remains. Null comes back only when no card passes the time and cash flow test.
std::shared_ptr<Card> AIManager::ChooseHighEducationCard(const Cards& cards, Player& player, AIDecision& trace) {
    trace.Note(
        AIDecision::Format("\n\t\t\t[2]: Все образования покупаются при условии что требуемое\n\t\t\tдля них время < "
                           "количество свободного времени у игрока ({0}),\n\t\t\tи что их расход х 2 < денежный "
                           "поток игрока ({1})",
                           player.time, player.cashflow()));
    const Cards fitting = Filter(cards, [&](const Card& card) {
        // Time and income are negative on a course, so both signs are turned. A card with time -20
        // and income -3000 needs more than 20 free time and a cash flow above 6000; exactly 6000
        // is not enough.
        return int64_t{player.time} > -int64_t{card.time} && 2 * -int64_t{card.income()} < player.cashflow();
    });
    if (fitting.empty()) {
        trace.True("[2] => Отказ, ни одна карточка не удовлетворяет базовым условиям");
        return nullptr;
    }
    trace.Note("\n\t\t\tСверху вниз по приоритетности");

    // Static storage lets the captureless lambda further down read this table.
    static constexpr std::array<std::string_view, 3> kFirstDegrees{"экономическое", "техническое", "гуманитарное"};
    // One of the three degrees is enough to skip the first step. The names serve both as variable
    // keys here and as text searched for in the gives below, so they must stay in lower case.
    const bool hasFirst = std::any_of(kFirstDegrees.begin(), kFirstDegrees.end(), [&](std::string_view degree) {
        return player.haveVarCache(std::string(degree));
    });
    const std::string firstStep =
        "\n\t\t\t1. Если нет одновременно технического,\n\t\t\tгуманитарного, экономического образования";
    if (!hasFirst) {
        trace.True(firstStep);
        // Gives are stored lower-cased, so the MBA courses are known by the lower-cased name.
        const Cards firsts = Filter(fitting, [](const Card& card) {
            const std::string& give = card.give();
            // The degree may stand anywhere in the give, so a give that names both MBA and a
            // degree would pass as a first degree without the test on the line above.
            return give.find("mba") == std::string::npos &&
                   std::any_of(kFirstDegrees.begin(), kFirstDegrees.end(),
                               [&](std::string_view degree) { return give.find(degree) != std::string::npos; });
        });
        const std::shared_ptr<Card> first = PickUniformly(firsts);
        // When no first degree fits, the rule does not refuse but goes on to the later steps.
        trace.Assert(first != nullptr, "\n\t\t\t\tто берем рандомно любое из них");
        if (first)
            return first;
    } else {
        trace.False(firstStep);
    }

    const bool employed = Owns(player, CardCategory::Work);
    // With no alternative text, a failed condition writes the same sentence as a minus line, so
    // the trace shows the steps that were tried and passed over.
    trace.Assert(employed, "\n\t\t\tЕсли есть переменная Наемный ...");
    if (employed) {
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kDiscounted{{
            {"Управленческое со скидкой", "\n\t\t\t\t2. Если есть переменная Наемный, берем Управленческое со скидкой"},
            {"Маркетинговое со скидкой", "\n\t\t\t\t3. Если есть переменная Наемный, берем Маркетинговое со скидкой"},
            {"MBA со скидкой", "\n\t\t\t\t4. Если есть переменная Наемный, берем MBA со скидкой"},
        }};
        // The table's order is the priority, since the loop returns at the first title found.
        // Reordering the entries changes the choice, and each title must equal the card's
        // invariant title exactly.
        for (const auto& [title, text] : kDiscounted) {
            const std::shared_ptr<Card> found = FirstTitled(fitting, title);
            trace.Assert(found != nullptr, std::string(text));
            if (found)
                return found;
        }
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kPreferred{{
        {"Маркетинговое", "\n\t\t\t5. Берем Маркетинговое"},
        {"Управленческое", "\n\t\t\t6. Берем Управленческое"},
        {"MBA", "\n\t\t\t7. Берем MBA"},
        {"Экономическое", "\n\t\t\t8. Берем Экономическое"},
    }};
    // These titles are open to the employed and to others alike, again in table order: with both
    // "Управленческое" and "MBA" in the list, "Управленческое" wins.
    for (const auto& [title, text] : kPreferred) {
        const std::shared_ptr<Card> found = FirstTitled(fitting, title);
        trace.Assert(found != nullptr, std::string(text));
        if (found)
            return found;
    }
    trace.True("\n\t\t\t9. Берем любое оставшееся образование");
    // A front card exists, because an empty list has already returned above.
    return fitting.front();
}

// Rules are tried in the order of the code, not of the numbers in their texts, which run 1, 2, 5,
// 3, 4, 6, 7. Each one leaves its result in the trace, and the first to find a card returns it.
std::shared_ptr<Card> AIManager::ChooseWorkshopCard(const Cards& cards, Player& player, AIDecision& trace) {
    // The returned predicate keeps only a view of the name, so the text must outlive it; the
    // callers here pass string literals.
    const auto inSubcategory = [](std::string_view subcategory) {
        return [subcategory](const Card& card) { return card.subcategoryInvariant() == subcategory; };
    };

    const bool habits = Owns(player, CardCategory::Habit);
    // Seminars that give nothing are left out, and so are the communication ones, whose gives
    // start with "общение-"; the later rules deal with those.
    const Cards growth = Filter(cards, [](const Card& card) {
        return card.subcategoryInvariant() == "Личностный рост" && !card.give().empty() &&
               !StartsWith(card.give(), "общение-");
    });
    trace.Note(AIDecision::Format("\n\t\t\tИгрок имеет привычки ({0}) /\n\t\t\tИгроку предложен личностный рост ({1})",
                                  habits, !growth.empty()));
    // The random pick runs only for a player with habits, so the others use no draw at this point.
    std::shared_ptr<Card> chosen = habits ? PickUniformly(growth) : nullptr;
    trace.Assert(
        chosen != nullptr,
        "\n\t\t\t1. Есть любая переменная из Категория = Привычки,\n\t\t\tто берем любой доступный семинар с "
        "Категория = Личностный рост\n\t\t\t(не общение). Если нет переменных, нет доступных семинаров\n\t\t\tили "
        "не хватает денег, смотрим ниже.");
    if (chosen)
        return chosen;

    const bool employed = Owns(player, CardCategory::Work);
    const Cards jobSeminars = Filter(cards, inSubcategory("Работа"));
    trace.Note(AIDecision::Format("\n\t\t\tИгрок - наёмный ({0}) /\n\t\t\tИгроку предложены семинары по работе ({1})",
                                  employed, !jobSeminars.empty()));
    // Only an employed player gets a job seminar, and price alone decides among them; no draw is
    // made.
    chosen = employed ? Cheapest(jobSeminars) : nullptr;
    trace.Assert(
        chosen != nullptr,
        "\n\t\t\t2. Есть переменная наемный = берем самый дешевый\n\t\t\tдоступный семинар из Категория = "
        "Работа.\n\t\t\tЕсли нет переменных, нет доступных семинаров,\n\t\t\tили не хватает денег, смотрим ниже.");
    if (chosen)
        return chosen;

    // The one rule before the art seminars that asks nothing of the player's holdings. It looks
    // for the first communication level: a give of "общение-1" passes, "общение-2" does not.
    chosen = Cheapest(Filter(cards, [](const Card& card) {
        return card.subcategoryInvariant() == "Личностный рост" && StartsWith(card.give(), "общение-1");
    }));
    trace.Assert(chosen != nullptr,
                 "\n\t\t\t5. Берем самый дешевый семинар из Категория = Личностный рост\n\t\t\t(общение). Если нет "
                 "переменных, нет доступных семинаров,\n\t\t\tили не хватает денег, смотрим ниже.");
    if (chosen)
        return chosen;

    // Network marketing is recognised by the title of a small business the player owns, while the
    // seminars are found by their subcategory, which bears the same name.
    const auto& smallBusinesses = player.decks[CategoryIndex(CardCategory::BusinessSmall)];
    const bool networking = std::any_of(smallBusinesses.begin(), smallBusinesses.end(),
                                        [](const auto& card) { return card->titleInvariant() == "Сетевой маркетинг"; });
    const Cards networkSeminars = Filter(cards, inSubcategory("Сетевой маркетинг"));
    trace.Note(
        AIDecision::Format("\n\t\t\tИгрок занимается сетевым маркетингом ({0}) /\n\t\t\tИгроку предложен Сетевой "
                           "маркетинг ({1})",
                           networking, !networkSeminars.empty()));
    // Takes the first seminar in list order, with no comparison of prices and no draw.
    chosen = networking && !networkSeminars.empty() ? networkSeminars.front() : nullptr;
    trace.Assert(
        chosen != nullptr,
        "\n\t\t\t3. Есть любая переменная из Категория = Сетевой маркетинг,\n\t\t\tто берем семинары из Категория = "
        "Сетевой маркетинг.\n\t\t\tЕсли нет переменных, нет доступных семинаров,\n\t\t\tили не хватает денег, "
        "смотрим ниже.");
    if (chosen)
        return chosen;

    // "Личностный рост" is listed again on purpose of wider reach: an owner of a business can get
    // a growth seminar without having habits, or one giving "общение-2", both of which the earlier
    // rules pass over.
    static constexpr std::array<std::string_view, 8> kBusinessSubcategories{
        "Семинары по управлению",     "Семинары по маркетингу", "Семинары по управлению MBA",
        "Семинары по маркетингу MBA", "Семинары по бизнесу",    "Семинары по недвижимости",
        "Развитие вашего бизнеса",    "Личностный рост"};
    const bool businessman = Owns(player, CardCategory::BusinessSmall) || Owns(player, CardCategory::BusinessMedium) ||
                             Owns(player, CardCategory::BusinessBig);
    const Cards businessSeminars = Filter(cards, [](const Card& card) {
        // A seminar with an empty give is dropped even when its subcategory is in the table.
        return !card.give().empty() && std::find(kBusinessSubcategories.begin(), kBusinessSubcategories.end(),
                                                 card.subcategoryInvariant()) != kBusinessSubcategories.end();
    });
    trace.Note(
        AIDecision::Format("\n\t\t\tИгрок имеет бизнес ({0}: {1}) /\n\t\t\tИгроку предложены 'Семинары по "
                           "управлению',\n\t\t\t'Семинары по маркетингу', 'Семинары по бизнесу' "
                           "или\n\t\t\t'Развитие вашего бизнеса' ({2})",
                           businessman, businessSeminars.size(), !businessSeminars.empty()));
    // A business of one size is enough to qualify. The draw is made only for an owner, and only if
    // some seminar is left to pick.
    chosen = businessman ? PickUniformly(businessSeminars) : nullptr;
    trace.Assert(
        chosen != nullptr,
        "\n\t\t\t4. Есть любая переменная из Категория = Бизнес,\n\t\t\tто берем семинары из Категория = Семинары "
        "по управлению,\n\t\t\tили Семинары по маркетингу, или Семинары по бизнесу,\n\t\t\tили Развитие вашего "
        "бизнеса. Если нет переменных,\n\t\t\tнет доступных семинаров, или не хватает денег,\n\t\t\tсмотрим ниже.");
    if (chosen)
        return chosen;

    const Cards artSeminars = Filter(cards, inSubcategory("Менеджмент в Искусстве"));
    // The cash must exceed 300000, so exactly that sum is refused. This bar comes on top of the
    // price check already made on the candidates.
    chosen = player.money() > 300000 && !artSeminars.empty() ? artSeminars.front() : nullptr;
    trace.Assert(
        chosen != nullptr,
        "\n\t\t\t6. Если количество наличных >300000, берем\n\t\t\tсеминар из категории Менеджмент в "
        "Искусстве.\n\t\t\tЕсли нет переменных, нет доступных семинаров,\n\t\t\tили не хватает денег, смотрим ниже.");
    if (chosen)
        return chosen;

    trace.True(
        "\n\t\t\t\t7. Если вообще ни на что не хватает денег\n\t\t\t\tили больше не осталось семинаров, то отказ.");
    // This rule closes its part here; the caller's closing lines make a trace of their own.
    trace.End();
    return nullptr;
}

// The player is not consulted, as the caller has already filtered by price and permission. The
// candidates all have the same chance, and an empty list would give null.
std::shared_ptr<Card> AIManager::ChooseTimeManagementCard(const Cards& cards, Player& /*player*/, AIDecision& trace) {
    trace.False("Есть доступные тайм-техники по доступным ценам");
    trace.True("Рандомный выбор любой доступной техники");
    return PickUniformly(cards);
}
