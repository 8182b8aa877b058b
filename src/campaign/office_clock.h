#pragma once
// The campaign office's calendar and clock: the date texts, and the tick
// that lets campaign time run at wall-clock speed while the office is
// loaded (one campaign minute per wall-clock minute, taken on second 0).

namespace qel {

struct AppContext;
struct ClockFace;
class CampaignNeighbours;
class OfficeView;

class OfficeClock {
public:
    OfficeClock(AppContext& context, OfficeView& view, CampaignNeighbours& neighbours, const ClockFace& face)
        : m_context(context), m_view(view), m_neighbours(neighbours), m_face(face) {}

    // Clears GDataFileError, recomputes GSeason, GDateText,
    // GMissionDateText and GClockText and shows them.
    void Season_And_Date();

    // Once a second. Stands still while GDataFileError is set. Rolls the
    // minute, hour, day and month (staging the period once on a new month);
    // a day roll sets GDayChanged and rebuilds GDateText and GClockText but
    // leaves GSeason and GMissionDateText for Season_And_Date or the time
    // advance. A day or night picture that cannot be loaded sets
    // GDataFileError after its message, which stops the clock.
    void tmrSec2_Timer();

private:
    void tick();

    AppContext& m_context;
    OfficeView& m_view;
    CampaignNeighbours& m_neighbours;
    const ClockFace& m_face;
};

} // namespace qel
