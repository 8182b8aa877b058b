#pragma once
// Small news and aces files built by code, and a newspaper that records
// what the office asks of it.

#include "campaign/campaign_news.h"
#include "office_fakes.h"

#include <string>
#include <vector>

namespace qel::test {

// One ace of an aces file: 20 lines a record, line 7 "xx" for one who did
// not die in the war.
struct AceFixture {
    std::string key, first, last;
    std::string deathDay, deathMonth, deathYear;  // deathDay "xx": survived
    std::string victories = "10";
    std::string rank = "Leutnant";
    std::string photo = "Photo.jpg";
    std::string lastLine = "EOR";
};

inline std::string acesFile(const std::vector<AceFixture>& aces, int count = -1, bool eof = true) {
    std::string text = std::to_string(count < 0 ? static_cast<int>(aces.size()) : count) + "\r\n20\r\n";
    for (const AceFixture& a : aces) {
        const std::string lines[20] = {a.key,      a.first,      a.last,      "x", "x", "x",   a.deathDay,
                                       a.deathMonth, a.deathYear, "Info.txt", "Machines.txt", a.victories,
                                       "x",        "x",          "x",         "x", a.rank, a.photo, "Bio.txt",
                                       a.lastLine};
        for (const std::string& line : lines) text += line + "\r\n";
    }
    if (eof) text += "EOF\r\n";
    return text;
}

// One item of a year's news file: 8 lines a record.
struct NewsFixture {
    std::string day, month, year;
    std::string heading, text, picture;
    std::string lastLine = "EOR";
};

inline std::string newsFile(const std::vector<NewsFixture>& items, int count = -1, bool eof = true) {
    std::string text = std::to_string(count < 0 ? static_cast<int>(items.size()) : count) + "\r\n8\r\n";
    for (const NewsFixture& n : items)
        text += n.day + "\r\n" + n.month + "\r\n" + n.year + "\r\n-\r\n" + n.heading + "\r\n" + n.text + "\r\n" +
                n.picture + "\r\n" + n.lastLine + "\r\n";
    if (eof) text += "EOF\r\n";
    return text;
}

class RecordingNewsPage : public NewsPageHost {
public:
    explicit RecordingNewsPage(Journal& journal) : m_journal(journal) {}
    void showNewsPage(const CampaignNews& news) override {
        m_journal.push_back("showNewsPage");
        shown.push_back(news);
    }
    void reloadNewsPage() override { m_journal.push_back("reloadNewsPage"); }

    std::vector<CampaignNews> shown;

private:
    Journal& m_journal;
};

} // namespace qel::test
