/*
 * Takes the multiplayer lines out of the live user selections, stores them in their own text file
 * and puts them in place of the matching lines of the master copy. UpdateUISELMPSettings does the
 * reading, writing and reporting, while collectMultiplayerBlock and spliceMultiplayerBlock work on
 * lines in memory and touch no file. Both walk no further than the end that reachClosingLine gives
 * them. The first failure ends the run, so the master is written only after every earlier step
 * succeeded.
 */
#include "staging/multiplayer_block.h"

#include "pilots/line_edit.h"
#include "pilots/pilot_paths.h"
#include "pilots/user_selections.h"
#include "platform/runtime_log.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "staging/flight_selection.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

namespace {

constexpr std::string_view OPENING = "<Multiplayer>";
constexpr std::string_view CLOSING = "</Multiplayer>";
// Lines a carried block holds at most.
constexpr size_t BLOCK_LIMIT = 100;
// The master's old block must close within this many lines after its opening line.
constexpr size_t OLD_BLOCK_REACH = 150;

constexpr std::string_view FAILURE_MESSAGE =
    "Error updating Uisel file for MP settings - try resetting CFS3 in the workshops";

} // namespace

// An outcome of Done with no lines means that the file has no block, which is not an error.
MultiplayerBlock collectMultiplayerBlock(const std::vector<std::string>& lines) {
    MultiplayerBlock block;
    const LineReach reach = reachClosingLine(lines, UISEL_CLOSING_LINE, LINE_EDIT_LIMIT);
    bool inside = false;
    for (size_t i = 0; i < reach.end; ++i) {
        const std::string& line = lines[i];
        if (holdsText(line, OPENING)) inside = true;
        // Tested after the opening, so a line holding both tags adds nothing. The closing line is
        // never collected; the splice keeps the master's own one instead.
        if (holdsText(line, CLOSING)) inside = false;
        if (!inside) continue;
        // The size is tested before the line is added: a block of exactly 100 lines passes and the
        // 101st line gives TooLong.
        if (block.lines.size() == BLOCK_LIMIT) {
            block.outcome = MultiplayerBlock::Outcome::TooLong;
            return block;
        }
        block.lines.push_back(line);
    }
    // The lines collected so far stay in the result even when the outcome is not Done, so a caller
    // must look at the outcome first.
    if (reach.outcome == LineEditOutcome::Exceeds) block.outcome = MultiplayerBlock::Outcome::Exceeds;
    if (reach.outcome == LineEditOutcome::NoClosingLine) block.outcome = MultiplayerBlock::Outcome::NoClosingLine;
    return block;
}

// A master without an opening line comes back with its own lines and nothing inserted.
SplicedMaster spliceMultiplayerBlock(const std::vector<std::string>& master, const std::vector<std::string>& block) {
    SplicedMaster spliced;
    const LineReach reach = reachClosingLine(master, UISEL_CLOSING_LINE, LINE_EDIT_LIMIT);
    for (size_t i = 0; i < reach.end; ++i) {
        if (!holdsText(master[i], OPENING)) {
            spliced.lines.push_back(master[i]);
            continue;
        }
        // The carried block takes the place of the old one, opening line included.
        spliced.lines.insert(spliced.lines.end(), block.begin(), block.end());
        // The distance is counted from the opening line: with the opening at index 10, a closing
        // line at index 160 is still accepted and one at 161 is not.
        size_t end = i + 1;
        while (end < reach.end && end - i <= OLD_BLOCK_REACH && !holdsText(master[end], CLOSING)) ++end;
        if (end >= reach.end || end - i > OLD_BLOCK_REACH) {
            // Only the buffer's limit, reached within the block's own reach, makes the master too long.
            spliced.exceeds =
                reach.outcome == LineEditOutcome::Exceeds && end >= reach.end && end - i <= OLD_BLOCK_REACH;
            spliced.lines.clear();
            return spliced;
        }
        // The carried block ends before its closing tag, so the master's tag is added here. Moving
        // i to it skips the old block's lines.
        spliced.lines.push_back(master[end]);
        i = end;
    }
    spliced.ok = reach.outcome == LineEditOutcome::Done;
    spliced.exceeds = reach.outcome == LineEditOutcome::Exceeds;
    // A partial result is emptied, so that it cannot be mistaken for a whole file.
    if (!spliced.ok) spliced.lines.clear();
    return spliced;
}

void UpdateUISELMPSettings(AppContext& ctx) {
    SharedState& s = ctx.state;
    s.GCFS3FileError = false;
    auto fail = [&](std::string_view message, const std::string& why) {
        s.GCFS3FileError = true;
        ctx.log.error("The multiplayer settings not carried into CFS3's master user selections: " + why);
        ctx.ui.messageBox(message, BoxButtons::Ok, BoxIcon::Critical);
    };

    const std::string withinLimit = std::to_string(LINE_EDIT_LIMIT) + " lines";

    const auto live = readFileContents(liveUiselPath(s));
    if (!live) return fail(FAILURE_MESSAGE, "the live copy: " + live.error().message);
    const MultiplayerBlock block = collectMultiplayerBlock(splitLines(*live));
    switch (block.outcome) {
    case MultiplayerBlock::Outcome::Done: break;
    case MultiplayerBlock::Outcome::Exceeds:
        return fail(UISEL_EXCEEDS_MESSAGE, "the live copy has no closing line within " + withinLimit);
    case MultiplayerBlock::Outcome::NoClosingLine: return fail(FAILURE_MESSAGE, "the live copy ends before its closing line");
    case MultiplayerBlock::Outcome::TooLong: return fail(FAILURE_MESSAGE, "the live copy's block is longer than 100 lines");
    }
    const std::string mpSettings = s.GInstallDir + "campaigns\\CampaignData\\Default\\MPSettings.txt";
    // Written before the master is read, so this file is up to date even when the master then
    // fails. An empty block is written too.
    if (WriteResult written = writeTextLines(WinPath::native(mpSettings), block.lines); !written)
        return fail(FAILURE_MESSAGE, "cannot write " + WinPath::uniform(mpSettings) + ": " + written.reason());
    // Splicing an empty block would remove the master's opening line and leave its closing tag
    // alone; returning here keeps the master's old block.
    if (block.lines.empty()) return;

    const auto masterFile = masterUiselPath(s);
    const auto master = readFileContents(masterFile);
    if (!master) return fail(FAILURE_MESSAGE, "the master copy: " + master.error().message);
    const SplicedMaster spliced = spliceMultiplayerBlock(splitLines(*master), block.lines);
    // Tested before ok, because a master that is too long has ok false as well and would get the
    // wrong message.
    if (spliced.exceeds)
        return fail(UISEL_EXCEEDS_MESSAGE, "the master copy has no closing line within " + withinLimit);
    if (!spliced.ok)
        return fail(FAILURE_MESSAGE, "the master copy ends early, or its block does not close within 150 lines");
    if (WriteResult written = writeTextLines(masterFile, spliced.lines); !written)
        fail(FAILURE_MESSAGE, "the master copy cannot be written: " + written.reason());
}

} // namespace qel
