#pragma once
// Draws the three printed claim sheets the claim form is filled in on
// (British, French, German) into the demo install's "ClaimForms" folder.
// The printing keeps clear of the places where the form puts its title,
// date, declaration, rows and buttons. All of it is drawn here.

#include <filesystem>
#include <string>

class QImage;

namespace qel {
enum class ClaimSheet;
}

namespace qel::demo {

QImage drawClaimSheet(ClaimSheet sheet);

// Writes the three sheets below `campaignData`; returns the number
// written, or -1 with `error` set.
int writeClaimSheets(const std::filesystem::path& campaignData, std::string& error);

} // namespace qel::demo
