/*
 * Turns the installed aces files, nation by nation, into one text file of victories for each ace.
 * The aces file gives the key, the surname and the number of victories; the CAREERS table, joined
 * by key, gives the first and last date. victoryDates spreads that many dates between the two by
 * way of day numbers, historyText wraps each date in a record with a victim and a place taken in
 * turn, and writeKillHistories names and writes the file. Nothing is random, so the same aces
 * files give the same text.
 */
#include "demo_kill_histories.h"

#include "data/aces_file.h"
#include "data/kill_history.h"
#include "platform/codepage.h"
#include "platform/text_file.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

// Day first: {16, 5, 1916} is 16 May 1916.
struct Date {
    int day, month, year;
};

// Each ace's first and last victory of the war (keys as the aces files have
// them, in UTF-8 here). The dates follow the real careers closely enough
// for a demo; the records between them are spread evenly.
struct Career {
    // Compared with the ace's key after its conversion to UTF-8, so the spelling must match
    // exactly, umlauts included.
    std::string_view key;
    Date first;
    Date last;
};
// The size is written out: a row too many does not compile, while a row too few leaves a career
// with an empty key and zero dates. Change it together with the table.
constexpr std::array<Career, 50> CAREERS{{
    {"Ball", {16, 5, 1916}, {6, 5, 1917}},
    {"Meintjes", {23, 4, 1917}, {26, 5, 1917}},
    {"Crowe", {23, 4, 1917}, {16, 6, 1918}},
    {"McCudden", {6, 9, 1916}, {26, 2, 1918}},
    {"RhysDavids", {23, 4, 1917}, {25, 10, 1917}},
    {"Mannock", {7, 5, 1917}, {22, 7, 1918}},
    {"Bishop", {25, 3, 1917}, {19, 6, 1918}},
    {"Collishaw", {15, 10, 1916}, {26, 9, 1918}},
    {"Hawker", {25, 7, 1915}, {26, 10, 1916}},
    {"Lee", {14, 11, 1917}, {3, 1, 1918}},
    {"MacLaren", {6, 3, 1918}, {9, 10, 1918}},
    {"Bowman", {26, 5, 1917}, {29, 9, 1918}},
    {"Maybery", {7, 7, 1917}, {18, 12, 1917}},
    {"Burden", {10, 8, 1918}, {26, 10, 1918}},
    {"Barlow", {7, 5, 1917}, {23, 9, 1917}},
    {"Lewis", {23, 4, 1917}, {7, 6, 1917}},
    {"MvRichthofen", {17, 9, 1916}, {20, 4, 1918}},
    {"LvRichthofen", {28, 3, 1917}, {12, 8, 1918}},
    {"Wolff", {6, 3, 1917}, {7, 7, 1917}},
    {"Allmenr\u00f6der", {16, 2, 1917}, {26, 6, 1917}},
    {"Voss", {27, 11, 1916}, {23, 9, 1917}},
    {"Boelcke", {4, 7, 1915}, {26, 10, 1916}},
    {"Immelmann", {1, 8, 1915}, {18, 6, 1916}},
    {"Udet", {18, 3, 1916}, {26, 9, 1918}},
    {"Loewenhardt", {24, 3, 1917}, {10, 8, 1918}},
    {"Weiss", {28, 11, 1917}, {26, 4, 1918}},
    {"Bernert", {17, 11, 1916}, {19, 8, 1917}},
    {"Bolle", {8, 8, 1917}, {4, 11, 1918}},
    {"Boehme", {2, 8, 1916}, {29, 11, 1917}},
    {"vMueller", {10, 10, 1916}, {9, 1, 1918}},
    {"Frommherz", {11, 4, 1917}, {4, 11, 1918}},
    {"Imelmann", {10, 11, 1916}, {23, 1, 1917}},
    {"Hoehne", {16, 9, 1916}, {20, 1, 1917}},
    {"Guynemer", {19, 7, 1915}, {6, 9, 1917}},
    {"Fonck", {6, 8, 1916}, {1, 11, 1918}},
    {"Nungesser", {31, 7, 1915}, {15, 8, 1918}},
    {"Navarre", {1, 4, 1915}, {17, 6, 1916}},
    {"Dorme", {28, 5, 1916}, {20, 5, 1917}},
    {"Madon", {28, 8, 1916}, {3, 9, 1918}},
    {"Pegoud", {5, 2, 1915}, {11, 7, 1915}},
    {"Heurtaux", {4, 5, 1916}, {3, 9, 1917}},
    {"Deullin", {1, 3, 1915}, {20, 5, 1918}},
    {"Lufbery", {30, 7, 1916}, {12, 4, 1918}},
    {"Thaw", {24, 5, 1916}, {26, 8, 1918}},
    {"Rickenbacker", {29, 4, 1918}, {30, 10, 1918}},
    {"Luke", {12, 9, 1918}, {29, 9, 1918}},
    {"Campbell", {14, 4, 1918}, {31, 5, 1918}},
    {"Meissner", {29, 5, 1918}, {28, 10, 1918}},
    {"Vaughn", {26, 5, 1918}, {4, 11, 1918}},
    {"Chambers", {30, 5, 1918}, {29, 10, 1918}},
}};

