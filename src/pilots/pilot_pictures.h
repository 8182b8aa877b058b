#pragma once
// The pictures of the pilot screens, all in the campaign data folder: the
// nation's roundel, the squadron's emblem with its fall-backs, the pilot's
// photo and the medals. Which file a picture is and what happens when it is
// missing is decided here; the screens only load what they are given.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;
struct SharedState;

// Puts the picture of a file into one image of a screen; false when the file
// is no picture (the image then keeps what it showed).
using PictureLoader = std::function<bool(const std::filesystem::path&)>;

inline constexpr std::string_view EMBLEM_WARNING = " Warning Emblem file not found in \\scratchpad";

// A file of the campaign data folder by its "\"-name, as a regular file;
// nothing when there is none or the name would leave the folder (the names
// are built from data-file lines).
std::optional<std::filesystem::path> campaignDataFile(const SharedState& s, std::string_view relative);

// "Nations\<nation>.bmp".
std::string roundelName(std::string_view nation);
// "PilotPhotos\<nation>\Pilot<N - 1>.bmp": the player numbers his pilots from 0.
std::string pilotPhotoName(std::string_view nation, int pilotNumber);
// "Medals\<medal>.bmp".
std::string medalPictureName(std::string_view medal);
// The medal a nation awards where the dossier names none; empty for another nation.
std::string_view defaultMedal(std::string_view nation);

// Where a screen takes a squadron's emblem from.
struct EmblemNames {
    std::string unitEmblemFile;  // the unit's emblem for the period, ".bmp" included
    std::string squadron;        // the squadron's period-file stem
    std::string nation;
};
// The unit's emblem, the squadron's, then the nation's blank one, in "ScratchPad\".
std::array<std::string, 3> emblemCandidates(const EmblemNames& names);
// The emblem names of a dossier: lines 83 (+ ".bmp"), 2 and 1.
EmblemNames dossierEmblemNames(const std::string& unitName, const std::string& squadron, const std::string& nation);

// Loads the first candidate that exists. When none exists, or the one found
// is no picture, the player is warned once and the image keeps its picture.
// The names come from the data and open only as files of "ScratchPad\"
// itself: a candidate whose name holds a separator or ".." is passed over.
// True when a picture was loaded.
bool DisplaySquadEmblem(AppContext& ctx, const EmblemNames& names, const PictureLoader& load);

// Loads the roundel of `nation`; false when there is none or it is no
// picture, the image then keeping what it showed. A nation that is no bare
// name has no roundel. What a screen shows instead is its own.
bool loadNationRoundel(const SharedState& s, std::string_view nation, const PictureLoader& load);

// The roundel, for the screens that warn when it is missing: the message box
// "Display Nation File Warning: File Missing: " and the path, and the image
// keeps its picture. True when a picture was loaded.
bool ShowNationRoundel(AppContext& ctx, std::string_view nation, const PictureLoader& load);

} // namespace qel
