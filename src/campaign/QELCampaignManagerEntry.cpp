// The campaign office's entry and newspaper controls: the film player, the
// curtain, and the newspaper screen it opens.

#include "QELCampaignManager.h"

#include "campaign/QELNews.h"
#include "platform/QtVideoPlayer.h"
#include "shell/PageWidgets.h"
#include "state/Screens.h"
#include "state/app_context.h"

namespace qel {

// The geometry is the design's at 15 twips to the pixel: 975 gives 65 and 13425 gives 895. The
// News label must already be in m_labels, because label() looks it up with at(), which throws on a
// missing key.
void QELCampaignManager::createEntryControls() {
    WindowsMediaPlayer1 = new QtVideoPlayer(this);
    WindowsMediaPlayer1->setObjectName(QStringLiteral("WindowsMediaPlayer1"));
    // 975, 765, 13425, 8340 twips of the design.
    WindowsMediaPlayer1->setGeometry(65, 51, 895, 556);
    WindowsMediaPlayer1->hide();
    connect(label(OfficeLabel::News), &LabelButton::clicked, this, [this] { News_Click(); });
}

void QELCampaignManager::setDeadMsgVisible(bool visible) { DeadMsg->setVisible(visible); }

void QELCampaignManager::setOfficeVisible(bool visible) {
    setVisible(visible);
    if (visible) raise();
}

VideoPlayer& QELCampaignManager::player() { return *WindowsMediaPlayer1; }

// Showing also raises the player, as siblings made after it or raised since would otherwise cover
// the film.
void QELCampaignManager::setPlayerVisible(bool visible) {
    WindowsMediaPlayer1->setEnabled(visible);
    WindowsMediaPlayer1->setVisible(visible);
    if (visible) WindowsMediaPlayer1->raise();
}

void QELCampaignManager::putPlayerAway() {
    WindowsMediaPlayer1->setEnabled(false);
    WindowsMediaPlayer1->hide();
    WindowsMediaPlayer1->close();
}

// The texts go in before the page is shown, so it never opens on the previous ones. Without a
// screens registry the call does nothing.
void QELCampaignManager::showNewsPage(const CampaignNews& news) {
    if (!m_context.screens) return;
    QELNews& page = m_context.screens->get<QELNews>();
    page.DisplayData(news.NewsHeading1, news.NewsMessage1, news.NewsHeading2, news.NewsMessage2);
    page.showPage();
}

// Unlike showNewsPage, this hands over no texts; it unloads the page and then shows whatever get
// returns.
void QELCampaignManager::reloadNewsPage() {
    if (!m_context.screens) return;
    m_context.screens->unload<QELNews>();
    m_context.screens->get<QELNews>().showPage();
}

} // namespace qel
