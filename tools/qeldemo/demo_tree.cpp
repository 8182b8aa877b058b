/*
 * Copies a source tree into an install, rewriting text files for Windows and passing other files
 * through byte for byte. copyTree asks the caller's filter about each file; leftAsTheUserHasIt can
 * answer that question, given what hasPilotDossier found beforehand.
 */
#include "demo_tree.h"

#include "platform/codepage.h"
#include "platform/text_file.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace qel::demo {

namespace fs = std::filesystem;

bool isTextFile(const fs::path& file) {
    static constexpr std::array<std::string_view, 6> TEXT_KINDS{".txt", ".xml", ".ini", ".bat", ".cfg", ".xdp"};
    std::string ext = file.extension().string();
    // The unsigned parameter keeps bytes above 127 from reaching tolower as negative values, which
    // it does not accept.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(TEXT_KINDS.begin(), TEXT_KINDS.end(), ext) != TEXT_KINDS.end();
}

namespace {

bool isNumberedPilotFile(const std::string& name, const char* kind) {
    const std::string tail = std::string(kind) + ".txt";
    // The length test makes sure at least one character is left for the number: "PilotDossier.txt"
    // is refused, while "Pilot12Dossier.txt" leaves "12".
    if (name.size() <= 5 + tail.size() || name.rfind("Pilot", 0) != 0 || !name.ends_with(tail)) return false;
    const std::string number = name.substr(5, name.size() - 5 - tail.size());
    return number.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

bool leftAsTheUserHasIt(const fs::path& relative, bool targetExists, bool userHasPilots) {
    const std::string name = relative.filename().string();
    const bool career = name == "UnlimitedPilots.xml" || name == "uisel.xml" ||
                        (relative.parent_path().filename() == "Pilots" &&
                         (isNumberedPilotFile(name, "Dossier") || isNumberedPilotFile(name, "Log") ||
                          isNumberedPilotFile(name, "Claims")));
    if (career) return userHasPilots;
    return name == "ConfigOverrides.xml" && targetExists;
}

// Ask before copying starts, since a dossier copied from the demo counts as well. A folder that
// cannot be opened counts as having none.
bool hasPilotDossier(const fs::path& pilotsFolder) {
    std::error_code ec;
    for (fs::directory_iterator it(pilotsFolder, ec), end; !ec && it != end; it.increment(ec))
        if (isNumberedPilotFile(it->path().filename().string(), "Dossier")) return true;
    return false;
}

int copyTree(const fs::path& from, const fs::path& to, std::string& error, const LeaveFile& leave) {
    std::error_code ec;
    fs::create_directories(to, ec);
    if (!fs::is_directory(from)) return 0;
    int written = 0;
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        fs::path target = to / fs::relative(it->path(), from);
        // Folders are created without asking `leave`, so one that holds nothing but a ".keep"
        // still appears in the target.
        if (it->is_directory()) {
            fs::create_directories(target, ec);
            continue;
        }
        if (it->path().filename() == ".keep") continue;
        if (leave && leave(fs::relative(it->path(), from), fs::exists(target, ec))) continue;
        auto bytes = readFileContents(it->path());
        if (!bytes) {
            error = "cannot read " + it->path().string() + ": " + bytes.error().message;
            return -1;
        }
        std::string out = *bytes;
        if (isTextFile(it->path())) out = joinCrlf(splitLines(utf8ToWin1252(*bytes)));
        fs::create_directories(target.parent_path(), ec);
        // This `written` is the result of the write and hides the file counter, which is raised
        // after the block.
        if (auto written = writeFileAtomic(target, out); !written) {
            error = "cannot write " + target.string() + ": " + written.reason();
            return -1;
        }
        ++written;
    }
    // A successful increment clears `ec`, so an error left here means the listing itself broke
    // off.
    if (ec) {
        error = "cannot list " + from.string() + ": " + ec.message();
        return -1;
    }
    return written;
}

} // namespace qel::demo
