/*
 * Applies one edit to the definition file of each aircraft folder. walkDefinitions finds, reads,
 * checks and writes the files, and the two public setters supply the edit as a callback that
 * changes the lines in memory and answers whether to write them. The first failure ends the walk,
 * and files already written stay edited. The setters report it through failed(), which raises
 * GDataFileError.
 */
#include "staging/aircraft_definitions.h"

#include "platform/clock.h"
#include "platform/text_file.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/sounds.h"
#include "staging/install_root.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace qel {

namespace {

namespace fs = std::filesystem;

// Matched letter for letter against the files, so the odd spelling has to stay.
constexpr std::string_view GENERAL_LINE = "<General Allegience=";
constexpr std::string_view PILOT_STATION_LINE = "<Station Name=\"Pilot\"";
constexpr std::string_view SPAWN_OFF = "AllowSpawn=\"n\"";
// An upper-case "N" is listed too, because the test for a finished file looks for the lower-case
// form alone.
constexpr std::string_view SPAWN_TEXTS[] = {"AllowSpawn=\"y\"", "AllowSpawn=\"Y\"", "AllowSpawn=\"N\""};
// The folder of parts every aircraft shares; it holds no aircraft.
constexpr std::string_view SHARED_FOLDER = "shared";

// Both ends are allowed values.
struct FovBounds {
    int low, high;
};
constexpr FovBounds HORIZONTAL_FOV{20, 30};
constexpr FovBounds VERTICAL_FOV{13, 25};
constexpr int COMPLETED_HOLD_MS = 2000;

// The definition file being edited, as its messages name it.
struct Definition {
    std::string pathText;  // "...\aircraft\<variant>\<file>"
    fs::path file;
    std::vector<std::string> lines;
    // Edits look only at lines before this index; later lines are written back unchanged.
    size_t closing = 0;  // index of the closing line
};

// What an edit answers for one file: nothing to do, or rewrite it.
enum class Edit { Keep, Rewrite };

// The message of a failed walk, naming the file (or its companion) it was on.
struct WalkFailure {
    std::string pathText;
};

// More than four characters, so a file named just ".xdp" does not count and a stem is always left
// for the companion's name.
bool hasXdpExtension(std::string_view name) {
    return name.size() > 4 && equalsNoCase(name.substr(name.size() - 4), ".xdp");
}

// Deletes the ".bdp" of the same stem, if there is one; false when it stays.
bool deleteCompanion(const fs::path& folder, std::string_view definition, std::string& companionText,
                     const std::string& folderText) {
    // For example "Camel.xdp" gives "Camel.bdp". The listing is searched without regard to case,
    // so the file is deleted, and named in a failure, in its own spelling.
    const std::string companion = std::string(definition.substr(0, definition.size() - 4)) + ".bdp";
    for (const std::string& name : WinPath::listFiles(folder)) {
        if (!equalsNoCase(name, companion)) continue;
        companionText = folderText + name;
        return WinPath::forceRemove(folder / name);
    }
    return true;
}

// Walks the aircraft folders in listing order. `edit` sees each definition
// file read whole up to a closing line; a file without one, or a read, write
// or delete that fails, ends the walk with the path it was on.
std::optional<WalkFailure> walkDefinitions(const SharedState& s, const std::function<Edit(Definition&)>& edit) {
    const std::string aircraftText = s.GInstallDir + "aircraft";
    if (!hasInstallRoot(s)) return WalkFailure{WinPath::uniform(aircraftText)};
    const fs::path aircraft = WinPath::native(aircraftText);
    for (const std::string& variant : WinPath::listFolders(aircraft)) {
        if (variant == SHARED_FOLDER) continue;
        const fs::path folder = aircraft / variant;
        const std::string folderText = aircraftText + "\\" + variant + "\\";
        std::optional<std::string> name;
        // The first ".xdp" in listing order is the one edited; further ones are left alone. A
        // folder without any is passed over and is no failure.
        for (const std::string& file : WinPath::listFiles(folder))
            if (!name && hasXdpExtension(file)) name = file;
        if (!name) continue;

        Definition definition;
        definition.pathText = folderText + *name;
        definition.file = folder / *name;
        auto bytes = readFileBytes(definition.file);
        if (!bytes) return WalkFailure{WinPath::uniform(definition.pathText)};
        definition.lines = splitLines(*bytes);
        // The line count stands for "not found", and the loop stops at the first closing line.
        definition.closing = definition.lines.size();
        for (size_t i = 0; i < definition.lines.size() && definition.closing == definition.lines.size(); ++i)
            if (isUnitDataClosingLine(definition.lines[i])) definition.closing = i;
        if (definition.closing == definition.lines.size()) return WalkFailure{WinPath::uniform(definition.pathText)};

        // Keep skips the delete as well as the write, so an unchanged file keeps its compiled
        // companion.
        if (edit(definition) == Edit::Keep) continue;
        // Written before the companion is deleted: if the write fails, the old companion is still
        // there.
        if (!writeTextLines(definition.file, definition.lines)) return WalkFailure{WinPath::uniform(definition.pathText)};
        std::string companionText;
        if (!deleteCompanion(folder, *name, companionText, folderText))
            return WalkFailure{WinPath::uniform(companionText)};
    }
    return std::nullopt;
}

// The false lets a caller report and return in one statement.
bool failed(AppContext& context, std::string_view message, const std::string& pathText) {
    context.state.GDataFileError = true;
    context.ui.messageBox(std::string(message) + pathText + " Try Re-installing QEL!", BoxButtons::Ok);
    return false;
}

// The box's value rounded half to even and bounded; nothing when the text is
// no whole number in range.
std::optional<int> boundedFov(std::string& boxText, FovBounds bounds) {
    auto value = vb::CInt(boxText);
    if (!value) return std::nullopt;
    const int fov = std::clamp(*value, bounds.low, bounds.high);
    // The bounded value goes back into the box text, so the box agrees with what is written: for
    // the horizontal view "24.5" becomes "24" and "35" becomes "30".
    boxText = std::to_string(fov);
    return fov;
}

// Replaces the value of `attribute="..."` in `line`; false when it is not there.
bool replaceAttribute(std::string& line, std::string_view attribute, int value) {
    // The callers pass the name with a leading blank, so that it cannot match the tail of a longer
    // attribute name.
    const std::string opening = std::string(attribute) + "=\"";
    const size_t at = line.find(opening);
    if (at == std::string::npos) return false;
    const size_t start = at + opening.size();
    const size_t end = line.find('"', start);
    if (end == std::string::npos) return false;
    line.replace(start, end - start, std::to_string(value));
    return true;
}

} // namespace

