/*
 * Checks the table that ties each dossier line to the place its value is loaded to, saved from and
 * first filled from, and then the lines that a new dossier gets. The first test walks the whole
 * table for internal consistency, so a wrong row is reported by its line number. The others build
 * a new dossier from shared state and a scripted random source, which makes the two randomly drawn
 * roster indexes predictable.
 */
#include "pilots/dossier_fields.h"
#include "pilots/pilot_dossier.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// A slot can point into the shared state or into the dossier record; either counts as holding the
// type.
bool holdsInteger(const DossierSlot& slot) { return slot.integer || slot.recordInteger; }
bool holdsNumber(const DossierSlot& slot) { return slot.number || slot.recordNumber; }
bool holdsText(const DossierSlot& slot) { return slot.text || slot.recordText; }
// The double negation turns each destination into 0 or 1, so the sum is the number of destinations
// set.
int destinations(const DossierSlot& slot) {
    return !!slot.text + !!slot.integer + !!slot.number + !!slot.recordText + !!slot.recordInteger +
           !!slot.recordNumber;
}

TEST(DossierFields, EveryLineHasOneRowWhoseSlotsFitItsType) {
    for (size_t i = 0; i < DOSSIER_FIELDS.size(); ++i) {
        const DossierField& f = DOSSIER_FIELDS[i];
        SCOPED_TRACE("line " + std::to_string(f.line));
        // Row order must equal line order, so that a line number can serve as the index into the
        // table.
        EXPECT_EQ(f.line, static_cast<int>(i));
        // A slot may be empty, but with two destinations it would be unclear which one a value
        // belongs to.
        for (const DossierSlot* slot : {&f.load, &f.loadAlso, &f.save, &f.fresh.slot})
            EXPECT_LE(destinations(*slot), 1);
        // The second load destination is an addition to the first and may not stand alone.
        EXPECT_TRUE(!f.loadAlso.isSet() || f.load.isSet());
        switch (f.type) {
        case DossierType::Integer:
        case DossierType::MedalCount:
        case DossierType::RankLevel:
            if (f.load.isSet()) EXPECT_TRUE(holdsInteger(f.load));
            if (f.save.isSet()) EXPECT_TRUE(holdsInteger(f.save));
            break;
        case DossierType::Number:
        case DossierType::WholeNumber:
            if (f.load.isSet()) EXPECT_TRUE(holdsNumber(f.load));
            if (f.save.isSet()) EXPECT_TRUE(holdsNumber(f.save));
            break;
        case DossierType::Roster:
        case DossierType::Status:
            // Roster and status rows carry no load or save slot, so adding one to such a row fails
            // here.
            EXPECT_FALSE(f.load.isSet() || f.save.isSet());
            break;
        default:
            if (f.load.isSet()) EXPECT_TRUE(holdsText(f.load));
            if (f.save.isSet()) EXPECT_TRUE(holdsText(f.save));
        }
        // The roster type must cover exactly the roster range: a roster row outside it fails, and
        // so does another type inside it.
        EXPECT_EQ(f.type == DossierType::Roster, f.line >= ROSTER_FIRST_LINE && f.line < ROSTER_FIRST_LINE + ROSTER_SLOTS);
        EXPECT_EQ(f.fresh.rule == NewRule::Roster, f.type == DossierType::Roster);
        // A constant rule needs a text to write, and a state rule needs a slot to read from.
        if (f.fresh.rule == NewRule::Constant) EXPECT_FALSE(f.fresh.constant.empty());
        if (f.fresh.rule == NewRule::State) EXPECT_TRUE(f.fresh.slot.isSet());
    }
}

// The lines a new pilot's dossier holds, from the enlistment's globals.
TEST(DossierFields, ANewDossierFollowsColumnNew) {
    SharedState s;
    s.GPlayerNation = "Germany";
    s.GPlayerSquadron = "Jasta11";
    s.GPlayerRank = "Leutnant";
    s.GPlayerFirstName = "Kurt";
    s.GPlayerLastName = "Wolff";
    s.GDay = 1;
    s.GMonth = 3;
    s.GYear = 1917;
    s.GSquadronEmblem = "Jasta11.bmp";
    s.GSquadronRole = "Fighter";
    s.GSquadronUnitName = "Jagdstaffel 11";
    s.GPlayerAircraft = "AlbatrosDIII_QC1";
    s.GPlayerAircraftName = "Albatros DIII";
    s.GHomeField = "Roucourt";
    s.GSquadronRegion = "Flanders";
    s.GRankLevel = 7;
    s.GSquadronPilotsNum = 14;
    s.GSquadRoster.fill("N/A");
    s.GSquadRoster[1] = "Oberleutnant;Karl;Allmenroeder;2;4;In Service";
    // 8 x 0.5 + 1 = 5 for the wingman; the second index draws 5 again, then 8 x 0.9 + 1 = 8.2.
    test::ScriptedRandom random({0.5f, 0.5f, 0.9f});

    const DossierLineBuffer lines = newDossierLines(s, "Born in Memel.", random);
    const std::vector<std::pair<int, std::string>> expected{
        {0, "91"},  {1, "Germany"},  {2, "Jasta11"}, {3, "Leutnant"}, {4, "Kurt"},  {5, "Wolff"},
        {6, "1"},   {7, "3"},        {8, "1917"},    {9, "8"},        {10, "15"},   {11, "0"},
        {12, "1"},  {13, "3"},       {14, "1917"},   {18, "0"},       {19, "Null"}, {27, "Null"},
        {28, "0"},  {29, "0"},       {30, "Jasta11.bmp"}, {31, "Fighter"}, {32, "0"}, {33, "0"},
        {34, "In Service"}, {35, "Born in Memel."}, {36, "59"}, {37, "61"}, {38, "59"}, {39, "59"},
        {40, "0"},  {41, "244"},     {42, "0"},      {43, "0"},       {51, "0"},    {52, "1506"},
        {53, "1506"}, {61, "0"},     {63, "Oberleutnant;Karl;Allmenroeder;2;4;In Service"}, {64, "N/A"},
        {79, "5"},  {80, "8"},       {81, "14"},     {82, "1506"},    {83, "Jagdstaffel 11"},
        {84, "AlbatrosDIII_QC1"},    {85, "Spare"},  {86, "Albatros DIII"}, {87, "7"}, {88, "Roucourt"},
        {89, "Flanders"}, {90, "0"},
    };
    for (const auto& [line, text] : expected) EXPECT_EQ(lines[static_cast<size_t>(line)], text) << "line " << line;
    EXPECT_EQ(dossierFileLines(lines).size(), 91u);
}

// A random source stuck on one value must not hang the enlistment.
TEST(DossierFields, TheSecondRosterIndexDiffersFromTheFirstEvenFromAStuckRandomSource) {
    SharedState s;
    s.GSquadRoster.fill("N/A");
    // With 0.5 the first index is 8 x 0.5 + 1 = 5, and drawing again would give 5 for ever, so the
    // second index must be found without waiting for a different draw.
    for (float stuck : {0.0f, 0.5f, 0.99f}) {
        SCOPED_TRACE(stuck);
        test::ScriptedRandom random({stuck});
        const DossierLineBuffer lines = newDossierLines(s, "", random);
        EXPECT_NE(lines[80], lines[79]);
        const int second = std::stoi(lines[80]);
        // The replacement index must stay in range too, not merely differ from the first.
        EXPECT_TRUE(second >= 1 && second <= 9) << second;
    }
}

} // namespace
} // namespace qel
