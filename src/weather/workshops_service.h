#pragma once
// The Workshops screen's services without its widgets: the options, the
// folders it keeps and the one-time set-up of the run, Initialize_Manager.
// It is built with the program and lives for the whole run.

#include "platform/ui.h"
#include "weather/historical_weather.h"
#include "weather/seasonal_front_model.h"
#include "weather/weather_writers.h"
#include "weather/workshops_options.h"

#include <functional>
#include <string>

namespace qel {

struct AppContext;

class WorkshopsService {
public:
    explicit WorkshopsService(AppContext& context)
        : options(context), weatherWriters(context), weather(context, weatherWriters),
          historicalWeather(context, weatherWriters), m_context(context) {}

    // Reads the settings, finds the folders, sets the option variables, reads
    // "QELINI.txt", recreates "QELLog.txt", rates and saves the settings. On a
    // fatal error it sets GStartupFailed, tells the player and calls `exitsClick`.
    void Initialize_Manager(const std::function<void()>& exitsClick);

    // The settings reading of the screen, remembered so that an unload saves
    // only settings that were read: saving the defaults of a run that never
    // read them would overwrite the player's settings.
    SettingsReading Get_Settings();
    // The screen's unload: saves the settings once, when they were read.
    void Form_Unload();

    WorkshopsOptions options;
    // The weather of a flight: the seasonal model or the historical record
    // decides it, one of the writers turns it into CFS3's weather.
    FlightWeatherWriters weatherWriters;
    SeasonalFrontModel weather;
    HistoricalWeather historicalWeather;

    std::string CFS3Path;             // the install root without its trailing "\"
    std::string ApplicationDataPath;  // CFS3's per-user folder of the add-on (GUserDataDir)
    std::string AssetsPath;           // CFS3Path + "\assets"
    std::string ScenerySourcePath;    // the source folder (GScenerySourceDir)
    std::string StartupSummary;       // one line per start-up step, for the log or a fatal message

private:
    void readStartupFile();
    // Sets the option variables from the selections; a refused Patch write fails the stage.
    void applySelections(StartupPass pass);
    void applyFirstLayer();
    void applySecondLayer();
    void openLog();
    // The fatal end of the set-up: the message, kept in the log and shown.
    void failStartup(const std::string& message, BoxIcon icon);

    AppContext& m_context;
    bool m_settingsRead = false;
};

} // namespace qel
