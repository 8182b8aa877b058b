/*
 * Turns the lines of a flight log or claims file into display texts and cuts them into pages.
 * logDisplayTexts parses the counted file and passes each entry to logEntryDisplay, and one entry
 * with too few fields fails the whole list. logPageText then picks its entries from the finished
 * texts, so paging reads no file.
 */
#include "pilots/flight_log_pages.h"

#include "pilots/pilot_log.h"
#include "platform/text_file.h"

namespace qel {

namespace {

constexpr std::string_view CRLF = "\r\n";

} // namespace

const LogListTexts& logListTexts(LogBoxList list) {
    static const LogListTexts LOG{"Flight Log", "Log does not exist", "\r\n              -No flights logged-",
                                  "Pilot log file display error"};
    static const LogListTexts CLAIMS{"Claims Registered", "Claims dossier does not exist",
                                     "\r\n              -No claims logged-", "Pilot claims file display error"};
    return list == LogBoxList::Log ? LOG : CLAIMS;
}

Result<std::string> logEntryDisplay(LogBoxList list, std::string_view entry, std::string_view source) {
    const auto parts = splitFields(entry);
    // The log leaves out a campaign flight's realism rating, the claims the score (their last field).
    const size_t needed = list == LogBoxList::Log ? LOG_ENTRY_FIELDS : CLAIM_SCORE_FIELD;
    if (parts.size() < needed)
        return ReadError{std::string(source), 0,
                         "an entry has " + std::to_string(parts.size()) + " fields of " + std::to_string(needed)};
    std::string text;
    // Fields are joined with nothing between them. For claims, needed equals CLAIM_SCORE_FIELD, so
    // the loop ends just before the score; the log has to skip its field by index.
    for (size_t i = 0; i < needed; ++i)
        if (list == LogBoxList::Claims || i != LOG_REALISM_FIELD) text += parts[i];
    text += ".";
    text += CRLF;
    return text;
}

Result<std::vector<std::string>> logDisplayTexts(LogBoxList list, const std::vector<std::string>& fileLines,
                                                 std::string_view source) {
    auto entries = parseCountedLines(fileLines, source);
    if (!entries) return entries.error();
    if (entries->size() > static_cast<size_t>(MAX_LOG_ENTRIES))
        return ReadError{std::string(source), 1, "more than " + std::to_string(MAX_LOG_ENTRIES) + " entries"};
    std::vector<std::string> texts;
    texts.reserve(entries->size());
    for (size_t i = 0; i < entries->size(); ++i) {
        auto text = logEntryDisplay(list, (*entries)[i], source);
        if (!text) return ReadError{text.error().file, static_cast<int>(i) + 2, text.error().message};
        texts.push_back(std::move(*text));
    }
    return texts;
}

std::string logPageText(const std::vector<std::string>& texts, int page) {
    std::string text;
    // Page 2 covers places 7 to 13. A page below 1 gives negative places, which must be refused
    // before the cast to size_t; they come out as empty lines.
    for (int place = (page - 1) * LOG_PAGE_ENTRIES; place < page * LOG_PAGE_ENTRIES; ++place) {
        text += CRLF;
        if (place >= 0 && static_cast<size_t>(place) < texts.size()) text += texts[static_cast<size_t>(place)];
    }
    return text;
}

std::string logPageLabel(int position, int page) {
    return "-" + std::to_string(position) + "." + std::to_string(page) + "-";
}

} // namespace qel
