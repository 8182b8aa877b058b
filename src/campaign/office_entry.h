#pragma once
// The campaign office's entry, run by every caller that brings the player
// into the office: the buttons for the state of the campaign, on the first
// entry after the main menu's "Campaign" a campaign film and the "CURRENT
// STATUS" page, then the day's news.

#include <string>

namespace qel {

struct AppContext;
struct SharedState;
class CampaignOffice;
class OfficeNews;
class OfficeView;
class VideoPlayer;

// The controls of the office that only the entry works, beside OfficeView's.
class OfficeEntryView {
public:
    virtual ~OfficeEntryView() = default;
    virtual void setDeadMsgVisible(bool visible) = 0;
    // The black curtain over the whole office while the entry works.
    virtual void setCurtainVisible(bool visible) = 0;
    virtual void setOfficeVisible(bool visible) = 0;
    // The film player over the black backdrop.
    virtual VideoPlayer& player() = 0;
    virtual void setPlayerVisible(bool visible) = 0;
    // Disables the player, hides it and closes its film.
    virtual void putPlayerAway() = 0;
};

// How an entry ended.
enum class EntryEnd {
    OfficeShown,    // the office is up for the player
    NoPilot,        // no active pilot: the office was not shown
    LeftCampaign,   // the campaign cannot go on: "Main Menu" took the player back
    DataError,      // the news check failed: the main menu is shown, the office hidden
};

// The first text of the status page (without its heading), from the pilot,
// the war in his sector and his squadron.
std::string statusPageText(const SharedState& s);
// The ambience the status page plays while it is built, always; nothing
// ("") for a squadron resting in England with a British pilot.
std::string statusPageAmbience(const SharedState& s);

class OfficeEntry {
public:
    OfficeEntry(AppContext& context, OfficeView& view, OfficeEntryView& entryView, CampaignOffice& office,
                OfficeNews& news)
        : m_context(context), m_view(view), m_entryView(entryView), m_office(office), m_news(news) {}

    EntryEnd Form_Preload();

private:
    void playCampaignVideo();
    void showStatusPage();

    AppContext& m_context;
    OfficeView& m_view;
    OfficeEntryView& m_entryView;
    CampaignOffice& m_office;
    OfficeNews& m_news;
};

} // namespace qel
