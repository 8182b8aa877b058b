/*
 * Supplies the words of a weather announcement and joins them into one text. forecastPhrases picks
 * one language column of the phrase table, and metOfficeForecast sets a numbered greeting and
 * sign-off from it around a sentence. The season sentences are a separate table that feeds the
 * same join when a front nears, begins or ends.
 */
#include "forecast_texts_table.h"

namespace qel {

const std::array<ForecastPhraseRow, 5> FORECAST_PHRASES{{
    {1, "Listen Up Chaps",      "JagdFlieger!!",        "Good luck and God speed!",
        "Viel Glueck!"},
    {2, "Quiet Down Please",    "Ruhe bitte!!",         "Good Hunting Chaps!",
        "Gute Jagd!!"},
    {3, "Attention everyone!!", "Aufmerksamkeit jede!", "Be careful out there - enemy activity has been particularly heavy of late ",
        "Be careful out there - enemy activity has been very heavy "},
    {4, "Before you go",        "Before you go",        "Carry On!",
        "Weitemachen!"},
    {5, "Quiet now!",           "Ruhe!",                "Remember Chaps be on constant watch for the enemy!",
        "Flieger, be on constant watch for the enemy!"},
}};

// The front model indexes this array with the numeric value of Season, so the rows must keep that
// order. The sentences carry no full stop because metOfficeForecast adds one.
const std::array<SeasonSentenceRow, 4> SEASON_SENTENCES{{
    {1, "Spring",
        " clouds are brewing - weather will deteriorate in the next day or so",
        " the rain will continue for a few days",
        " weather will hold clear for some time so let's get cracking"},
    {2, "Summer",
        " rain is expected in the next few days",
        " the rain will continue for a few days - expect poor visibility out there and check six",
        " clear weather is expected for at least a few days"},
    {3, "Autumn",
        " a pressure system is building, so expect the weather to deteriorate over the next few days",
        " inclement weather conditions can be expected to persist - Snow and Sleet may prevail",
        " the weather is clearing and reports indiucate that good weather should hold for a few days"},
    {4, "Winter",
        "the weather is expected to deteriorate over the next few days with a high posibility of snow",
        " the poor weather conditions can be expected to continue for the next few days",
        " the worst is over - reports indicate that the weather will continue to improve"},
}};

ForecastPhrases forecastPhrases(std::string_view playerNation) {
    const bool german = playerNation == "Germany";
    ForecastPhrases phrases;
    // Table row i goes to slot i, so the phrase numbered 1 lies in slot 0 and number 5 in slot 4.
    for (std::size_t i = 0; i < FORECAST_PHRASES.size(); ++i) {
        const ForecastPhraseRow& row = FORECAST_PHRASES[i];
        phrases.greetings[i] = german ? row.greetingDe : row.greeting;
        phrases.signOffs[i] = german ? row.signOffDe : row.signOff;
    }
    return phrases;
}

std::string metOfficeForecast(const ForecastPhrases& phrases, int greeting, std::string_view sentence, int signOff) {
    // The number counts from 1 and the slots from 0. A greeting of 0 becomes -1, which the cast
    // turns into a huge index, so at() throws instead of reading outside the array.
    std::string text(phrases.greetings.at(static_cast<std::size_t>(greeting - 1)));
    text += MET_OFFICE_WORDS;
    text += sentence;
    text += ". ";
    text += phrases.signOffs.at(static_cast<std::size_t>(signOff - 1));
    return text;
}

} // namespace qel
