#pragma once
// The Duty Room's handlers: its load with the roundel and the emblem, the
// filling of its table, "Pilot Dossier", "Back", the hidden captivity test
// behind the "Pilot" heading, and the hover colours of its two label
// buttons. The screen (QELDutyRoom) only shows; it forwards its events here.

#include "campaign/duty_room_table.h"
#include "campaign/office_labels.h"
#include "campaign/office_view.h"
#include "data/kill_history.h"
#include "shell/form_scaling.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace qel {

struct AppContext;
class CampaignNeighbours;

// The Duty Room is a full-size screen: an inner width above 1030 pixels
// takes the 0.8 correction; its 16:10 change is its own.
inline constexpr ScreenScaleRule DUTY_ROOM_SCALE_RULE{"QELDutyRoom", DESIGN_WIDTH, 1030, false, false};

enum class DutyRoomLabel { Back, BrowsePilotStats };

// What the Duty Room's logic asks of its screen. The Qt screen implements
// it; tests record it.
class DutyRoomView {
public:
    virtual ~DutyRoomView() = default;

    // The screen's width in pixels before any scaling.
    virtual double innerWidthPx() const = 0;
    // Scales every control and the screen; with `narrow1610` the roundel and
    // the emblem then keep NARROW_1610 of their width.
    virtual void applyScale(const ScaleFactors& factors, bool narrow1610) = 0;
    // Each loads a picture; false when it is no picture (the image keeps
    // what it showed).
    virtual bool showNationRoundel(const std::filesystem::path& picture) = 0;
    virtual bool showSquadronEmblem(const std::filesystem::path& picture) = 0;
    virtual void showTable(const DutyRoomTable& table) = 0;
    virtual void setPointer(OfficePointer pointer) = 0;
    virtual void setLabelColour(DutyRoomLabel label, BgrColour colour) = 0;
    // The office's "Duty Room" button, disabled while the Duty Room is open.
    virtual void enableOfficeDutyRoom() = 0;
    // Unloads the Duty Room once the current handler has returned.
    virtual void unloadDutyRoom() = 0;
};

// The victories of an ace up to the campaign date from his kill history,
// or NO_KILL_HISTORY when he has none that can be read. The records pass
// through GRecordLines and the lines-per-record line into GReadLine.
int CountAceKills(AppContext& ctx, const std::optional<SharedSurnameAces>& pair, std::string_view firstName,
                  std::string_view lastName);

class DutyRoom {
public:
    DutyRoom(AppContext& context, DutyRoomView& view, CampaignNeighbours& neighbours)
        : m_context(context), m_view(view), m_neighbours(neighbours) {}

    // Scales the screen, then shows the roundel and the emblem.
    void Form_Load();
    // Lets pending events run, then fills the table.
    void Form_Preload();

    void BrowsePilotStats_Click();
    // The "Pilot" heading: the captivity test of the last flight, whose
    // result the Duty Room does not show.
    void Label7_Click();
    void Back_Click();
    // A mouse move over a label button, or (empty) over the screen, a column
    // or the artwork of the hover rule.
    void mouseOver(std::optional<DutyRoomLabel> label);

    // A missing roundel warns and leaves the image as it was.
    void ShowNationRoundel();
    // The unit's emblem, the squadron's, then the nation's blank one; none
    // warns and leaves the image as it was.
    void DisplaySquadEmblem();
    void FillDutyRoom();

private:
    AppContext& m_context;
    DutyRoomView& m_view;
    CampaignNeighbours& m_neighbours;
};

} // namespace qel
