#pragma once
// The airfields of one side in one region: side + "Airfields" + region + ".txt",
// side "Britain" for the whole Allied side or "Germany". One record a field:
//   1 name   2 key (matched exactly)   3/4 latitude/longitude of the field
//   5/6 second point   7/8 third point   ...   last "EOR"
// Positions are copied as the file writes them; the first record with the key wins.

#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;

struct AirfieldRecord {
    std::string name;
    std::string key;
    std::string lat, lon;    // the field itself: start of the flights, mark on the maps
    std::string lat2, lon2;  // second point, for routes and ground facilities
    std::string lat3, lon3;  // third point
};

// "BritainAirfieldsFlanders.txt"; the region "North" reads the Flanders file.
std::string airfieldsFileName(std::string_view side, std::string_view region);

// The player's home field (GHomeFieldKey, GPlayerSide, GSquadronRegion) into
// GHomeFieldLat .. GHomeFieldLon3, from the campaign data folder. A file that
// cannot be read, or a key it does not hold, sets GDataFileError: the squadron
// refresh must not go on with another squadron's field.
void ReadHomeFieldData(AppContext& ctx);

// The same look-up for the map screens, from the period's targets folder
// `targetsDir`: it reports what went wrong but sets no flag.
void ReadHomeFieldData(AppContext& ctx, std::string_view targetsDir);

// The friendly flight's field (GFlightFieldKey in GPlayerSide's file of
// GFlightRegion) into FlightFieldName .. FlightFieldLon3. FlightFieldMissing
// is true afterwards when the flight must be given up.
void ReadOtherFriendlyField(AppContext& ctx);

// The enemy flight's field (GEnemyFieldKey in GEnemyCountry's file of
// GEnemySquadronRegion) into EnemyFieldLat .. EnemyFieldLon3; EnemyFieldMissing
// as above.
void ReadEnemyField(AppContext& ctx);

} // namespace qel
