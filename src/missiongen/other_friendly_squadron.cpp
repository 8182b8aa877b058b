/*
 * Draws a squadron for a computer-flown friendly flight, finds the posting it holds on the
 * campaign date and settles which aircraft variant it flies. SelectOtherFriendlySquadron drives
 * the loop: the posting record is read and copied into the shared state, then its variant is
 * checked and entered in the mission's list, in the order the caller chose. Results travel through
 * SharedState, so each candidate overwrites the one before it and a failed search can leave the
 * last one there.
 */
#include "missiongen/other_friendly_squadron.h"

#include "data/reader_support.h"
#include "data/record_fields.h"
#include "data/record_file_read.h"
#include "data/squadron_period.h"
#include "missiongen/mission_generator_state.h"
#include "platform/random.h"
#include "platform/runtime_log.h"
#include "platform/text_match.h"
#include "staging/craft_certify.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <array>
#include <stdexcept>

namespace qel {

namespace {

// One step of a variant's number, tried in this order so that each pass
// moves it by exactly one.
struct SuffixStep {
    std::string_view from;
    std::string_view to;
};
constexpr std::array<SuffixStep, 3> SUFFIX_STEPS{{{"_SQ3", "_SQ4"}, {"_SQ2", "_SQ3"}, {"_SQ1", "_SQ2"}}};
constexpr std::string_view LAST_SUFFIX = "_SQ4";


} // namespace

bool passesCraftCheck(AppContext& ctx, const std::string& variant) {
    SharedState& s = ctx.state;
    QELCraftCertify(s, std::string(variant));
    if (!s.GCraftInvalid) return true;
    ctx.log.warning("Craft Invalid! " + variant);
    s.GCraftInvalid = false;
    return false;
}

FlightPostingRead readFlightPosting(AppContext& ctx, const std::string& squadron, PostingRules rules) {
    SharedState& s = ctx.state;
    const bool partner = rules == PostingRules::EscortPartner;
    RecordFileRequest request = squadronPeriodRequest(s.GCampaignDataDir, squadron);
    request.eorCheck = partner ? EorCheck::EveryRecordAfterVisit : EorCheck::EveryRecord;
    // Field k sits in element k, so a record needs one line more than the index of its last field.
    request.minLinesPerRecord = SQUADRON_PERIOD_LAST_FIELD + 1;

    FlightPostingRead read;
    const RecordFileScan scan = scanRecordFileQuietly(ctx, request, [&](const std::vector<std::string>& lines, int r) {
        // The partner search reads a record before its "EOR" is checked, so
        // a short record must fail on that check, not on its fields: it
        // indexes the record itself instead of mapping it whole.
        if (!partner) parseSquadronPeriodRecord(lines);
        // takeFlightPosting does not copy the region: it relies on this line, which runs last for
        // the accepted record.
        s.GFlightRegion = lines[PERIOD_REGION];
        // In campaign year 1916 a first posting from 1917 stops the scan here with no posting set;
        // one from later in 1916 goes on to the last-day test.
        if (partner && r == 1 && s.GYear < fieldInt(lines, PERIOD_FIRST_DAY + 2)) {
            read.notYetFormed = true;
            return RecordStep::Take;
        }
        const auto lastDay = dateFromLines(lines, PERIOD_LAST_DAY);
        if (!lastDay) throw RecordFieldError("the last day of a posting is not a date");
        // A posting that ends today is over.
        if (!isAfterCampaignDate(s, *lastDay)) return RecordStep::Next;
        read.posting = lines;
        return RecordStep::Take;
    });
    read.fault = scan.fault;
    // An escort partner's record is accepted before its "EOR" check, so a scan that then fails
    // must take the posting back.
    if (!scan.ok()) read.posting.reset();
    return read;
}

void takeFlightPosting(SharedState& s, const std::vector<std::string>& posting) {
    s.GFlightFieldName = posting[PERIOD_HOME_FIELD_NAME];
    s.GFlightFieldKey = posting[PERIOD_HOME_FIELD_KEY];
    s.GFlightCraftBase = posting[PERIOD_AIRCRAFT_MODEL];
    s.GFlightDefaultSkin = posting[PERIOD_DEFAULT_SKIN];
    s.GFlightSkinType = posting[PERIOD_SKIN_TYPE];
    s.GFlightUnitName = posting[PERIOD_UNIT_NAME];
    s.FlightSkillLevel = flightSkillLevel(posting[PERIOD_QUALITY]);
    // Each candidate starts at the first number; EnterUsedCraft may raise it in place.
    s.GFlightCraftVariant = CraftVariantName(s.GFlightCraftBase, "_SQ1");
}

void EnterFriendlyUsedCraft(MissionGeneratorState& generator, std::string& variant, const std::string& squadron) {
    EnterUsedCraft(generator.FriendlyUsedCraft, generator.FriendlyUsedCraftCount, variant, squadron);
}

// Each pass returns or raises the number by one. With "X_SQ1;A" and "X_SQ2;B" in the list,
// squadron C asking for "X_SQ1" is stepped to "X_SQ2", then to "X_SQ3", and is entered as
// "X_SQ3;C".
void EnterUsedCraft(std::vector<std::string>& list, int& count, std::string& variant, const std::string& squadron) {
    for (;;) {
        const std::string* holder = nullptr;
        for (int i = 1; i <= count; ++i) {
            const std::string& entry = list[static_cast<size_t>(i)];
            const size_t split = entry.find(';');
            if (entry.substr(0, split) != variant) continue;
            holder = &entry;
            break;
        }
        if (!holder) {
            // Element 0 stays unused, so a vector of 10 elements holds 9 entries; the test comes
            // before the count moves.
            if (count + 1 >= static_cast<int>(list.size()))
                throw std::length_error("the mission's list of variants given to squadrons is full");
            list[static_cast<size_t>(++count)] = variant + ";" + squadron;
            return;
        }
        const size_t split = holder->find(';');
        const std::string holderSquadron = split == std::string::npos ? "" : holder->substr(split + 1);
        // Also reached after a step: B, entered with "_SQ2", comes back with "_SQ1", is stepped
        // past A's entry and meets its own, so it flies the same variant again.
        if (holderSquadron == squadron) return;
        // The last number is shared, and a bare model cannot be numbered.
        if (containsNoCase(variant, LAST_SUFFIX)) return;
        bool stepped = false;
        for (const SuffixStep& step : SUFFIX_STEPS) {
            const size_t at = findNoCase(variant, step.from);
            if (at == std::string::npos) continue;
            variant.replace(at, step.from.size(), step.to);
            stepped = true;
            break;
        }
        if (!stepped) return;
    }
}

bool SelectOtherFriendlySquadron(AppContext& ctx, MissionGeneratorState& generator,
                                 const std::vector<std::string>& list, int count, bool certifyFirst) {
    SharedState& s = ctx.state;
    int rejected = 0;
    try {
        for (;;) {
            // With 12 entries a draw of 0.5 gives 6 + 1 = 7.
            const int index = vb::Int(vb::rndTimes(ctx.random.Rnd(), count) + 1.0f);
            if (index < 1 || index >= static_cast<int>(list.size())) return false;
            s.GFriendlySquadron = list[static_cast<size_t>(index)];
            const FlightPostingRead read = readFlightPosting(ctx, s.GFriendlySquadron, PostingRules::OtherFlight);
            // A posting that cannot be used ends the search, whereas a variant turned down leads
            // to another draw.
            if (!read.posting) return false;
            takeFlightPosting(s, *read.posting);

            bool passed = false;
            if (certifyFirst) {
                passed = passesCraftCheck(ctx, s.GFlightCraftVariant);
                if (passed) EnterFriendlyUsedCraft(generator, s.GFlightCraftVariant, s.GFriendlySquadron);
            } else {
                EnterFriendlyUsedCraft(generator, s.GFlightCraftVariant, s.GFriendlySquadron);
                passed = passesCraftCheck(ctx, s.GFlightCraftVariant);
            }
            if (passed) return true;
            // Squadrons are drawn with replacement, so one turned down can come up and count
            // again.
            if (++rejected > MAX_REJECTED_CRAFT) return false;
        }
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace qel
