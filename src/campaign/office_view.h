#pragma once
// What the campaign office's logic asks of its screen. The Qt screen
// implements it; tests record it.

#include "campaign/office_labels.h"
#include "campaign/office_layout.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qel {

// While a handler works the pointer is the hourglass; afterwards it becomes
// the no-drop shape, not the default arrow, except where a handler sets the arrow.
enum class OfficePointer { Hourglass, NoDrop, Arrow };

class OfficeView {
public:
    virtual ~OfficeView() = default;

    // The screen's width in pixels before any scaling.
    virtual double innerWidthPx() const = 0;
    // Scales every control and the screen, then applies the 16:10 change
    // and places the clock hands' start point, as `layout` says.
    virtual void applyLayout(const OfficeLayout& layout) = 0;

    virtual void setPointer(OfficePointer pointer) = 0;
    virtual void setPicture1Visible(bool visible) = 0;
    virtual void setLabelVisible(OfficeLabel label, bool visible) = 0;
    // A disabled label ignores clicks.
    virtual void setLabelEnabled(OfficeLabel label, bool enabled) = 0;
    virtual void setLabelColour(OfficeLabel label, BgrColour colour) = 0;

    // The clock and calendar. Texts are the program's Windows-1252 bytes.
    virtual void showClockText(std::string_view text) = 0;     // CurrentTime
    virtual void showDateLine(std::string_view text) = 0;      // DispCurrentDate
    // The calendar leaf; an empty month name leaves the month box as it was.
    virtual void showCalendarLeaf(int day, std::string_view shortMonth, int year) = 0;
    // Loads the day or night picture; false when it cannot be loaded.
    virtual bool showDayNight(const std::filesystem::path& picture) = 0;
    virtual void drawHands(const ClockHands& hands) = 0;

    // Fills the Duty Room afresh (loading it on first use) and shows it.
    virtual void showDutyRoom() = 0;

    // Leaving the campaign.
    virtual void showMainMenu() = 0;
    virtual void unloadInformationPage() = 0;
    // Unloads the office itself once the current handler has returned.
    virtual void unloadOffice() = 0;
};

} // namespace qel
