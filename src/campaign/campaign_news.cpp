#include "campaign/campaign_news.h"

#include "campaign/office_view.h"
#include "data/aces_file.h"
#include "data/nations.h"
#include "data/record_file.h"
#include "platform/random.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "shell/sounds.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

namespace qel {

namespace {

// Lines of a news record, counted from 1 as the data files count them.
constexpr int NEWS_DAY = 1;  // then month and year
constexpr int NEWS_HEADING = 5;
constexpr int NEWS_TEXT = 6;
constexpr int NEWS_PICTURE = 7;

const ErrorBoxes ACE_DEATH_BOXES{"Aces Died Check File Error EOR Check = ", " Record Number ",
                                 " Fatal error reading file from CampaignManager(CheckAces) : "};

bool isToday(const SharedState& s, const DayMonthYear& date) {
    return date.day == s.GDay && date.month == s.GMonth && date.year == s.GYear;
}

// Past the first record a field that is not a whole number reads 0, which
// no campaign date has.
int fieldNumber(const std::string& text) { return vb::CInt(text).value_or(0); }

} // namespace

std::string aceDeathMessage(const AceRecord& ace, std::string_view nation, std::string_view playerNation) {
    const std::string closing = nation == playerNation
                                    ? std::string("He will be sorely missed by us all.")
                                    : "The people of " + std::string(nation) + " will mourn his passing.";
    std::string message = ace.rank + " " + ace.firstName + " " + ace.lastName + " died in the line of duty today.\r\n";
    if (ace.victories != 0)
        message += " His total kill tally was " + std::to_string(ace.victories) + ". " + closing;
    else
        message += " His total kill tally was undisclosed. " + closing;
    return message;
}

NewsFileRead missingNewsFile() {
    NewsFileRead read;
    read.failed = true;
    return read;
}

NewsFileRead parseNewsFile(std::string_view bytes) {
    NewsFileRead read;
    std::vector<std::string> lines;
    const RecordFileScan scan = scanWholeFile(bytes, lines);
    read.countText = scan.countText;
    read.linesPerRecordText = scan.linesPerRecordText;
    auto failAt = [&read](int record) {
        read.failed = true;
        read.failedRecord = record;
        return read;
    };
    // A file that ends without "EOF" is read as far as it goes; any other
    // fault lies in the count lines.
    if (!scan.ok() && scan.fault != RecordFault::ShortFile) return failAt(0);
    if (!vb::CInt(scan.countText) || !vb::CInt(scan.linesPerRecordText)) return failAt(0);
    const int count = scan.count;
    const long perRecord = scan.linesPerRecord;
    if (count > 0 && (perRecord < 1 || perRecord > MAX_RECORD_LINES)) return failAt(0);

    const long fileLines = scan.fileLineCount;
    const long eofLine = fileLines > 0 && lines[static_cast<size_t>(fileLines)] == "EOF" ? fileLines : 0;
    for (int r = 1; r <= count; ++r) {
        const long first = static_cast<long>(r - 1) * perRecord + 1;
        const long last = first + perRecord - 1;
        if (eofLine > 0 && last >= eofLine) return failAt(r);  // "EOF" among the record's lines
        if (last > fileLines) {
            // The file ends without "EOF": quietly, once a record has been read.
            if (r == 1) return failAt(r);
            break;
        }
        auto line = [&](long k) -> const std::string& {
            static const std::string none;
            return k <= perRecord ? lines[static_cast<size_t>(first + k - 1)] : none;
        };
        read.lastEorLine = line(perRecord);
        if (read.lastEorLine != "EOR") return failAt(r);
        NewsItem item;
        item.date = {fieldNumber(line(NEWS_DAY)), fieldNumber(line(NEWS_DAY + 1)), fieldNumber(line(NEWS_DAY + 2))};
        item.heading = line(NEWS_HEADING);
        item.text = line(NEWS_TEXT);
        item.picture = line(NEWS_PICTURE);
        read.items.push_back(std::move(item));
    }
    return read;
}

void OfficeNews::CheckNews() {
    SharedState& s = m_context.state;
    s.GNewsAvailable = false;
    m_view.setLabelVisible(OfficeLabel::News, false);
    s.GNewsShown = false;
    m_news = CampaignNews{};
    s.GNewsPicture.clear();
    s.GAceDeathPicture.clear();

    CheckAceDeaths();
    CheckDatedNews();

    if (s.GNewsAvailable) {
        m_context.random.Randomize();
        // Worked in single precision, as the draw always was.
        const float drawn = m_context.random.Rnd() * 10.0f + 1.0f;
        s.GNewsTopLine = std::string(newsHeadline(vb::Int(drawn)));
    }
}

void OfficeNews::CheckAceDeaths() {
    SharedState& s = m_context.state;
    // Until the first record of the run has been read, any failure is the
    // damaged-file report; after it, a nation's file that cannot be read is
    // passed over so that the other nations' news is still found.
    bool firstRecordRead = false;
    std::string lastEorLine;
    auto report = [&](const std::string& path, const AcesFileHeader& header, int record, std::string detail) {
        s.GDataFileError = true;
        s.GReadLine = header.linesPerRecordText;
        RecordFileScan scan;
        scan.fault = RecordFault::BadField;
        scan.countText = header.countText;
        scan.lastEorLine = lastEorLine;
        scan.recordNumber = record;
        scan.detail = std::move(detail);
        showErrorBoxes(m_context, ACE_DEATH_BOXES, path, scan);
    };

    for (const std::string& nation : m_nations.NationList) {
        const std::string name = nation + "Aces.txt";
        const std::string path = s.GCampaignDataDir + name;
        const auto bytes = readDataFileBytes(s.GCampaignDataDir, name);
        const AcesFile file = bytes ? parseAcesFile(*bytes, name, AcesReading::RecordByRecord)
                                    : AcesFile{{}, ReadError{name, 0, "the file could not be opened"}, {}};
        s.GReadLine = file.header.linesPerRecordText;
        if (!file.records) {
            if (!firstRecordRead) return report(path, file.header, 0, file.records.error().message);
            m_context.log.warning("News: " + path + " cannot be read (" + file.records.error().message +
                                "); its aces are passed over");
            continue;
        }
        const std::vector<AceRecord>& records = *file.records;
        for (int r = 1; r <= file.header.count; ++r) {
            if (static_cast<size_t>(r) > records.size())
                return report(path, file.header, r, "record " + std::to_string(r) + " holds the file's EOF");
            firstRecordRead = true;
            const AceRecord& ace = records[static_cast<size_t>(r) - 1];
            // An ace who did not die in the war is not looked at further.
            if (ace.survivedWar) continue;
            lastEorLine = ace.lastLine;
            if (ace.lastLine != "EOR")
                return report(path, file.header, r, "record " + std::to_string(r) + " does not end in EOR");
            if (!ace.death || !isToday(s, *ace.death)) continue;
            // Several aces dead today: the last one met wins.
            m_news.NewsHeading2 = std::string(ACE_DEATH_HEADING);
            m_news.NewsMessage2 = aceDeathMessage(ace, nation, s.GPlayerNation);
            s.GNewsAvailable = true;
            s.GAceDeathPicture = ace.photo;
        }
    }
}

void OfficeNews::CheckDatedNews() {
    SharedState& s = m_context.state;
    const std::string name = "News\\News" + std::to_string(s.GYear) + ".txt";
    const std::string path = s.GCampaignDataDir + name;
    const auto bytes = readDataFileBytes(s.GCampaignDataDir, name);
    const NewsFileRead read = bytes ? parseNewsFile(*bytes) : missingNewsFile();
    // Several items dated today: the last one wins.
    for (const NewsItem& item : read.items) {
        if (!isToday(s, item.date)) continue;
        m_news.NewsHeading1 = item.heading;
        m_news.NewsMessage1 = item.text;
        s.GNewsAvailable = true;
        s.GNewsPicture = item.picture;
    }
    if (!read.failed) return;
    // The day goes on without dated news; nothing else is affected.
    m_context.log.warning("News: " + path + " is missing or damaged at record " + std::to_string(read.failedRecord));
    m_context.ui.messageBox("Warning: General News File Error EOR Check = " + read.lastEorLine + " Record Number " +
                            std::to_string(read.failedRecord));
    m_context.ui.messageBox(path + "Total Records: " + read.countText + " Lines Per Record: " +
                            read.linesPerRecordText + ". Try Re-installing QEL!");
}

void OfficeNews::DisplayNews() {
    SharedState& s = m_context.state;
    if (s.GNewsShown) return;
    m_page.showNewsPage(m_news);
    m_view.setLabelVisible(OfficeLabel::News, true);
    s.GNewsShown = true;
}

void OfficeNews::News_Click() {
    Sounds(m_context).click("button1.wav");
    m_view.setPicture1Visible(false);
    m_page.reloadNewsPage();
    m_context.state.GNewsShown = false;
    DisplayNews();
}

} // namespace qel
