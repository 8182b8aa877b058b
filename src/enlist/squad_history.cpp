/*
 * Drives the squadron history screen: it reads the squadron's period file, puts the chosen period
 * into the shared globals and sends its texts to the view. ReadSquadronSpan comes first, because
 * later steps use its start date and record count. A record is then picked by number
 * (ShowSquadronRecord) or by month (SquadronPeriodData), and both end in showRecord.
 * GSquadHistoryRecord, GYear, GMonth and GDay carry the position from one call to the next.
 */
#include "enlist/squad_history.h"

#include "data/calendar.h"
#include "data/aces_file.h"
#include "data/aircraft_lists.h"
#include "data/counted_list_file.h"
#include "enlist/enlist_dates.h"
#include "enlist/enlist_neighbours.h"
#include "enlist/squad_history_view.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "shell/sounds.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/side_page.h"

#include <optional>

namespace qel {

namespace {

constexpr std::string_view LINE_BREAK = "\r\n";
constexpr int NAMES_PER_LINE = 3;

// The three boxes of a squadron file that cannot be read; the flag is the history's.
RecordFileRequest historyRequest(const SharedState& s) {
    RecordFileRequest request = squadronPeriodRequest(s.GCampaignDataDir, s.GPlayerSquadron);
    request.minLinesPerRecord = SQUADRON_PERIOD_LAST_FIELD + 1;
    request.report.errorText = "Squadron Data File Error EOR Check = ";
    request.report.flag = &DataState::GDataFileError;
    return request;
}

// Every record is parsed, so a date line that is not a number fails the
// reading wherever it lies before the record sought.
RecordFileScan readHistory(AppContext& ctx, const std::function<bool(const SquadronPeriodRecord&, int)>& wanted,
                           std::optional<SquadronPeriodRecord>& taken) {
    // The first record that `wanted` accepts ends the scan. Finding none is no fault in itself, so
    // callers must test both scan.ok() and `taken`.
    taken.reset();
    return readRecordFile(ctx, historyRequest(ctx.state), [&](const std::vector<std::string>& lines, int r) {
        SquadronPeriodRecord record = parseSquadronPeriodRecord(lines);
        if (!wanted(record, r)) return RecordStep::Next;
        taken = std::move(record);
        return RecordStep::Take;
    });
}

void informationPage(AppContext& ctx, std::string text) {
    showSidePage(ctx, "INFORMATION", "INFORMATIONEN", "Logged", std::move(text));
}

void certify(AppContext& ctx, std::string& variant) {
    ctx.state.GCraftInvalid = false;
    if (ctx.enlist) ctx.enlist->QELCraftCertify(variant);
}

std::string dateLine(std::string_view prefix, const PeriodDate& date) {
    return std::string(prefix) + std::to_string(date.day) + " " + std::string(monthName(date.month)) + " " +
           std::to_string(date.year);
}

} // namespace

std::string aircraftUsedName(std::string_view name) {
    if (name == "Albatros DIII") return "Albatros DIII (late)";
    if (name == "Albatros DIII early") return "Albatros DIII (early)";
    return std::string(name);
}

void addAircraftUsed(std::string& list, int& added, std::string_view name) {
    // Whole names only: "SPAD VII" must not hide behind an earlier "SPAD VII (200hp)".
    size_t start = 0;
    while (start < list.size()) {
        // A name ends at a semicolon or at either half of a line break, and trim takes off the
        // blanks left by " ; ". The empty piece inside a line break is compared too, but matches
        // no real name.
        size_t end = list.find_first_of(";\r\n", start);
        if (end == std::string::npos) end = list.size();
        if (equalsNoCase(trim(std::string_view(list).substr(start, end - start)), name)) return;
        start = end + 1;
    }
    list += name;
    ++added;
    // The third, sixth and ninth names end their line: a, b, c, d give "a ; b ; c", a line break,
    // then "d ; ".
    list += added % NAMES_PER_LINE == 0 ? std::string(LINE_BREAK) : std::string(" ; ");
}

bool finishAircraftUsed(std::string& list) {
    // The shortest name with its separator, "a ; ", makes four characters, so a shorter list holds
    // none.
    if (list.size() < 4) return false;
    // After a full line the last four characters hold no semicolon and the closing line break
    // stays; otherwise the final "; " is cut off.
    if (list.substr(list.size() - 4).find(';') != std::string::npos) list.erase(list.size() - 2);
    return true;
}

bool periodHoldsMonth(const SquadronPeriodRecord& period, int month, int year) {
    // Counting months in one run needs no special case at a year's end: December 1916 is 23004 and
    // January 1917 is 23005. A period from November 1916 (23003) to February 1917 (23006) holds
    // both.
    const int at = year * 12 + month;
    return period.firstDay.year * 12 + period.firstDay.month <= at &&
           at <= period.lastDay.year * 12 + period.lastDay.month;
}

SquadHistory::SquadHistory(AppContext& context, SquadHistoryView& view) : m_context(context), m_view(view) {}

void SquadHistory::clickSound() { Sounds(m_context).click("button1.wav"); }

// The callback refuses each record so that the scan runs to the end of the file, collecting
// aircraft names; record 1 also gives the start date, region, home field and aces. What it has
// stored stays if a later record fails, but the timeline is set only after a full reading that
// found names.
void SquadHistory::ReadSquadronSpan() {
    SharedState& s = m_context.state;
    m_span.AircraftUsedList.clear();
    int added = 0;
    std::optional<SquadronPeriodRecord> none;
    const RecordFileRequest request = historyRequest(s);
    const RecordFileScan scan = readHistory(
        m_context,
        [&](const SquadronPeriodRecord& record, int r) {
            addAircraftUsed(m_span.AircraftUsedList, added, aircraftUsedName(record.aircraftName));
            if (r == 1) {
                m_span.SpanStartDay = record.firstDay.day;
                m_span.SpanStartMonth = record.firstDay.month;
                m_span.SpanStartYear = record.firstDay.year;
                s.GSquadronRegion = record.region;
                s.GHomeFieldKey = record.homeFieldKey;
                for (size_t i = 0; i < record.aceKeys.size(); ++i) s.GSquadAceKeys[i + 1] = record.aceKeys[i];
            }
            return false;
        },
        none);
    m_span.SquadRecordCount = scan.count;
    if (!scan.ok()) return;
    // ShowSquadronRecord and SquadronPeriodData leave 0 after a failed reading; it names no
    // record, so the first is taken.
    if (s.GSquadHistoryRecord == 0) s.GSquadHistoryRecord = 1;
    if (!finishAircraftUsed(m_span.AircraftUsedList)) {
        RecordFileScan empty = scan;
        empty.fault = RecordFault::BadField;
        empty.detail = "the squadron's history holds no records";
        reportRecordFileError(m_context, request, empty);
        return;
    }
    m_view.setTimeline(m_span.AircraftUsedList);
}

// A number past the end falls back to the last record: with 5 records and number 7, the player is
// told, the number becomes 5 and a second scan takes that record. Any failure leaves 0 in
// GSquadHistoryRecord and the display as it was.
void SquadHistory::ShowSquadronRecord() {
    SharedState& s = m_context.state;
    std::optional<SquadronPeriodRecord> taken;
    // The number is looked up through a reference at each record, so the second reading uses the
    // corrected one.
    auto numbered = [&](const SquadronPeriodRecord&, int r) { return r == s.GSquadHistoryRecord; };
    RecordFileScan scan = readHistory(m_context, numbered, taken);
    if (scan.ok() && !taken) {
        if (scan.count <= 0) {
            // No latest record to fall back on: the file is as good as damaged.
            scan.fault = RecordFault::BadField;
            scan.detail = "the squadron's history holds no records";
            reportRecordFileError(m_context, historyRequest(s), scan);
        } else {
            informationPage(m_context, std::string(REVERT_TO_LATEST_PERIOD_TEXT));
            s.GSquadHistoryRecord = scan.count;
            scan = readHistory(m_context, numbered, taken);
        }
    }
    if (!scan.ok() || !taken) {
        s.GSquadHistoryRecord = 0;
        return;
    }
    s.GYear = taken->firstDay.year;
    s.GMonth = taken->firstDay.month;
    s.GDay = taken->firstDay.day;
    m_view.SelectPeriodMap();
    showRecord(*taken);
}

void SquadHistory::SquadronPeriodData() {
    SharedState& s = m_context.state;
    std::optional<SquadronPeriodRecord> taken;
    int takenNumber = 0;
    const RecordFileScan scan = readHistory(
        m_context,
        [&](const SquadronPeriodRecord& record, int r) {
            // The first record covering the month wins, so where two periods share a month the one
            // earlier in the file is shown. GDay plays no part.
            if (!periodHoldsMonth(record, s.GMonth, s.GYear)) return false;
            takenNumber = r;
            return true;
        },
        taken);
    if (!scan.ok()) {
        s.GSquadHistoryRecord = 0;
        return;
    }
    if (!taken) {
        informationPage(m_context,
                        "No further historical location data for squad - reverting to squadron location start date");
        s.GYear = m_span.SpanStartYear;
        s.GMonth = m_span.SpanStartMonth;
        return;
    }
    s.GSquadHistoryRecord = takenNumber;
    m_view.SelectPeriodMap();
    showRecord(*taken);
}

void SquadHistory::showRecord(const SquadronPeriodRecord& r) {
    SharedState& s = m_context.state;
    m_view.setCurrentDate(dateLine("From: ", r.firstDay) + std::string(LINE_BREAK) + dateLine("To: ", r.lastDay));
    if (auto season = enlistSeasonText(r.firstDay.month)) m_view.setSeason(*season);
    // The unit name below and the whole aircraft test are read from the globals, not from `r`, so
    // this call has to come before them.
    takeSquadronPeriod(s, r);
    std::string description = " Role : " + r.role + " Pilot";
    description += std::string(LINE_BREAK) + " Attitude : " + r.attitude;
    description += std::string(LINE_BREAK) + " Morale : " + r.quality;
    description += std::string(LINE_BREAK) + " Status : " + r.status;
    m_view.setDescription(description);
    m_view.setSquadron(r.description);
    m_view.setLocation(s.GSquadronUnitName + " located in " + r.region + " at " + r.homeFieldName + " field." +
                       std::string(LINE_BREAK));
    testAircraft();
}

// An aircraft is available when its model is in m_models and both certifications leave
// GCraftInvalid false. The second is skipped after a failure, because certify clears the flag
// first and would wipe out that result. For a missing craft, GPlayerAircraft is emptied, which
// stops AircraftStats_Click, and the flag stays set, which makes Back_Click ask.
void SquadHistory::testAircraft() {
    SharedState& s = m_context.state;
    const std::string& model = s.GSquadronAircraftModel;
    bool listed = false;
    for (const std::string& entry : m_models) {
        // Two names that both contain "viper" match whatever else they hold; other names must be
        // equal, case included.
        if (entry == model || (entry.find("viper") != std::string::npos && model.find("viper") != std::string::npos)) {
            listed = true;
            break;
        }
    }
    certify(m_context, s.GSquadronCraftVariant);
    if (listed && !s.GCraftInvalid) certify(m_context, s.GPlayerAircraft);
    std::string text = " Flying the " + s.GPlayerAircraftName;
    if (!listed || s.GCraftInvalid) {
        s.GCraftInvalid = true;
        s.GPlayerAircraft.clear();
        m_view.setAircraft(text + " ... Craft Not Available Yet....", AIRCRAFT_MISSING);
    } else {
        m_view.setAircraft(text, AIRCRAFT_AVAILABLE);
    }
}

void SquadHistory::FillAircraftList() {
    // The list is kept here as well: the aircraft test reads its entries.
    class KeepingSink : public ListSink {
    public:
        // Each call goes on to the view's list, while clear and addItem are mirrored in m_models,
        // so testAircraft can compare against the models without asking the view.
        KeepingSink(ListSink& list, std::vector<std::string>& kept) : m_list(list), m_kept(kept) {}
        void setText(std::string_view text) override { m_list.setText(text); }
        void clear() override {
            m_kept.clear();
            m_list.clear();
        }
        void addItem(std::string_view item) override {
            m_kept.emplace_back(item);
            m_list.addItem(item);
        }

    private:
        ListSink& m_list;
        std::vector<std::string>& m_kept;
    } sink(m_view.searchList2(), m_models);
    fillSquadHistoryAircraftList(m_context, sink);
}

void SquadHistory::LoadSquadronList() {
    SharedState& s = m_context.state;
    ListSink& list = m_view.squadronsList();
    list.clear();
    list.setText("Select");
    if (s.GPlayerNation.empty()) return;
    const SquadronList file = readSquadronList(s.GCampaignDataDir, s.GPlayerNation, s.GSquadronRole);
    // A failure with a count of 0 is taken as no squadrons for this nation and role, not as
    // damage, so no error box appears.
    if (file.failedAt != 0 && file.count == 0) {
        list.setText("None In This Phase");
        return;
    }
    for (const std::string& squadron : file.names) list.addItem(squadron);
    if (file.ok()) return;
    s.GDataFileError = true;
    m_context.ui.messageBox("Squadrons File Error Record Number " + std::to_string(file.failedAt), BoxButtons::Ok,
                            BoxIcon::Critical);
    m_context.ui.messageBox(file.path + " Total Records: " + file.countText + ". Try Re-installing QEL!");
}

void SquadHistory::Aces() { qel::Aces(m_context, m_view, AcesScreen::SquadHistory); }

// Opens at the numbered record when GSquadHistoryByRecord is set, else at the month the squadron's
// history begins. The span must belong to the current squadron, so ReadSquadronSpan runs before
// this.
void SquadHistory::openOnSpanOrRecord() {
    SharedState& s = m_context.state;
    if (s.GSquadHistoryByRecord) {
        ShowSquadronRecord();
        return;
    }
    s.GYear = m_span.SpanStartYear;
    s.GMonth = m_span.SpanStartMonth;
    s.GDay = m_span.SpanStartDay;
    SquadronPeriodData();
}

bool SquadHistory::Form_Load() {
    SharedState& s = m_context.state;
    // A failure of an earlier screen would otherwise end this load at its first test.
    s.GDataFileError = false;
    LoadSquadronList();
    m_view.squadronsList().setText(s.GPlayerSquadron);
    // The span gives openOnSpanOrRecord its date, and the model list must be filled before a
    // record's aircraft is tested. An error raised by these readers ends the load only at the
    // loop's first test, after UpdateMapView.
    ReadSquadronSpan();
    FillAircraftList();
    openOnSpanOrRecord();
    m_view.SelectPeriodMap();
    m_view.DisplaySquadEmblem();

    // From here each step ends the load on a data-file error.
    const std::function<void()> steps[] = {
        [&] { m_view.UpdateMapView(); },     [&] { m_view.LoadMapPictures(); },
        [&] { m_view.ReadHomeFieldData(); }, [&] { m_view.HomeFieldMapPosition(); },
        [&] { Aces(); },
    };
    for (const auto& step : steps) {
        step();
        if (s.GDataFileError) return false;
    }
    m_view.centreOnHomeField();
    m_view.UpdateMapView();
    m_view.PlotHomeDrome();
    if (s.GDataFileError) return false;
    m_view.RefreshMapPicture();
    if (s.GDataFileError) return false;
    m_view.Centre_Click();
    return true;
}

// Follows the choice of a record. The map steps keep Form_Load's order, but the aces come before
// them and GDataFileError is not tested between steps.
void SquadHistory::recordRefresh() {
    m_view.DisplaySquadEmblem();
    Aces();
    m_view.UpdateMapView();
    m_view.LoadMapPictures();
    m_view.ReadHomeFieldData();
    m_view.HomeFieldMapPosition();
    m_view.centreOnHomeField();
    m_view.UpdateMapView();
    m_view.PlotHomeDrome();
    m_view.RefreshMapPicture();
    m_view.Centre_Click();
}

void SquadHistory::NextRecord_Click() {
    SharedState& s = m_context.state;
    ++s.GSquadHistoryRecord;
    // With 5 records, the step from 5 gives 6 and wraps to 1; after a failed reading the number is
    // 0, so the step lands on 1.
    if (s.GSquadHistoryRecord > m_span.SquadRecordCount) s.GSquadHistoryRecord = 1;
    m_view.processEvents();
    clickSound();
    ShowSquadronRecord();
    recordRefresh();
}

void SquadHistory::PrevRecord_Click() {
    SharedState& s = m_context.state;
    --s.GSquadHistoryRecord;
    if (s.GSquadHistoryRecord <= 0) s.GSquadHistoryRecord = m_span.SquadRecordCount;
    clickSound();
    ShowSquadronRecord();
    recordRefresh();
}

void SquadHistory::SquadronsList_Click(const std::string& squadron) {
    SharedState& s = m_context.state;
    s.GSquadHistoryRecord = 1;
    // ReadSquadronSpan finds its file through GPlayerSquadron, so the name is set first. The
    // record is then found by date, even when GSquadHistoryByRecord is set.
    s.GPlayerSquadron = squadron;
    ReadSquadronSpan();
    s.GYear = m_span.SpanStartYear;
    s.GMonth = m_span.SpanStartMonth;
    s.GDay = m_span.SpanStartDay;
    m_view.processEvents();
    SquadronPeriodData();
    recordRefresh();
}

void SquadHistory::SearchList1_Click(const std::string& searchType) {
    SharedState& s = m_context.state;
    m_aircraftListShown = false;
    if (searchType == "Nothing") m_view.setSearchList2Visible(false);
    if (searchType == "Aircraft") {
        FillAircraftList();
        m_aircraftListShown = true;
    }
    LoadSquadronList();
    m_view.squadronsList().setText(s.GPlayerSquadron);
    ReadSquadronSpan();
    openOnSpanOrRecord();
    m_view.SelectPeriodMap();
    m_view.DisplaySquadEmblem();
    Aces();
    m_view.ReadHomeFieldData();
    m_view.Centre_Click();
    m_view.PlotHomeDrome();
    // The models list appears only after all the reading and drawing, whereas "Nothing" hides it
    // at once. Other search types leave its visibility alone.
    if (m_aircraftListShown) m_view.setSearchList2Visible(true);
}

void SquadHistory::AircraftStats_Click() {
    SharedState& s = m_context.state;
    if (s.GPlayerAircraft.empty()) return;
    clickSound();
    if (m_context.enlist) m_context.enlist->Show_Aircraft_Stats(s.GPlayerNation, s.GSquadronAircraftModel);
}

} // namespace qel
