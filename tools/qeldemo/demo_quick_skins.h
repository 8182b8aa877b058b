#pragma once
// The optional skins of quick flights in the demo: for every model of the
// plain aircraft files, a skin its quick-combat lists offer and the texture
// of its "_QC1" variant that a chosen skin goes over; and, for the demo's
// types, skins carrying each exclusion tag, which those lists keep off.
// QEL_NAMED_QUICK_VARIANT keeps its texture only under the add-on's "qel_"
// name, and TEXTURELESS_QUICK_VARIANT has none, so that choosing its skin
// shows the copy's error. Every file is a tiny placeholder DDS.

#include <filesystem>
#include <string>

namespace qel::demo {

// The quick-flight variant whose texture is only "qel_" + name + "_t.dds".
inline constexpr const char* QEL_NAMED_QUICK_VARIANT = "Camel_QC1";
// The quick-flight variant left without the texture a skin goes over.
inline constexpr const char* TEXTURELESS_QUICK_VARIANT = "Pup_QC1";

// The skin every model's quick-combat lists offer: the list stem of the
// model followed by "Practice.dds" (after a "_" unless the stem ends in one).
std::string quickPracticeSkin(const std::string& model);

// Reads the models of the plain aircraft files of `campaignData` and writes
// below it ("Skins\") and the install root two levels above it
// ("aircraft\<variant>\textures\"), leaving alone a file that is already
// there under any spelling. Run after the squadron skins and before the
// aircraft files are enciphered. Returns the number of files written, or -1
// with `error` set.
int writeQuickFlightSkins(const std::filesystem::path& campaignData, std::string& error);

} // namespace qel::demo
