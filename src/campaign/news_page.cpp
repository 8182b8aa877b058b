/*
 * Fills the newspaper page and answers its events. DisplayData sets the texts and either hides the
 * decorations or draws random ones for a day without a dated item. Activating the page plays the
 * music and shows the news picture and the ace's picture, both through showDataPicture, which
 * hides a control that has nothing to show.
 */
#include "campaign/news_page.h"

#include "campaign/news_headlines_table.h"

#include "platform/random.h"
#include "platform/win_path.h"
#include "shell/sounds.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

namespace qel {

// A draw of 0.5 with a spread of 4 gives 0.5 * 4 + 1 = 3, so picture 3; when the conversion yields
// no value, picture 1 is taken.
int newsDecorationNumber(float r, int spread) {
    const float x = r * static_cast<float>(spread) + 1.0f;
    return vb::toInt16(x).value_or(1);
}

void NewsPage::DisplayData(const std::string& HeadingText1, const std::string& MessageText1,
                           const std::string& HeadingText2, const std::string& MessageText2) {
    const SharedState& s = m_context.state;
    // The default heading is the only sign of a day without a dated item, so it must arrive here
    // unchanged, leading blank included.
    const bool dated = HeadingText1 != DEFAULT_NEWS_HEADING;
    for (const NewsDecorationRow& row : newsDecorations(s.GPlayerNation == "Germany")) {
        if (dated) {
            m_view.setControlVisible(row.control, false);
            continue;
        }
        // One draw is taken per decoration, and none on a dated day, so the heading affects how
        // far the random sequence moves on.
        const int n = newsDecorationNumber(m_context.random.Rnd(), row.spread);
        const std::string name = std::string(row.prefix) + std::to_string(n) + std::string(row.extension);
        m_view.loadPicture(row.control, WinPath::native(s.GCampaignDataDir + name));
        m_view.setControlVisible(row.control, true);
    }
    m_view.setCaption(NewsControl::Heading, HeadingText1);
    m_view.setCaption(NewsControl::Message, MessageText1);
    m_view.setCaption(NewsControl::Heading2, HeadingText2);
    m_view.setCaption(NewsControl::Message2, MessageText2);
    m_view.setCaption(NewsControl::Date, s.GDateText);
    m_view.setCaption(NewsControl::NewsPaperName, s.GNewspaperName);
    m_view.setCaption(NewsControl::NewsPaperTopLine, s.GNewsTopLine);
}

void NewsPage::Form_Activate() {
    std::string music = "NewsMusic.wav";
    Sounds(m_context).PlayNoLoopSoundX(music);
    ShowNewsPictures();
}

void NewsPage::ShowNewsPictures() {
    const SharedState& s = m_context.state;
    showDataPicture(NewsControl::Picture1, "News\\Pictures\\", s.GNewsPicture, s.GNewsPicture.empty());
    // For the ace's picture the name "xx.bmp" counts as no picture, just like an empty one.
    showDataPicture(NewsControl::Picture2, "Aces\\", s.GAceDeathPicture,
                    s.GAceDeathPicture.empty() || s.GAceDeathPicture == "xx.bmp");
}

void NewsPage::showDataPicture(NewsControl control, std::string_view folder, const std::string& name, bool none) {
    // The name comes from a data file: it may only name a file of its folder.
    if (none || !WinPath::isBareName(name)) {
        m_view.setControlVisible(control, false);
        return;
    }
    m_view.setControlVisible(control, true);
    m_view.loadPicture(control, WinPath::native(m_context.state.GCampaignDataDir + std::string(folder) + name));
}

void NewsPage::Exits_Click() {
    Sounds(m_context).click("button1.wav");
    m_view.unloadPage();
}

void NewsPage::mouseMove(std::optional<NewsControl> over) {
    // An empty value means the pointer is over the form itself. A hover kind other than the two
    // tested below leaves the colour as it is.
    const NewsHover hover = over ? newsControlRow(*over).hover : NEWS_FORM_HOVER;
    if (hover == NewsHover::Highlight) m_view.setDoneColour(NEWS_DONE_HOVER);
    if (hover == NewsHover::Normal) m_view.setDoneColour(NEWS_DONE_NORMAL);
}

} // namespace qel
