/*
 * Turns the current options into replacement lines for the user selections and writes them to the
 * master copy, then to the live copy. OPTION_ENTRY_RULES pairs each searched text with a function
 * that builds its line from the state. optionEntriesEdit turns that table into an edit
 * specification, and WriteUiselToCurrentSettings runs it and reports the outcome. The live copy is
 * written only once the master has been edited and saved.
 */
#include "staging/option_entries.h"

#include "pilots/pilot_paths.h"
#include "pilots/user_selections.h"
#include "platform/runtime_log.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "staging/flight_selection.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

namespace {

using S = const SharedState&;
using W = OptionEntryWhere;
using O = OptionControl;

// The blocks the entries are kept to; the realism block is index 1.
enum : int { MULTIPLAYER = 0, REALISM = 1 };

// The opening must run up to and include the quote before the value: `<GEffects val="` with true
// gives `<GEffects val="y"/>`.
std::string yesNo(std::string_view opening, bool on) { return std::string(opening) + (on ? "y\"/>" : "n\"/>"); }

constexpr std::string_view MISSING_ENTRY_MESSAGE = "uisel.xml entry missing - Goto Workshops and Reset CFS3!!";
constexpr std::string_view FILE_ERROR_MESSAGE = "UISEL.xml file error - Goto Workshops and Reset CFS3!!";

} // namespace

// clang-format off
const std::array<OptionEntryRule, 13> OPTION_ENTRY_RULES{{
    { 1, "<FadersList type=",      W::Anywhere, [](S s) {
          // Engine, cockpit, a fixed 0, effects, user interface and a fixed 50.
          return "<FadersList type=\"string\" val=\"" + std::to_string(s.GEngineSL) + "," + std::to_string(s.GCockpitSL) +
                 ",0," + std::to_string(s.GEffectsSL) + "," + std::to_string(s.GUserInterfaceSL) + ",50\"/>"; }},
    { 2, "<ForceFeedBackOn type=", W::Anywhere, [](S s) { return yesNo("<ForceFeedBackOn type=\"bool\" val=\"", s.isSelected(O::FFOn)); }},
    { 3, "<Respawn type=",         W::Anywhere, [](S s) { return yesNo("<Respawn type=\"bool\" val=\"", s.GCFS3QCRespawnOn); }},
    { 4, "<AutoRudder val=",       W::Realism,  [](S s) { return yesNo("<AutoRudder val=\"", s.isSelected(O::AutoRudderOn)); }},
    { 5, "<AutoMixture val=",      W::Realism,  [](S s) { return yesNo("<AutoMixture val=\"", s.isSelected(O::AutoMixtureOn)); }},
    // CFS3's flight model stays "2" whatever the Workshops choice.
    { 6, "<flightModel",           W::Realism,  [](S) { return std::string("<flightModel val=\"2\"/>"); }},
    { 7, "<AircraftStressDamage",  W::Realism,  nullptr},
    { 8, "<UnlimitedWeapons",      W::Realism,  [](S s) { return yesNo("<UnlimitedWeapons val=\"", s.isSelected(O::UnlimWeaponsOn)); }},
    { 9, "<UnlimitedFuel",         W::Realism,  [](S s) { return yesNo("<UnlimitedFuel val=\"", s.isSelected(O::UnlimFuelOn)); }},
    {10, "<GEffects",              W::Realism,  [](S s) { return yesNo("<GEffects val=\"", s.isSelected(O::GEffectsOn)); }},
    {11, "<SunGlare",              W::Realism,  [](S s) { return yesNo("<SunGlare val=\"", s.isSelected(O::GlareOn)); }},
    {12, "<weaponEffectiveness",   W::Realism,  [](S s) { return "<weaponEffectiveness val=\"" + std::to_string(s.GWeaponsLevel) + "\"/>"; }},
    {13, "<PlayerInvincible",      W::Realism,  [](S s) { return yesNo("<PlayerInvincible val=\"", s.isSelected(O::InvincibleOn)); }},
}};
// clang-format on

LineEditSpec optionEntriesEdit(const SharedState& s) {
    // Only describes the edit; no file is touched until editFileLines gets the result.
    LineEditSpec spec;
    spec.closingLine = UISEL_CLOSING_LINE;
    spec.lineLimit = UISEL_MASTER_LIMIT;
    spec.lastLineOnly = true;
    // The order must match the MULTIPLAYER and REALISM constants, since the rules and the third
    // field refer to a block by its index. A realism section inside the multiplayer block does not
    // count, so its entries are left as they are.
    spec.blocks = {{"<Multiplayer>", "</Multiplayer>"}, {"<Realism>", "</Realism>", MULTIPLAYER}};
    for (const OptionEntryRule& rule : OPTION_ENTRY_RULES) {
        // A rule without a line function becomes a keep rule: its entry must be found or the whole
        // edit is refused, but its line is not replaced.
        LineEditRule edit{rule.search, rule.where == W::Realism ? REALISM : ANY_BLOCK, {}, rule.line == nullptr};
        // The text is built now, so later changes to the state do not reach this specification.
        // With engine 80, cockpit 70, effects 60 and user interface 40, the faders value becomes
        // "80,70,0,60,40,50".
        if (rule.line) edit.newLine = rule.line(s);
        spec.rules.push_back(std::move(edit));
    }
    return spec;
}

// GCFS3FileError is only ever set here, not cleared, so a failure recorded by an earlier step
// survives a successful run.
void WriteUiselToCurrentSettings(AppContext& ctx) {
    SharedState& s = ctx.state;
    auto fail = [&](std::string_view message, const std::string& why) {
        // The flight would fly choices the player did not make.
        s.GCFS3FileError = true;
        ctx.log.error("CFS3's user selections not given the Workshops options: " + why);
        ctx.ui.messageBox(message, BoxButtons::Ok, BoxIcon::Critical);
    };
    // This call also saves the master. The lines it returns are those it wrote, so the live copy
    // can be made from them without reading the master again.
    const LineEditResult edit = editFileLines(masterUiselPath(s), optionEntriesEdit(s));
    switch (edit.outcome) {
    case LineEditOutcome::Done: break;
    case LineEditOutcome::Exceeds:
        return fail(UISEL_EXCEEDS_MESSAGE, "no closing line within " + std::to_string(UISEL_MASTER_LIMIT) + " lines");
    case LineEditOutcome::MissingEntry: return fail(MISSING_ENTRY_MESSAGE, "the master copy lacks an entry");
    case LineEditOutcome::NoClosingLine: return fail(FILE_ERROR_MESSAGE, "the master copy ends before its closing line");
    case LineEditOutcome::Unreadable:
    // These two outcomes share a message for the player; the reason, which only they fill in,
    // tells them apart in the log.
    case LineEditOutcome::Unwritable: return fail(FILE_ERROR_MESSAGE, "the master copy: " + edit.reason);
    }
    // A failure here comes after the master was saved: the master then holds the new options while
    // the live copy could not be given them.
    if (WriteResult copied = writeFileAtomic(liveUiselPath(s), joinCrlf(edit.lines)); !copied)
        fail(FILE_ERROR_MESSAGE, "the live copy cannot be written: " + copied.reason());
}

} // namespace qel