// Pilot 1's campaign date: Meintjes, an ace of his squadron, scores on it,
// and a record dated before it follows his first victory after it.
constexpr std::string_view ON_THE_DEMO_DATE = "Meintjes";
// Has to stay inside Meintjes' career, 23 April to 26 May 1917, with OUT_OF_ORDER before it, or
// the planted records no longer show what they are for.
constexpr Date DEMO_DATE{15, 5, 1917};
constexpr Date OUT_OF_ORDER{10, 5, 1917};
// His first record does not end in "EOR".
constexpr std::string_view DAMAGED = "Crowe";

// Days from 1 January 1 of the proleptic Gregorian calendar.
long dayNumber(const Date& d) {
    // Years are counted from March, which puts the leap day at the end of a year, so day 0 is 1
    // March of year 0. 15 May 1917 gives era 4, year 317 of the era and day 75 of the year,
    // together 700244. Only differences and comparisons of these numbers are used.
    const int y = d.month <= 2 ? d.year - 1 : d.year;
    const long era = y / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

// The inverse of dayNumber for the same March-based years: 700244 splits into era 4 and day 115856
// of the era, then year 317 and day 75, which is month 2 after March, day 15, so 15 May 1917.
// January and February belong to the next calendar year, hence the 1 added at the end.
Date fromDayNumber(long z) {
    const long era = z / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {day, month, int(yoe + era * 400 + (month <= 2 ? 1 : 0))};
}

// Orders by day number; the sort and the search in victoryDates both rely on it.
bool before(const Date& a, const Date& b) { return dayNumber(a) < dayNumber(b); }

// What an ace of either side shot down, by year.
std::string_view victim(bool germanAce, int year, size_t n) {
    static const std::map<int, std::vector<std::string_view>> ALLIED{
        {1915, {"Morane-Saulnier L", "Voisin III", "B.E.2c"}},
        {1916, {"F.E.2b", "D.H.2", "Nieuport 17", "B.E.2c"}},
        {1917, {"Sopwith Pup", "S.E.5", "Nieuport 17", "R.E.8", "SPAD VII", "Bristol F.2B"}},
        {1918, {"Sopwith Camel", "S.E.5a", "SPAD XIII", "Bristol F.2B", "Breguet 14"}},
    };
    static const std::map<int, std::vector<std::string_view>> GERMAN{
        {1915, {"Aviatik B.I", "Albatros C.I", "L.V.G. C.I"}},
        {1916, {"Fokker E.III", "Albatros C.III", "Roland C.II"}},
        {1917, {"Albatros D.III", "Albatros D.V", "DFW C.V", "Rumpler C.IV"}},
        {1918, {"Fokker Dr.I", "Pfalz D.III", "Fokker D.VII", "Hannover CL.III"}},
    };
    // A German ace shoots down Allied types and the other way round. The clamp keeps at() from
    // throwing for a year without a row, and the remainder repeats the row: n = 7 in 1917 gives a
    // German ace entry 1, the S.E.5.
    const auto& table = germanAce ? ALLIED : GERMAN;
    const auto& types = table.at(std::clamp(year, 1915, 1918));
    return types[n % types.size()];
}

// Taken in turn by record index, so the ninth record is near Arras again.
constexpr std::array<std::string_view, 8> PLACES{"near Arras", "over Douai", "east of Ypres", "near Cambrai",
                                                 "over the Somme", "near Verdun", "over St. Mihiel",
                                                 "near Reims"};

std::vector<Date> victoryDates(const Career& career, int count) {
    std::vector<Date> dates;
    const long first = dayNumber(career.first);
    const long last = dayNumber(career.last);
    // The first and last dates are met exactly and the rest are rounded down to whole days. A
    // single victory takes the first date, which also avoids dividing by zero.
    for (int i = 0; i < count; ++i)
        dates.push_back(fromDayNumber(count == 1 ? first : first + (last - first) * i / (count - 1)));
    if (career.key == ON_THE_DEMO_DATE) {
        // The nearest victory moves onto the date; the first after it is
        // followed by one dated before it.
        auto nearest = std::min_element(dates.begin(), dates.end(), [](const Date& a, const Date& b) {
            return std::labs(dayNumber(a) - dayNumber(DEMO_DATE)) < std::labs(dayNumber(b) - dayNumber(DEMO_DATE));
        });
        *nearest = DEMO_DATE;
        // The sort comes before the planted date, since sorting afterwards would put that date
        // back in order. With eight victories, 16 May is nearest and becomes 15 May; 21 May is the
        // first later one, and the 26 May after it becomes 10 May. With fewer than two dates after
        // the 15th nothing is planted.
        std::sort(dates.begin(), dates.end(), before);
        auto later = std::find_if(dates.begin(), dates.end(), [](const Date& d) { return before(DEMO_DATE, d); });
        if (later != dates.end() && later + 1 != dates.end()) *(later + 1) = OUT_OF_ORDER;
    }
    return dates;
}

std::string historyText(const Career& career, const AceRecord& ace, bool germanAce) {
    const std::vector<Date> dates = victoryDates(career, ace.victories);
    // The header is the number of records, the damaged one included, then KILL_NOTES + 1. Each
    // record below is eight lines: number, day, month, year, victim, "confirmed", place and end
    // mark.
    std::vector<std::string> lines{std::to_string(dates.size()), std::to_string(KILL_NOTES + 1)};
    for (size_t i = 0; i < dates.size(); ++i) {
        const Date& d = dates[i];
        const bool damaged = career.key == DAMAGED && i == 0;
        lines.insert(lines.end(), {std::to_string(i + 1), std::to_string(d.day), std::to_string(d.month),
                                   std::to_string(d.year), std::string(victim(germanAce, d.year, i)), "confirmed",
                                   std::string(PLACES[i % PLACES.size()]), damaged ? "EOF" : "EOR"});
    }
    return joinCrlf(lines);
}

// The pointer leads into the constant table and stays valid; null means that the table has no such
// key, which the caller reports as an error.
const Career* careerOf(std::string_view keyUtf8) {
    for (const Career& c : CAREERS)
        if (c.key == keyUtf8) return &c;
    return nullptr;
}

} // namespace

