#pragma once
// The Met Office announcement of the briefing: the greetings and sign-offs a
// forecast is wrapped in, by the pilot's side, and the sentence each season
// gives when its weather turns. The texts are the program's own, kept letter
// for letter, their spelling and trailing blanks included.

#include <array>
#include <string>
#include <string_view>

namespace qel {

struct ForecastPhraseRow {
    int index;                    // 1..5, the index a draw picks
    std::string_view greeting;    // English
    std::string_view greetingDe;  // for a German pilot
    std::string_view signOff;
    std::string_view signOffDe;
};

extern const std::array<ForecastPhraseRow, 5> FORECAST_PHRASES;

// The two lists of five texts for the pilot's nation: the German column for
// "Germany" (compared exactly), the English one for every other nation.
struct ForecastPhrases {
    std::array<std::string_view, 5> greetings;
    std::array<std::string_view, 5> signOffs;
};
ForecastPhrases forecastPhrases(std::string_view playerNation);

// What comes between the greeting and the news of every announcement.
inline constexpr std::string_view MET_OFFICE_WORDS = "! Here is the latest from the Met Office: ";

// greeting + MET_OFFICE_WORDS + sentence + ". " + sign-off, joined as they
// stand; greeting and sign-off are indexes 1..5.
std::string metOfficeForecast(const ForecastPhrases& phrases, int greeting, std::string_view sentence, int signOff);

// A season's sentences as its weather turns. All but the first winter
// sentence begin with a blank.
struct SeasonSentenceRow {
    int row;
    std::string_view season;       // the season word, for reports
    std::string_view beforeFront;  // two generations before a front
    std::string_view frontBegins;
    std::string_view frontEnds;
};

// Spring, Summer, Autumn, Winter, in the order of Season.
extern const std::array<SeasonSentenceRow, 4> SEASON_SENTENCES;

} // namespace qel
