#pragma once
// The airfields of the front as CFS3 shows them: facility files copied before
// every flight from the add-on's templates of the war period, the terrain
// detail and the time of day, with the windsock turned to the day's wind, a
// grass runway that would take off downwind reversed, and the two parked
// aircraft placeholders turned into real aircraft.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;
struct SharedState;
class Random;

enum class FacilitySide { Allied, Axis };

// "_ggeneric" anywhere in the name, any case, marks a German field.
FacilitySide facilitySide(std::string_view fileName);

// The spawnable-aircraft list the parked aircraft of a side's field come
// from, by the player's nation.
std::string_view spawnableListFor(FacilitySide side, std::string_view playerNation);

// The template folder of the flight, as a path text below GScenerySourceDir:
// "\Facilities\1914+Low\Night" and the like.
std::string airfieldSourceFolder(const SharedState& s);

// The runway heading minus the wind, as an angle of -180 (exclusive) to 180
// degrees; a runway more than 90 degrees off the wind is reversed.
int windAngle(int heading, int wind);

// A facility template the edit cannot use; what is wrong, for the log.
class FacilityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one facility file's lines are edited with.
struct FacilityEdit {
    int wind = 0;                          // degrees, GWindDirection
    bool ownSide = false;                  // the field belongs to the player's side
    std::string ownCraft;                  // GSquadronCraftVariant
    const std::vector<std::string>* list;  // the side's spawnable aircraft, names 1..n
    Random* random;                        // draws the other side's parked aircraft
};

// The edited file: every line through the one holding "</Facility>", each
// edited in turn. Throws FacilityError for a file without that line, a
// windsock or runway line it cannot read.
std::vector<std::string> editFacilityLines(const std::vector<std::string>& lines, const FacilityEdit& edit);

// Copies the flight's facility set into CFS3's facilities folder. A failure
// stops the run with a message and a "!!" line and sets GDataFileError; files
// already written stay, the failing file's destination keeps its old content.
void Stage_Airfields(AppContext& ctx);

} // namespace qel
