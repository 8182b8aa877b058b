#pragma once
// Today's news: the death of a famous ace of any nation on the campaign date
// and the items of the year's news file dated today, gathered into the
// office's four news texts; and the two ways the office opens its newspaper.

#include "campaign/news_headlines_table.h"
#include "data/reader_support.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;
struct AceRecord;
struct OfficeNations;
class OfficeView;

// The office's news texts: the front-page article and the second one, about
// an ace who died today. A news check starts from these values.
struct CampaignNews {
    std::string NewsHeading1{DEFAULT_NEWS_HEADING};
    std::string NewsMessage1{DEFAULT_NEWS_MESSAGE};
    std::string NewsHeading2;
    std::string NewsMessage2;
};

inline constexpr std::string_view ACE_DEATH_HEADING = "Famous Ace Dies";

// The second article's text for `ace` of `nation`, who died today; the
// closing differs for an ace of the player's own nation (exact comparison).
std::string aceDeathMessage(const AceRecord& ace, std::string_view nation, std::string_view playerNation);

// One record of a year's news file: "News\News<year>.txt", a plain record
// file of lines 1..3 day, month, year, 5 heading, 6 text, 7 picture in
// "News\Pictures\" (empty for none) and "EOR" last; "EOF" may follow.
struct NewsItem {
    DayMonthYear date;     // a field that is not a whole number reads 0
    std::string heading;
    std::string text;
    std::string picture;
};

// What reading a news file found. Reading stops at the first damaged record
// (an "EOF" among its lines, a last line that is not "EOR"); the items before
// it stand. A file that ends without "EOF" before its count is met ends the
// reading quietly once a record has been read.
struct NewsFileRead {
    std::string countText;           // line 1 as read
    std::string linesPerRecordText;  // line 2 as read
    std::vector<NewsItem> items;     // the sound records, in file order
    bool failed = false;             // the file is missing or damaged: the warnings are due
    int failedRecord = 0;            // the record it failed in; 0 before the first
    std::string lastEorLine;         // the record-end line last examined
};

NewsFileRead parseNewsFile(std::string_view bytes);
// The same for a file that could not be opened.
NewsFileRead missingNewsFile();

// The campaign office's newspaper screen, as the news needs it.
class NewsPageHost {
public:
    virtual ~NewsPageHost() = default;
    // Loads the newspaper when it is not loaded, fills it with `news`
    // (its DisplayData) and makes it visible.
    virtual void showNewsPage(const CampaignNews& news) = 0;
    // Unloads the newspaper when it is loaded, loads it afresh and makes it visible.
    virtual void reloadNewsPage() = 0;
};

class OfficeNews {
public:
    // `nations`: the office's nation list, refilled by every squadron data refresh.
    OfficeNews(AppContext& context, OfficeView& view, NewsPageHost& page, const OfficeNations& nations)
        : m_context(context), m_view(view), m_page(page), m_nations(nations) {}

    // Gathers today's news into the texts and GNewsAvailable, GNewsTopLine,
    // GNewsPicture and GAceDeathPicture. A damaged aces file sets
    // GDataFileError, which the caller handles as its own failure.
    void CheckNews();
    // Opens the newspaper once per news check.
    void DisplayNews();
    // "Today's News!": opens it again, with newly drawn pictures.
    void News_Click();

    const CampaignNews& news() const { return m_news; }

private:
    void CheckAceDeaths();
    void CheckDatedNews();

    AppContext& m_context;
    OfficeView& m_view;
    NewsPageHost& m_page;
    const OfficeNations& m_nations;
    CampaignNews m_news;
};

} // namespace qel
