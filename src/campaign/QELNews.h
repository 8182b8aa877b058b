#pragma once
// The newspaper page: the paper of the pilot's nation with the date, a top
// line, the front-page article, an optional second article about an ace who
// died today, and pictures. Its handlers are logic (news_page.h); the screen
// builds its controls from the design table and shows what it is told.

#include "campaign/news_page.h"

#include <QWidget>

#include <map>

class QLabel;

namespace qel {

struct AppContext;
class LabelButton;

class QELNews : public QWidget, public NewsPageView {
    Q_OBJECT
public:
    explicit QELNews(AppContext& context);

    void Form_Load();
    void DisplayData(const std::string& HeadingText1, const std::string& MessageText1,
                     const std::string& HeadingText2, const std::string& MessageText2) {
        m_page.DisplayData(HeadingText1, MessageText1, HeadingText2, MessageText2);
    }
    void Form_Activate() { m_page.Form_Activate(); }
    void Exits_Click() { m_page.Exits_Click(); }
    // Makes the page visible, which activates it.
    void showPage();

    QWidget* control(NewsControl which) const { return m_controls.at(which); }
    LabelButton* Exits() const;
    // The text a label shows, without its layout.
    QString captionOf(NewsControl which) const;

    // NewsPageView
    void setControlVisible(NewsControl control, bool visible) override;
    bool loadPicture(NewsControl control, const std::filesystem::path& file) override;
    void setCaption(NewsControl control, std::string_view text) override;
    void setDoneColour(BgrColour colour) override;
    void unloadPage() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void createLayout();
    QWidget* createControl(const NewsControlRow& row);
    void loadFixedPictures();
    // Sets a text's font for the page's scale, smaller where the text would not fit its box.
    void fitText(NewsControl which);

    AppContext& m_context;
    NewsPage m_page;
    std::map<NewsControl, QWidget*> m_controls;
    // The texts' scale: 1 until the page is fitted to the display.
    float m_fontFactor = 1.0f;
};

} // namespace qel
