/*
 * Describes the dossier as data: a table with one row per text line, giving its type, the member a
 * load fills, a possible second member, the way a new dossier gets its value and the member a save
 * reads. The small constexpr helpers above the table build the cells, and kept and plain build
 * whole rows for the two commonest simple patterns. The table itself moves no data; it only names
 * members of SharedState and DossierRecord, so code using it must supply the objects. To change
 * where a line goes, change its row.
 */
#include "pilots/dossier_fields.h"

namespace qel {

namespace {

using S = SharedState;
using R = DossierRecord;
using T = DossierType;

// A pointer to member names a field of the type, not of one object, which is why the table can be
// built before a SharedState exists; the reader applies it to an actual object later. The overload
// is picked by the member's declared type, and each fills just one pointer in the slot, so the
// pointer that is set tells both the owner and the value type. Changing a field's type in
// SharedState moves its row to another overload without an edit here.
constexpr DossierSlot at(std::string S::*p) { DossierSlot s; s.text = p; return s; }
constexpr DossierSlot at(int S::*p) { DossierSlot s; s.integer = p; return s; }
// Pointers to members do not convert between value types: an int member can't slip into the double
// slot, and a member that is neither string, int nor double fails to compile instead of being
// misread.
constexpr DossierSlot at(double S::*p) { DossierSlot s; s.number = p; return s; }
// The same three choices for DossierRecord, kept in pointers of their own because a pointer into
// one struct can't be applied to the other. Code that reads or writes a slot therefore has six
// cases to handle, three for each owner, besides the empty slot.
constexpr DossierSlot at(std::string R::*p) { DossierSlot s; s.recordText = p; return s; }
constexpr DossierSlot at(int R::*p) { DossierSlot s; s.recordInteger = p; return s; }
// The slot's type and the row's DossierType are given separately, and nothing in these helpers
// compares them. When a row is edited, check that both still suit the same text.
constexpr DossierSlot at(double R::*p) { DossierSlot s; s.recordNumber = p; return s; }
constexpr DossierSlot none{};

constexpr DossierNew fixed(std::string_view text) { return {NewRule::Constant, text, {}}; }
constexpr DossierNew from(DossierSlot slot) { return {NewRule::State, {}, slot}; }
// For values that neither a literal nor a member can give: the biography, the roster lines and the
// two draws. Text and slot stay empty, so the code that makes a new dossier has to work out the
// value from the rule itself. Constant and State must go through fixed and from instead, or they
// would arrive with nothing to copy.
constexpr DossierNew by(NewRule rule) { return {rule, {}, {}}; }

// A line the load takes into `slot` and the save writes back from it.
constexpr DossierField kept(int line, T type, DossierSlot slot, DossierNew fresh) {
    return {line, type, slot, none, fresh, slot};
}
// A line neither the load nor the save looks at.
constexpr DossierField plain(int line, DossierNew fresh) { return {line, T::Text, none, none, fresh, none}; }

} // namespace

const std::array<DossierField, DOSSIER_LINE_COUNT> DOSSIER_FIELDS{{
    //     line  type             load                            load also                   new                                  save
    plain(  0,                                                                                fixed("91")),
    {       1, T::Nation,      at(&S::GPlayerNation),          none,                       from(at(&S::GPlayerNation)),         none},
    {       2, T::Text,        at(&S::GPlayerSquadron),        none,                       from(at(&S::GPlayerSquadron)),       none},
    kept(   3, T::Text,        at(&S::GPlayerRank),                                        from(at(&S::GPlayerRank))),
    {       4, T::Text,        at(&S::GPlayerFirstName),       none,                       from(at(&S::GPlayerFirstName)),      none},
    {       5, T::Text,        at(&S::GPlayerLastName),        none,                       from(at(&S::GPlayerLastName)),       none},
    kept(   6, T::Integer,     at(&S::GDay),                                               from(at(&S::GDay))),
    kept(   7, T::Integer,     at(&S::GMonth),                                             from(at(&S::GMonth))),
    kept(   8, T::Integer,     at(&S::GYear),                                              from(at(&S::GYear))),
    kept(   9, T::Integer,     at(&S::GHour),                                              fixed("8")),
    kept(  10, T::Integer,     at(&S::GMinute),                                            fixed("15")),
    {      11, T::WholeNumber, at(&R::TotalFlightMinutes),     at(&S::GTotalFlightMinutes), fixed("0"),                         at(&R::TotalFlightMinutes)},
    {      12, T::Integer,     none,                           none,                       from(at(&S::GDay)),                  none},
    {      13, T::Integer,     none,                           none,                       from(at(&S::GMonth)),                none},
    {      14, T::Integer,     none,                           none,                       from(at(&S::GYear)),                 none},
    kept(  15, T::Integer,     at(&R::StoredAirKills),                                     fixed("0")),
    kept(  16, T::Integer,     at(&S::GMissionsSinceClaimsCheck),                          fixed("0")),
    {      17, T::Integer,     at(&R::ConfirmedKills),         at(&S::GPlayerKillsText),   fixed("0"),                          at(&R::ConfirmedKills)},
    kept(  18, T::MedalCount,  at(&R::MedalCount),                                         fixed("0")),
    plain( 19,                                                                                fixed("Null")),
    plain( 20,                                                                                fixed("Null")),
    plain( 21,                                                                                fixed("Null")),
    plain( 22,                                                                                fixed("Null")),
    plain( 23,                                                                                fixed("Null")),
    plain( 24,                                                                                fixed("Null")),
    plain( 25,                                                                                fixed("Null")),
    plain( 26,                                                                                fixed("Null")),
    plain( 27,                                                                                fixed("Null")),
    plain( 28,                                                                                fixed("0")),
    kept(  29, T::Integer,     at(&R::Reserved29),                                         fixed("0")),
    {      30, T::Text,        none,                           none,                       from(at(&S::GSquadronEmblem)),       at(&S::GSquadronEmblem)},
    kept(  31, T::Text,        at(&S::GSquadronRole),                                      from(at(&S::GSquadronRole))),
    plain( 32,                                                                                fixed("0")),
    plain( 33,                                                                                fixed("0")),
    {      34, T::Status,      none,                           none,                       fixed("In Service"),                 none},
    plain( 35,                                                                                by(NewRule::Biography)),
    kept(  36, T::Integer,     at(&R::StartVision),                                        fixed("59")),
    kept(  37, T::Integer,     at(&R::StartGTolerance),                                    fixed("61")),
    kept(  38, T::Integer,     at(&R::StartHealth),                                        fixed("59")),
    kept(  39, T::Integer,     at(&R::StartMaxHealth),                                     fixed("59")),
    kept(  40, T::Integer,     at(&R::StartFatigue),                                       fixed("0")),
    kept(  41, T::Integer,     at(&R::StartExperience),                                    fixed("244")),
    kept(  42, T::Integer,     at(&R::Reserved42),                                         fixed("0")),
    kept(  43, T::Integer,     at(&R::Reserved43),                                         fixed("0")),
    kept(  44, T::Integer,     at(&R::StoredGroundKills),                                  fixed("0")),
    kept(  45, T::Integer,     at(&R::StoredShipKills),                                    fixed("0")),
    {      46, T::Integer,     at(&R::StoredMissionsFlown),    at(&S::GMissionsFlown),     fixed("0"),                          at(&R::StoredMissionsFlown)},
    kept(  47, T::Integer,     at(&R::StoredSuccessfulMissions),                           fixed("0")),
    kept(  48, T::Text,        at(&R::StoredCrashes),                                      fixed("0")),
    kept(  49, T::Integer,     at(&R::StoredBailOuts),                                     fixed("0")),
    kept(  50, T::Integer,     at(&R::StoredDeaths),                                       fixed("0")),
    kept(  51, T::Integer,     at(&R::Reserved51),                                         fixed("0")),
    {      52, T::Number,      none,                           none,                       fixed("1506"),                       at(&S::GPrestigePoints)},
    {      53, T::Number,      none,                           none,                       fixed("1506"),                       at(&S::GTotalPrestigePoints)},
    kept(  54, T::Number,      at(&R::RoundsFired),                                        fixed("0")),
    kept(  55, T::Number,      at(&R::RoundsHit),                                          fixed("0")),
    kept(  56, T::Number,      at(&R::BombsDropped),                                       fixed("0")),
    kept(  57, T::Number,      at(&R::BombsHit),                                           fixed("0")),
    kept(  58, T::Number,      at(&R::RocketsFired),                                       fixed("0")),
    kept(  59, T::Number,      at(&R::RocketsHit),                                         fixed("0")),
    {      60, T::Integer,     at(&R::PendingClaims),          at(&S::GPlayerClaimsText),  fixed("0"),                          at(&R::PendingClaims)},
    plain( 61,                                                                                fixed("0")),
    kept(  62, T::Integer,     at(&R::StoredCaptured),                                     fixed("0")),
    {      63, T::Roster,      none,                           none,                       by(NewRule::Roster),                 none},
    {      64, T::Roster,      none,                           none,                       by(NewRule::Roster),                 none},
    {      65, T::Roster,      none,                           none,                       by(NewRule::Roster),                 none},
    {      66, T::Roster,      none,                           none,                       by(NewRule::Roster),                 none},
    {      67, T::Roster,      none,                           none,                       by(NewRule::Roster),                 none},
    {      68, T::Roster,      none,                           none,                       by(NewRule::Roster),                 none},
    {      69, T::Roster,      none,                           none,                       by(NewRule::Roster),                 none},
    {      70, T::Roster,      none,                           none,                       by(NewRule::Roster),                 none},
    {      71, T::Roster,      none,                           none,                       by(NewRule::Roster),                 none},
    {      72, T::Roster,      none,                           none,                       by(NewRule::Roster),                 none},
    {      73, T::Roster,      none,                           none,                       by(NewRule::Roster),                 none},
    {      74, T::Roster,      none,                           none,                       by(NewRule::Roster),                 none},
    {      75, T::Roster,      none,                           none,                       by(NewRule::Roster),                 none},
    {      76, T::Roster,      none,                           none,                       by(NewRule::Roster),                 none},
    {      77, T::Roster,      none,                           none,                       by(NewRule::Roster),                 none},
    {      78, T::Roster,      none,                           none,                       by(NewRule::Roster),                 none},
    kept(  79, T::Integer,     at(&S::GWingmanIndex),                                      by(NewRule::WingmanDraw)),
    kept(  80, T::Integer,     at(&R::SecondRosterIndex),                                  by(NewRule::SecondDraw)),
    {      81, T::Integer,     at(&S::GSquadronPilotsNum),     none,                       from(at(&S::GSquadronPilotsNum)),    none},
    kept(  82, T::Number,      at(&S::GPromotionBaseline),                                 fixed("1506")),
    {      83, T::Text,        at(&S::GDossierUnitName),       none,                       from(at(&S::GSquadronUnitName)),     at(&S::GSquadronUnitName)},
    {      84, T::Text,        at(&S::GAssignedAircraft),      none,                       from(at(&S::GPlayerAircraft)),       at(&S::GPlayerAircraft)},
    kept(  85, T::Text,        at(&S::GPlayerSkinChoice),                                  fixed("Spare")),
    {      86, T::Text,        none,                           none,                       from(at(&S::GPlayerAircraftName)),   at(&S::GPlayerAircraftName)},
    kept(  87, T::RankLevel,   at(&S::GRankLevel),                                         from(at(&S::GRankLevel))),
    {      88, T::Text,        none,                           none,                       from(at(&S::GHomeField)),            at(&S::GHomeField)},
    {      89, T::Text,        none,                           none,                       from(at(&S::GSquadronRegion)),       at(&S::GSquadronRegion)},
    kept(  90, T::Integer,     at(&S::GTotalClaims),                                       fixed("0")),
}};

} // namespace qel
