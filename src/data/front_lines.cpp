/*
 * Copies the ready-made front-line lines into the mission texts one by one until the "EOF" line,
 * and leaves each line read in GRecordLines as well; the briefing's entry point hands its two
 * texts and the mission's error flag to the general routine.
 */
#include "data/front_lines.h"

#include "data/data_file_scan.h"
#include "data/mission_brief_state.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

namespace {
constexpr const char* FRONT_LINE_FILE = "MissionData\\Frontlines.txt";
}

void appendFrontLineFile(AppContext& ctx, const std::vector<std::string*>& texts, std::string_view errorText,
                         bool& errorFlag) {
    SharedState& s = ctx.state;
    // This return leaves errorFlag as it was, so the caller sees no failure and the texts gain
    // nothing.
    if (s.GYear == 1913) {
        ctx.ui.message("Current year too early!");
        return;
    }
    auto fail = [&](const std::string& why) {
        ctx.log.error("Front-line file " + s.GCampaignDataDir + FRONT_LINE_FILE + ": " + why);
        ctx.ui.messageBox(errorText, BoxButtons::Ok, BoxIcon::Critical);
        errorFlag = true;
    };
    auto bytes = readDataFileBytes(s.GCampaignDataDir, FRONT_LINE_FILE);
    if (!bytes) return fail("the file cannot be opened");

    const std::vector<std::string> lines = splitLines(*bytes);
    // Lines are stored from index 1, so 200 of them need 201 elements.
    if (s.GRecordLines.size() < static_cast<size_t>(MAX_FRONT_LINE_LINES) + 1)
        s.GRecordLines.resize(MAX_FRONT_LINE_LINES + 1);
    for (int i = 1; i <= MAX_FRONT_LINE_LINES; ++i) {
        // A file of 150 lines without "EOF" fails at i = 151, after all 150 were appended; one
        // with 200 such lines leaves the loop without an error.
        if (static_cast<size_t>(i) > lines.size()) return fail("the file ends without an EOF line");
        const std::string& line = lines[static_cast<size_t>(i - 1)];
        s.GRecordLines[static_cast<size_t>(i)] = line;
        // Tested before the append, so "EOF" reaches GRecordLines but not the mission texts.
        if (line == "EOF") return;
        for (std::string* text : texts) {
            *text += line;
            *text += "\r\n";
        }
    }
}

void AppendFrontLines(AppContext& ctx, MissionBriefState& brief) {
    appendFrontLineFile(ctx, {&brief.MissionText, &brief.MissionTextCopy}, "Frontline Text File Error",
                        ctx.state.GMissionCreationError);
}

} // namespace qel
