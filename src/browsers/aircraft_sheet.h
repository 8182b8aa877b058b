#pragma once
// The aircraft data sheet's reading: the type's record from the nation's
// enciphered aircraft file or, when the base file lacks it, the first pack
// that has it; the sheet's text; and the snapshot picture. Failures are
// reported here (message boxes, log line, GDataFileError); the page shows
// whatever the reading got as far as.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;

// The critical box of every failure of the sheet's reading starts with this.
inline constexpr const char* AIRCRAFT_SHEET_ERROR = "UserAircraftData File Error EOR Check = ";
// Shown when the type has no snapshot and its nation no blank one.
inline constexpr const char* SNAPSHOT_MISSING_WARNING =
    " Warning Aircraft snapshot file not found in \\Aircraft - a default Albatros DII will be displayed. Try "
    "re-installing QEL";

// The three nation backgrounds of the page.
enum class SheetBackground { None, Britain, Germany, France };

// The background `nation` shows, compared with case: America flies under
// France's, and a nation of no row shows none.
SheetBackground sheetBackground(std::string_view nation);

// What the page shows of one type. Each part is set only when the reading
// got that far, so the page keeps its design caption (or built-in picture)
// for the rest.
struct AircraftSheet {
    std::optional<std::string> displayName;         // record line 10, once the type is found
    std::optional<std::string> text;                // the eleven lines, once the record passed its checks
    std::optional<std::filesystem::path> snapshot;  // the picture chosen; none keeps the built-in one
    int pack = 0;                                   // where the type was found: 0 the base file, else its pack
    bool failed = false;                            // the failure has been reported
};

// Loads the chosen snapshot into the page; false when the picture cannot be loaded.
using SnapshotLoader = std::function<bool(const std::filesystem::path& picture)>;

// The snapshot of `aircraftName` ("Aircraft\<name>_Sqd.bmp"), else the
// nation's blank one ("Aircraft\<nation>blank.bmp"), in the campaign data
// folder; none when neither exists. Names that are not bare file names (a
// separator, a drive, dots alone) choose nothing, so a name from the data
// never reaches outside the "Aircraft" folder.
std::optional<std::filesystem::path> chooseAircraftSnapshot(const std::string& campaignDataDir,
                                                            const std::string& nation,
                                                            const std::string& aircraftName);

// Reads the record of `aircraftName` (the CFS3 model, compared without
// regard to case) for `nation`, composes the text and loads the snapshot
// through `loadSnapshot`.
AircraftSheet ShowAircraftSheet(AppContext& ctx, const std::string& nation, const std::string& aircraftName,
                                const SnapshotLoader& loadSnapshot);

} // namespace qel