bool isUnitDataClosingLine(std::string_view line) { return equalsNoCase(trim(line), "</UnitData>"); }

std::string pilotStationLine(std::string_view line, int fovHoriz, int fovVert) {
    std::string edited(line);
    // Both attributes are looked for before either is replaced, and if a replacement still fails
    // the half-edited copy is dropped for the plain line. The horizontal value goes into FovUp and
    // the vertical into FovDown: 25 and 15 give FovUp="25" FovDown="15".
    if (edited.find(" FovUp=\"") != std::string::npos && edited.find(" FovDown=\"") != std::string::npos &&
        replaceAttribute(edited, " FovUp", fovHoriz) && replaceAttribute(edited, " FovDown", fovVert))
        return edited;
    return "<Station Name=\"Pilot\" Type=\"pilot_station\" View=\"0\" FovUp=\"" + std::to_string(fovHoriz) +
           "\" FovDown=\"" + std::to_string(fovVert) + "\">";
}

bool SetAircraftSpawns(AppContext& context) {
    const SharedState& s = context.state;
    if (s.GSpawnsManual) return true;
    context.ui.notice("Disabling All Spawns....");
    context.clock.processEvents();
    auto failure = walkDefinitions(s, [](Definition& definition) {
        std::string* general = nullptr;
        // With several General lines the last one before the closing line is taken. The pointer
        // stays valid because no line is added or removed.
        for (size_t i = 0; i < definition.closing; ++i)
            if (definition.lines[i].find(GENERAL_LINE) != std::string::npos) general = &definition.lines[i];
        // A file already set is kept, so running this before each flight does not rewrite finished
        // files or make CFS3 compile them again.
        if (!general || general->find(SPAWN_OFF) != std::string::npos) return Edit::Keep;
        // The search goes on from the replaced spot and still ends, because the new text matches
        // none of the three searched for.
        for (std::string_view spawn : SPAWN_TEXTS)
            for (size_t at = general->find(spawn); at != std::string::npos; at = general->find(spawn, at))
                general->replace(at, spawn.size(), SPAWN_OFF);
        return Edit::Rewrite;
    });
    if (failure) return failed(context, "Error setting Spawn to 'n' :", failure->pathText);
    return true;
}

bool SetAircraftFOVs_click(AppContext& context) {
    SharedState& s = context.state;
    if (!s.GMenuMusic) Sounds(context).click("button1.wav");
    constexpr std::string_view MESSAGE = "Error setting FOVs to desired value :";
    // The boxes are taken one after the other: a bad vertical value ends here with GFovHoriz
    // already changed, but no file has been touched.
    const auto horiz = boundedFov(s.FOVHoriz, HORIZONTAL_FOV);
    if (!horiz) return failed(context, MESSAGE, "");
    s.GFovHoriz = *horiz;
    const auto vert = boundedFov(s.FOVVert, VERTICAL_FOV);
    if (!vert) return failed(context, MESSAGE, "");
    s.GFovVert = *vert;

    context.ui.notice("Setting Craft FOVs....");
    context.clock.processEvents();
    auto failure = walkDefinitions(s, [&](Definition& definition) {
        for (size_t i = 0; i < definition.closing; ++i)
            if (definition.lines[i].find(PILOT_STATION_LINE) != std::string::npos)
                definition.lines[i] = pilotStationLine(definition.lines[i], *horiz, *vert);
        // Answered for each file, even when the values are the same or no station line was found,
        // so the companions are deleted too.
        return Edit::Rewrite;
    });
    if (failure) {
        // failed() does not close the notice, so it is done here before the message box opens.
        context.ui.closeNotice();
        return failed(context, MESSAGE, failure->pathText);
    }
    context.ui.notice("Setting Craft FOVs....completed");
    context.clock.processEvents();
    context.clock.sleepMs(COMPLETED_HOLD_MS);
    context.ui.closeNotice();
    return true;
}

} // namespace qel
