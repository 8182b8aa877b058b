#pragma once
// The Workshops screen's load and its arrangement as data: the factors its
// load passes to StretchForm, the sections and the framed option groups in
// design pixels (1024 x 768), and where each option button of a group sits.

#include "shell/form_scaling.h"
#include "state/workshops_state.h"

#include <array>
#include <span>
#include <string_view>

namespace qel {

// A full-size screen: a client width above 1030 whole pixels (the design
// measures 1280 at 120 dots per inch) takes the 0.8 correction.
inline constexpr ScreenScaleRule WORKSHOPS_SCALE_RULE{"QELSceneryManager", DESIGN_WIDTH, 1030, true, false};

// The load: fixes GScreenWidth, GScreenHeight and GAspectRatio from the
// display's size (a desktop wider than 1.8 counts as one 4:3 or 16:10
// screen), sets GStretchForm and clears GResizeArmed, and returns the
// factors for the screen's `innerWidthPx` before scaling.
ScaleFactors workshopsLoadFactors(DisplayState& display, int displayWidth, int displayHeight, double innerWidthPx);

struct DesignRect {
    int left, top, width, height;  // design pixels, in the parent's coordinates
};

// The three stretched pictures of the background, in the campaign data folder.
struct BackgroundPicture {
    std::string_view control;   // Image1 upper band, Image2 lower band, Image4 bottom strip
    std::string_view file;      // below the campaign data folder
    DesignRect rect;            // on the screen
};
extern const std::array<BackgroundPicture, 3> WORKSHOPS_PICTURES;

enum class WorkshopsSection {
    Weather, RuntimeSettings, Maintenance,                                      // upper band
    UserInterface, Statistics, Campaign, Flight, GraphicsDetails, Difficulty,  // lower band, columns 1 to 6
};

struct SectionRow {
    int row;
    WorkshopsSection section;
    std::string_view heading;   // bold italic serif label
    DesignRect headingRect;     // on the screen
};

extern const std::array<SectionRow, 9> WORKSHOPS_SECTIONS;

// The framed groups, each in its section, in the order the section lists them.
enum class WorkshopsFrame {
    WeatherMode, WeatherDynamics, AIWeatherGenerator,
    SoundLevels, AutoMixture, AutoRudder, Invincible, UnlimWeapons, UnlimFuel, SunGlare, GEffects,
    AircraftStress, ForceFeedback, PlayerFlightModel, PlayersGunsOnly,
    MenuMusic, IntroVideo, CampaignVideos, Aspect, AutoExit, MPAircraftConfig,
    PersistentWeatherStats, FlightEvaluationLog, PlayerStats, CraftDamage,
    CampaignDateAdvance, CampaignMissionFreq, RegionalAirActivity, AircraftSpawnControl,
    PlayerFormation, PlayerFlightAltitude, PlayerFlightPosition, PlayerFieldOfView, Wind, GunJams,
    AircraftSkins, GroundObjectDensity, InCloudFog, GraphicsAndDetails,
    Realism, AIGunRange, Outcomes, MainGuns, RearGuns, GroundGunAccuracy,
};

struct FrameRow {
    int row;                    // 1-based, in the order of WorkshopsFrame
    WorkshopsFrame frame;
    WorkshopsSection section;
    std::string_view name;      // the frame's control name
    std::string_view caption;   // as the screen shows it, blanks and all
    std::string_view toolTip;   // empty: none
    DesignRect rect;            // on the screen
    bool hidden;                // never shown
};

extern const std::array<FrameRow, 45> WORKSHOPS_FRAMES;
const FrameRow& frameRow(WorkshopsFrame frame);

// An option button in its frame.
struct OptionPlace {
    OptionControl control;
    WorkshopsFrame frame;
    std::string_view name;      // the button's control name
    std::string_view caption;
    std::string_view toolTip;   // empty: none
    DesignRect rect;            // in the frame
    bool hidden;                // never shown (and never enabled)
};

// The inner box without a caption of "MP Aircraft Config", round its second
// pair of buttons, in the frame.
inline constexpr DesignRect MP_BACKUP_BOX{4, 54, 159, 40};

// The option buttons the screen shows, frame by frame.
std::span<const OptionPlace> optionPlaces();

} // namespace qel
