/*
 * Builds the newspaper page from the NEWS_CONTROLS table and shows it. Each row becomes a picture,
 * a shape or a label, kept in m_controls under its control id, and later calls find the widget
 * there. Mouse moves go to m_page, which changes the page through setters such as setCaption and
 * setDoneColour. Form_Load scales the boxes and sets the font factor, after which the texts are
 * fitted again. Showing the page, or calling showPage on a visible one, runs Form_Activate.
 */
#include "QELNews.h"

#include "platform/win1252.h"
#include "platform/win_path.h"
#include "shell/PageWidgets.h"
#include "shell/Screenstretch.h"
#include "state/Screens.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace qel {

namespace {

// There are 1440 twips to an inch, which at 96 pixels to the inch makes 15 to the pixel.
constexpr int TWIPS_PER_PIXEL = 15;

// Each number is rounded by itself, so an edge can land a pixel off: left 100 and width 100 give 7
// + 7 = 14, while 200 twips alone give 13.
QRect twips(int left, int top, int width, int height) {
    auto px = [](int t) { return qRound(t / double(TWIPS_PER_PIXEL)); };
    return QRect(px(left), px(top), px(width), px(height));
}

// Red is the lowest byte: 0x00191E21 gives red 33, green 30 and blue 25.
QColor fromBgr(BgrColour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// Font substitutions hold for the whole application, so the check keeps a second page from adding
// them again.
void installNewsFontSubstitutes() {
    // A serif as narrow as the paper's own face, so that its texts fill
    // their boxes as the design has them.
    if (!QFont::substitutes(QStringLiteral("Souvenir Lt BT")).isEmpty()) return;
    QFont::insertSubstitutions(QStringLiteral("Souvenir Lt BT"),
                               {QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella"), QStringLiteral("serif")});
}

// A picture that stretches to its box, with the single border of the design.
class NewsPicture : public PictureBox {
public:
    NewsPicture(QWidget* parent, bool bordered) : PictureBox(parent), m_bordered(bordered) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        // The picture is painted first, or it would cover the border.
        PictureBox::paintEvent(event);
        if (!m_bordered) return;
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws one pixel past the rectangle's width and height. A box 100 wide
        // therefore needs a rectangle of 99 to show its right-hand line.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    bool m_bordered;
};

// The shaded column behind the front page.
class NewsShape : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int w = NEWS_SHAPE_BORDER_WIDTH;
        p.fillRect(rect(), fromBgr(NEWS_SHAPE_FILL));
        p.setPen(QPen(fromBgr(NEWS_INK), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        // The pen straddles the line it draws, so the rectangle moves in by half the width to keep
        // the whole border inside the widget. The division by 2.0 keeps the half for an odd width:
        // 3 gives 1.5.
        p.drawRect(QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
    }
};

// The running texts of the paper are set close, as newsprint is, so that
// they fill their boxes as the design has them.
void setPaperText(QLabel& label, const QString& text, bool centred) {
    if (centred) {
        label.setTextFormat(Qt::PlainText);
        label.setText(text);
        return;
    }
    // Escaping comes before the line breaks are put in; the other way round, the break tags would
    // be escaped and printed as text. It also keeps a < or & in the news from being read as
    // markup.
    label.setTextFormat(Qt::RichText);
    label.setText(QStringLiteral("<div style=\"line-height:85%\">") +
                  text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) + QStringLiteral("</div>"));
}

} // namespace

// Reverses setPaperText: a label set as rich text returns its markup, so a document parses it back
// to plain text. Pictures and shapes give an empty string.
QString QELNews::captionOf(NewsControl which) const {
    auto* label = dynamic_cast<QLabel*>(control(which));
    if (!label) return {};
    if (label->textFormat() != Qt::RichText) return label->text();
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

// The substitutes must be in place before createLayout, which already fits the texts to their
// boxes. m_page gets this view before any control exists.
QELNews::QELNews(AppContext& context)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_context(context), m_page(context, *this) {
    setObjectName(QStringLiteral("QELNews"));
    installNewsFontSubstitutes();
    createLayout();
    resetHoverWhenLeft(*this, [this] { m_page.mouseMove(std::nullopt); });
}

void QELNews::createLayout() {
    resize(twips(0, 0, NEWS_PAGE_WIDTH_TWIPS, NEWS_PAGE_HEIGHT_TWIPS).size());
    setMouseTracking(true);
    setCursor(Qt::ForbiddenCursor);  // the design's no-drop pointer
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(24, 20, 14));
    setPalette(pal);
    setAutoFillBackground(true);

    // Widgets made later lie in front: build from the backmost layer on.
    std::vector<const NewsControlRow*> rows;
    for (const NewsControlRow& row : NEWS_CONTROLS) rows.push_back(&row);
    // The stable sort keeps rows of one layer in table order, so their stacking does not vary.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const NewsControlRow* a, const NewsControlRow* b) { return a->layer < b->layer; });
    for (const NewsControlRow* row : rows) {
        QWidget* w = createControl(*row);
        w->setObjectName(QString::fromLatin1(row->name.data(), int(row->name.size())));
        w->setGeometry(twips(row->left, row->top, row->width, row->height));
        w->setMouseTracking(true);
        w->installEventFilter(this);
        m_controls[row->control] = w;
    }
    // Fitting waits until every control is in m_controls with its geometry set, because fitText
    // looks the label up and needs its box.
    for (const NewsControlRow& row : NEWS_CONTROLS) fitText(row.control);
    Exits()->setCursor(Qt::ArrowCursor);
    connect(Exits(), &LabelButton::clicked, this, [this] { Exits_Click(); });
}

// Pictures and shapes return from the switch; a label leaves it and is set up below. The new
// widget belongs to this page as its parent.
QWidget* QELNews::createControl(const NewsControlRow& row) {
    switch (row.kind) {
    case NewsControlKind::Shape: return new NewsShape(this);
    case NewsControlKind::Picture: return new NewsPicture(this, row.bordered);
    case NewsControlKind::Label: break;
    }
    auto* label = new LabelButton(this);
    setPaperText(*label, pageText(row.text), row.centred);
    label->setGeometry(twips(row.left, row.top, row.width, row.height));
    label->setTextColour(fromBgr(row.colour));
    label->setWordWrap(true);
    label->setAlignment(row.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

void QELNews::Form_Load() {
    const SharedState& s = m_context.state;
    // The factor has to be stored before the texts are fitted, since fitText multiplies by it.
    // Scaling has changed the boxes, so the fit made in createLayout no longer holds.
    m_fontFactor = newsFontFactor(scaleScreenAtLoad(*this, m_context.state, NEWS_SCALE_RULE));
    for (const NewsControlRow& row : NEWS_CONTROLS) fitText(row.control);
    if (s.GAspect1610) {
        // Only the width shrinks, and it starts from the scaled width, so this must follow the
        // scaling and run once for each scaling.
        for (NewsControl c : {NewsControl::Image3, NewsControl::Image4, NewsControl::Image5, NewsControl::Picture1,
                              NewsControl::Picture2}) {
            QWidget* w = control(c);
            w->resize(qRound(w->width() * NARROW_1610), w->height());
        }
    }
    loadFixedPictures();
    centreOnScreen(*this);
}

void QELNews::loadFixedPictures() {
    for (const NewsControlRow& row : NEWS_CONTROLS) {
        if (row.fixedPicture.empty()) continue;
        // A fixed picture that is not there leaves the box empty; the page still reads.
        loadPicture(row.control, WinPath::native(m_context.state.GCampaignDataDir + std::string(row.fixedPicture)));
    }
}

// The cast is unchecked, so the Exits row in the table must be of the Label kind; a missing row
// makes at() throw.
LabelButton* QELNews::Exits() const { return static_cast<LabelButton*>(m_controls.at(NewsControl::Exits)); }

void QELNews::setControlVisible(NewsControl which, bool visible) { control(which)->setVisible(visible); }

// The file is read into a local pixmap, so a failed load leaves the picture already in the box. A
// control that is not a picture box also gives false.
bool QELNews::loadPicture(NewsControl which, const std::filesystem::path& file) {
    auto* box = dynamic_cast<PictureBox*>(control(which));
    if (!box) return false;
    QPixmap pixmap;
    if (!pixmap.load(QString::fromStdString(file.string()))) return false;
    box->setPixmap(pixmap);
    return true;
}

void QELNews::setCaption(NewsControl which, std::string_view text) {
    auto* label = dynamic_cast<QLabel*>(control(which));
    if (!label) return;
    setPaperText(*label, pageText(text), newsControlRow(which).centred);
    // The new text may be longer or shorter than the old, so the font is worked out again.
    fitText(which);
}

// A text too tall for its box would lose its last line and run its
// descenders into the text below; a fitted one steps down instead.
void QELNews::fitText(NewsControl which) {
    auto* label = dynamic_cast<QLabel*>(control(which));
    if (!label) return;
    const NewsControlRow& row = newsControlRow(which);
    // The size starts from the table each time, not from the label's present font, so a shorter
    // text regains its full size. A row of 10 points at a factor of 1.5 asks for 15.
    QFont font = familyFont(std::string(row.font).c_str(), row.points * m_fontFactor, row.bold, row.italic);
    if (row.fitted)
        fitFontToBox(*label, font);
    else
        label->setFont(font);
}

void QELNews::setDoneColour(BgrColour colour) { Exits()->setTextColour(fromBgr(colour)); }

// No member may be used after the unload, as the page may be gone by then.
void QELNews::unloadPage() {
    if (m_context.screens)
        m_context.screens->unload<QELNews>();
    else
        hide();
}

void QELNews::showPage() {
    // Making a page visible activates it: one that is up already is brought
    // forward and activated again, with the music and the day's pictures.
    if (isVisible()) {
        raise();
        activateWindow();
        // A window already visible gets no new show event, so the activation is called here; a
        // hidden page gets it from showEvent instead.
        Form_Activate();
        return;
    }
    show();
}

void QELNews::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    raise();
    activateWindow();
    // Spontaneous show events come from the window system, as when a minimised window is restored,
    // and do not run the activation again.
    if (!event->spontaneous()) Form_Activate();
}

// The filter sits on every control in m_controls, so a move over one is reported under its id and
// stops there. If it went on to the page, mouseMoveEvent would clear the hover at once.
bool QELNews::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        for (const auto& [which, w] : m_controls) {
            if (w != watched) continue;
            m_page.mouseMove(which);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Moves over controls end in the filter, so this one is over bare page and no control is hovered.
void QELNews::mouseMoveEvent(QMouseEvent* event) {
    m_page.mouseMove(std::nullopt);
    QWidget::mouseMoveEvent(event);
}

} // namespace qel
