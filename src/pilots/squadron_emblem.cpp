/*
 * Turns unit, squadron and nation names into picture paths below the campaign data folder, using
 * WinPath::resolve. The emblem search returns the first candidate that is a regular file, while
 * the roundel path comes back without a check that it exists.
 */
#include "pilots/squadron_emblem.h"

#include "platform/win_path.h"

#include <array>
#include <filesystem>

namespace qel {

namespace {

std::string resolved(const std::string& campaignDataDir, const std::string& relative) {
    auto file = WinPath::resolve(WinPath::native(campaignDataDir), relative);
    // The fallback joins the two parts without a separator, so campaignDataDir must already end in
    // one.
    return file ? file->string() : (campaignDataDir + relative);
}

} // namespace

std::optional<std::string> findSquadronEmblem(const std::string& campaignDataDir, std::string_view unitEmblemFile,
                                              std::string_view squadron, std::string_view nation) {
    const std::array<std::string, 3> candidates{
        std::string(unitEmblemFile),
        std::string(squadron) + ".bmp",
        std::string(nation) + "blank.bmp",
    };
    for (const std::string& name : candidates) {
        auto file = WinPath::resolve(WinPath::native(campaignDataDir), "ScratchPad\\" + name);
        std::error_code ec;
        // The error_code overload gives false instead of throwing, so a failed lookup just moves
        // on to the next name.
        if (file && std::filesystem::is_regular_file(*file, ec)) return file->string();
    }
    return std::nullopt;
}

std::string nationRoundelPath(const std::string& campaignDataDir, std::string_view nation) {
    return resolved(campaignDataDir, "Nations\\" + std::string(nation) + ".bmp");
}

} // namespace qel
