#pragma once
// The one record of shared variables. Each group lives in the header of the
// subsystem that writes it, so that work on one subsystem does not touch the
// others; together they are still one struct with flat, documented names.

#include "state/briefing_state.h"
#include "state/campaign_state.h"
#include "state/data_state.h"
#include "state/display_state.h"
#include "state/enemy_squadron_state.h"
#include "state/enlist_state.h"
#include "state/launch_state.h"
#include "state/maps_state.h"
#include "state/media_state.h"
#include "state/mission_setup_state.h"
#include "state/menu_state.h"
#include "state/options_state.h"
#include "state/pilot_state.h"
#include "state/quick_combat_state.h"
#include "state/quick_flight_state.h"
#include "state/screen_mode_state.h"
#include "state/shell_state.h"
#include "state/startup_state.h"
#include "state/workshops_state.h"
#include "state/squad_events_state.h"
#include "state/staging_state.h"
#include "state/squadron_state.h"
#include "state/staging_state.h"
#include "state/war_data_state.h"
#include "state/weather_state.h"
#include "state/mission_gen_state.h"

namespace qel {

struct SharedState : ShellState,
                     StartupState,
                     OptionsState,
                     DisplayState,
                     MediaState,
                     DataState,
                     PilotState,
                     CampaignState,
                     LaunchState,
                     ScreenModeState,
                     WorkshopsState,
                     SquadronState,
                     SquadEventRecord,
                     WarDataState,
                     MissionSetupState,
                     MenuState,
                     MapsState,
                     QuickFlightState,
                     QuickCombatState,
                     WeatherState,
                     StagingState,
                     EnlistState,
                     MissionGenState,
                     EnemySquadronState,
                     BriefingState {};

} // namespace qel