int writeKillHistories(const fs::path& campaignData, std::string& error) {
    int written = 0;
    // Keys already handled. For an ace listed twice the first file in the nation order below
    // decides the victory count and the victims' side.
    std::set<std::string> done;
    for (const char* nation : {"Britain", "France", "USA", "Germany"}) {
        const fs::path acesFile = campaignData / (std::string(nation) + "Aces.txt");
        auto bytes = readFileBytes(acesFile);
        if (!bytes) {
            error = "cannot read " + acesFile.string();
            return -1;
        }
        AcesFile aces = parseAcesFile(*bytes, acesFile.string(), AcesReading::WholeFile);
        if (!aces.records) {
            error = aces.records.error().message;
            return -1;
        }
        for (const AceRecord& ace : *aces.records) {
            // The aces file is in Windows-1252 and the table in UTF-8; unconverted, a key such as
            // Allmenröder would find no career.
            const std::string key = win1252ToUtf8(ace.key);
            // An ace of two nations' files (Lufbery) has one history.
            if (!done.insert(key).second) continue;
            const Career* career = careerOf(key);
            if (!career) {
                error = "no career for the ace " + key + " of " + acesFile.filename().string();
                return -1;
            }
            std::string name = win1252ToUtf8(ace.lastName) + "Kill.txt";
            // The brothers share a surname, so a file named from it would be written twice and
            // keep only the second history.
            if (key == "MvRichthofen") name = KILL_HISTORY_FIRST_OF_PAIR;
            if (key == "LvRichthofen") name = KILL_HISTORY_SECOND_OF_PAIR;
            const fs::path file = campaignData / "Aces" / name;
            std::error_code ec;
            fs::create_directories(file.parent_path(), ec);
            if (WriteResult w = writeFileAtomic(file, historyText(*career, ace, std::string_view(nation) == "Germany"));
                !w) {
                error = "cannot write " + file.string() + ": " + w.reason();
                return -1;
            }
            ++written;
        }
    }
    return written;
}

} // namespace qel::demo
