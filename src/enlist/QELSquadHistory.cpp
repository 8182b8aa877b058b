/*
 * Builds the squadron history screen at its design size and passes calls between its widgets, the
 * SquadHistory logic in m_history and the map in MapRoom. The constructor creates and connects the
 * widgets; Form_Load then scales them, loads the map and starts the logic, which writes its
 * results back through the view setters. Clicks go the other way, from widget to handler to
 * m_history. m_boxFonts links the two phases: it holds the unreduced font of each box without a
 * scroll bar, and every later text is fitted from it. Hovering is kept apart, in the event filter,
 * mouseMoveEvent and highlight.
 */
#include "enlist/QELSquadHistory.h"

#include "maps/MapView.h"
#include "pilots/pilot_pictures.h"
#include "platform/ui.h"
#include "platform/win1252.h"
#include "shell/PageWidgets.h"
#include "shell/Screenstretch.h"
#include "state/Screens.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qel {

namespace {

constexpr ScreenScaleRule HISTORY_SCALE_RULE{"QELSquadHistory", DESIGN_WIDTH, 1030, false, false};

// The data boxes: light text on the dark brown of the enlistment screens.
const QColor BOX_BACKGROUND{33, 30, 25};
const QColor BOX_TEXT{244, 239, 225};

// Each arg call fills the lowest-numbered marker still left, so the order of the calls matters:
// background first, then text. BOX_TEXT gives rgb(33, 30, 25) for the background and rgb(244, 239,
// 225) for the text.
QString boxStyle(const QColor& text) {
    return QStringLiteral("QPlainTextEdit { background: rgb(%1, %2, %3); color: rgb(%4, %5, %6); "
                          "border: 1px solid rgb(120, 96, 56); }")
        .arg(BOX_BACKGROUND.red())
        .arg(BOX_BACKGROUND.green())
        .arg(BOX_BACKGROUND.blue())
        .arg(text.red())
        .arg(text.green())
        .arg(text.blue());
}

QFont historyFont(double points, bool bold, bool italic = false) { return pageFont(points, bold, italic); }

// A combo box as the readers fill it.
class ComboSink : public ListSink {
public:
    // Keeps only a reference, so the box must outlive the sink. It does here: the sinks are
    // members of the screen and go before QWidget's destructor deletes the child boxes.
    explicit ComboSink(QComboBox& box) : m_box(box) {}
    // On an editable box this writes the edit line even when no item matches, and it does not emit
    // activated.
    void setText(std::string_view text) override { m_box.setCurrentText(fromWin1252(text)); }
    // The edit line of an editable box can hold text that belongs to no item, so it is emptied as
    // well as the list.
    void clear() override {
        m_box.clear();
        m_box.setCurrentText(QString());
    }
    void addItem(std::string_view item) override { m_box.addItem(fromWin1252(item)); }

private:
    QComboBox& m_box;
};

// The two background pictures of the design, drawn: a panel of dark walnut
// behind the record and a darker bar along the bottom.
void woodPanel(QPainter& p, QSize size, QColor light, QColor dark) {
    QLinearGradient grain(0, 0, size.width(), size.height());
    grain.setColorAt(0, light);
    grain.setColorAt(1, dark);
    p.fillRect(QRect(QPoint(0, 0), size), grain);
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    // One faint line every 7 pixels, tilted by the remainder of y by 3. At y = 3 the right end is
    // at 2, at y = 10 it stays at 10, at y = 17 it drops to 18; then the pattern repeats.
    for (int y = 3; y < size.height(); y += 7) p.drawLine(0, y, size.width(), y + (y % 3) - 1);
    p.setPen(QPen(PROMPT_GOLD, 2));
    // The inset keeps the 2-pixel pen inside the panel. For a width of 328 the frame runs from x =
    // 1 to x = 326.
    p.drawRect(QRect(1, 1, size.width() - 3, size.height() - 3));
}

} // namespace

// m_history receives this screen as its view before any widget exists, so nothing may call the
// view setters until createLayout has run. connectSignals follows it because it connects the
// widgets created there. No data is read here; that waits for Form_Load.
QELSquadHistory::QELSquadHistory(AppContext& context)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), m_context(context),
      m_history(context, *this) {
    setObjectName(QStringLiteral("QELSquadHistory"));
    setWindowTitle(QStringLiteral("Squad Details"));
    createLayout();
    connectSignals();
    resetHoverWhenLeft(*this, [this] { highlight(nullptr); });
}

QELSquadHistory::~QELSquadHistory() = default;

void QELSquadHistory::createLayout() {
    resize(DESIGN_WIDTH, DESIGN_HEIGHT);
    // Without tracking, Qt reports moves only while a mouse button is held, and hovering would do
    // nothing.
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    // The panels are created first because Qt stacks later siblings on top; made after the boxes,
    // they would cover them.
    Image2 = new PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(690, 6, 328, 664);
    Image2->setArt(QSize(328, 664), [](QPainter& p) { woodPanel(p, {328, 664}, {74, 52, 34}, {38, 27, 18}); });
    Image3 = new PictureBox(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(6, 674, 1012, 88);
    Image3->setArt(QSize(1012, 88), [](QPainter& p) { woodPanel(p, {1012, 88}, {52, 38, 26}, {26, 19, 13}); });

    MapRoom = new MapView(m_context, MapScreen::SquadHistory, this);
    MapRoom->setObjectName(QStringLiteral("MapRoom"));
    MapRoom->move(8, 8);

    // The order counts. eventFilter dereferences Aircraft for every event it sees, so the record
    // boxes must exist before createButtons installs the filter on the labels. createButtons also
    // searches MapRoom, and the loop below needs Label1 from createLists.
    createRecordBoxes();
    createLists();
    createButtons();

    // These children lie over most of the window and get the mouse moves themselves, so the screen
    // watches them to learn that the pointer has left a label.
    for (QWidget* w : std::initializer_list<QWidget*>{Image2, Image3, MapRoom->picture(), Label1}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void QELSquadHistory::createRecordBoxes() {
    const QString style = boxStyle(BOX_TEXT);
    auto box = [&](const char* name, const char* text, QRect place, const QFont& font, bool scrollBar = false) {
        auto* b = new QPlainTextEdit(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        b->setReadOnly(true);
        b->setFont(font);
        b->setStyleSheet(style);
        b->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        b->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        b->setTextInteractionFlags(Qt::NoTextInteraction);
        b->viewport()->setCursor(Qt::ArrowCursor);
        // Only boxes without a scroll bar are fitted to their text. AcesList scrolls, so it has no
        // entry here and must not be passed to setBoxText.
        if (!scrollBar) m_boxFonts[b] = font;
        return b;
    };
    const QFont body = historyFont(9.75, false);
    const QFont heading = historyFont(11.25, true, true);
    Squadron = box("Squadron", "Squadron", QRect(700, 16, 308, 52), historyFont(10.5, true));
    Text2 = box("Text2", "Current Period", QRect(700, 74, 308, 26), heading);
    CurrentDate = box("CurrentDate", "Date", QRect(700, 100, 308, 44), body);
    Season = box("Season", "Season", QRect(700, 144, 308, 26), body);
    Location = box("Location", "Location", QRect(700, 174, 308, 44), body);
    Aircraft = box("Aircraft", "Aircraft", QRect(700, 222, 308, 44), body);
    Aircraft->viewport()->setCursor(Qt::PointingHandCursor);
    // A text edit receives its mouse events on the viewport, so the filter that turns a click into
    // AircraftStats_Click sits there and not on the box.
    Aircraft->viewport()->installEventFilter(this);
    Description = box("Description", "Description", QRect(700, 272, 186, 104), body);
    AcesList = box("AcesList", "", QRect(700, 432, 308, 140), body, true);
    Text3 = box("Text3", "Aircraft Used", QRect(16, 680, 150, 24), heading);
    Timeline = box("Timeline", "", QRect(16, 704, 560, 52), body);

    SquadronEmblem = new PictureBox(this);
    SquadronEmblem->setObjectName(QStringLiteral("SquadronEmblem"));
    SquadronEmblem->setGeometry(895, 272, 113, 153);
    SquadronEmblem->setStretch(true);
    SquadronEmblem->setStyleSheet(QStringLiteral("border: 1px solid rgb(225, 199, 128);"));
}

void QELSquadHistory::createLists() {
    auto combo = [this](const char* name, QRect place, const char* tip) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(place);
        // Editable, so that a sink can show a text that is not among the items; NoInsert keeps
        // typed text from being added to the list.
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setFont(historyFont(9.75, false));
        c->setToolTip(QString::fromLatin1(tip));
        return c;
    };
    Label1 = new QLabel(QStringLiteral("Select Squad:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(700, 584, 100, 24);
    Label1->setFont(historyFont(9.75, true));
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, PROMPT_GOLD);
    Label1->setPalette(p);
    SquadronsList = combo("SquadronsList", QRect(800, 584, 208, 24), "Select Squadron");
    SearchList1 = combo("SearchList1", QRect(700, 614, 100, 24), "Select Refined Search Type");
    SearchList1->addItems({QStringLiteral("Aircraft"), QStringLiteral("Nothing")});
    // Adding items to an empty combo box makes the first one current, which would be "Aircraft";
    // the search starts on "Nothing", with the second list hidden.
    SearchList1->setCurrentText(QStringLiteral("Nothing"));
    SearchList2 = combo("SearchList2", QRect(808, 614, 200, 24), "Select Refined Search Type");
    SearchList2->hide();
    m_squadronsSink = std::make_unique<ComboSink>(*SquadronsList);
    m_searchSink = std::make_unique<ComboSink>(*SearchList2);
}

void QELSquadHistory::createButtons() {
    auto label = [this](const char* name, const char* caption, QRect place) {
        auto* l = new LabelButton(QString::fromLatin1(caption), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(place);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(historyFont(12, true, true));
        l->setTextColour(PROMPT_GOLD);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        return l;
    };
    AircraftStats = label("AircraftStats", "Aircraft Stats", QRect(700, 642, 150, 24));
    Previous = label("Previous", "Date Backwards", QRect(620, 712, 140, 28));
    Forward = label("Forward", "Date Forwards", QRect(764, 712, 140, 28));
    Back = label("Back", "Done", QRect(944, 712, 66, 28));
    Back->setToolTip(QStringLiteral("Back Main Enlist Screen"));
    auto arrow = [this](const char* name, const char* caption, QRect place) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        return b;
    };
    // The arrows sit at both ends of the two date labels.
    Prev = arrow("Prev", "<", QRect(588, 714, 28, 24));
    Fwd = arrow("Fwd", ">", QRect(906, 714, 28, 24));

    // Finds one of the map's own labels by its exact caption. A caption changed in the map gives
    // null here, and that label then silently drops out of the hover family.
    auto mapLabel = [this](const char* caption) {
        for (LabelButton* l : MapRoom->findChildren<LabelButton*>())
            if (l->text() == QLatin1String(caption)) return l;
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<LabelButton*>(nullptr);
    };
    m_hoverLabels = {mapLabel("Zoom In"), mapLabel("Zoom Out"), AircraftStats, mapLabel("Zoom Min"),
                     mapLabel("Zoom Max"), mapLabel("Centre"), Back, Previous, Forward};
    // The screen's own labels already have the filter from their creation. Installing it again
    // only moves it to the front, so each event still reaches eventFilter once.
    for (LabelButton* l : m_hoverLabels) {
        if (!l) continue;
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }
}

// Each arrow shares its handler with the date label beside it, so both step the period in the same
// way.
void QELSquadHistory::connectSignals() {
    connect(Fwd, &QPushButton::clicked, this, [this] { NextRecord_Click(); });
    connect(Forward, &LabelButton::clicked, this, [this] { NextRecord_Click(); });
    connect(Prev, &QPushButton::clicked, this, [this] { PrevRecord_Click(); });
    connect(Previous, &LabelButton::clicked, this, [this] { PrevRecord_Click(); });
    connect(AircraftStats, &LabelButton::clicked, this, [this] { AircraftStats_Click(); });
    connect(Back, &LabelButton::clicked, this, [this] { Back_Click(); });
    // Only a pick by the player: filling a list emits nothing here.
    connect(SquadronsList, &QComboBox::activated, this, [this] { SquadronsList_Click(); });
    connect(SearchList1, &QComboBox::activated, this, [this] { SearchList1_Click(); });
}

void QELSquadHistory::Form_Load() {
    SharedState& s = m_context.state;
    // Taken before the scaling, so the map gets the width the screen had on entry and not the one
    // scaling leaves.
    const int innerWidth = width();
    // Undoes any step down that setBoxText made for a long text, so the scaling does not start
    // from a reduced font.
    for (auto& [box, font] : m_boxFonts) box->setFont(font);
    scaleScreenAtLoad(*this, s, HISTORY_SCALE_RULE);
    // The binding is a reference, so the assignment stores the scaled font in m_boxFonts before
    // the fitting. Saving it afterwards would make a reduced size the starting point for all later
    // texts.
    for (auto& [box, font] : m_boxFonts) {
        font = box->font();
        fitFontToBox(*box, font);
    }
    // The view lays out its own picture and buttons at the display's scale.
    MapRoom->loadView(innerWidth);
    centreOnScreen(*this);
    // Comes last, so that what the logic writes through setBoxText is fitted from the scaled
    // fonts.
    m_history.Form_Load();
}

// Reached through the queued call in showEvent. The error flag is only read here, not cleared.
void QELSquadHistory::Form_Activate() {
    if (m_context.state.GDataFileError) Back_Click();
}

void QELSquadHistory::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Queued: the screen leaving inside its own show would be unloaded half shown.
    QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
}

// The qualifier is needed: the plain name would find this member, which takes no arguments.
void QELSquadHistory::Back_Click() { qel::Back_Click(m_context, *this); }

void QELSquadHistory::SquadronsList_Click() {
    // Converted back to Windows-1252, the form in which the name is compared with the shared state
    // and handed to the logic.
    const std::string picked = toWin1252(SquadronsList->currentText());
    // The list opened and left on the squadron shown picks nothing new: the
    // period the player stepped to stays, with its map.
    if (picked == m_context.state.GPlayerSquadron) return;
    m_history.SquadronsList_Click(picked);
}

void QELSquadHistory::SearchList1_Click() { m_history.SearchList1_Click(toWin1252(SearchList1->currentText())); }

void QELSquadHistory::CheckPan() { MapRoom->CheckPan(); }

// The callback tells the shared routine whether a file could be loaded. On false the emblem on
// screen stays as it was, since the pixmap is set only after a successful load.
void QELSquadHistory::DisplaySquadEmblem() {
    const SharedState& s = m_context.state;
    qel::DisplaySquadEmblem(m_context, {s.GSquadronEmblem, s.GPlayerSquadron, s.GPlayerNation},
                            [this](const std::filesystem::path& file) {
                                QPixmap picture;
                                if (!picture.load(QString::fromStdString(file.string()))) return false;
                                SquadronEmblem->setPixmap(picture);
                                return true;
                            });
}

// Written directly, without fitting: this box has a scroll bar, so long text stays reachable.
void QELSquadHistory::setAcesText(std::string_view text) { AcesList->setPlainText(pageText(text)); }
void QELSquadHistory::setTimeline(std::string_view text) { setBoxText(Timeline, text); }
void QELSquadHistory::setCurrentDate(std::string_view text) { setBoxText(CurrentDate, text); }
void QELSquadHistory::setSeason(std::string_view text) { setBoxText(Season, text); }
void QELSquadHistory::setSquadron(std::string_view text) { setBoxText(Squadron, text); }
void QELSquadHistory::setLocation(std::string_view text) { setBoxText(Location, text); }
void QELSquadHistory::setDescription(std::string_view text) { setBoxText(Description, text); }

// Setting a style sheet replaces the old one whole, so boxStyle rebuilds the background and border
// along with the new text colour.
void QELSquadHistory::setAircraft(std::string_view text, RgbColour colour) {
    Aircraft->setStyleSheet(boxStyle(QColor(colour.red, colour.green, colour.blue)));
    setBoxText(Aircraft, text);
}

// The boxes have no scroll bar, so a line that does not fit is lost: the
// text steps down to the largest size that shows it whole.
void QELSquadHistory::setBoxText(QPlainTextEdit* box, std::string_view text) {
    box->setPlainText(pageText(text));
    // Starts from the stored font, not the box's present one, so a short text after a long one
    // returns to full size. A box missing from m_boxFonts makes at() throw.
    fitFontToBox(*box, m_boxFonts.at(box));
}

ListSink& QELSquadHistory::squadronsList() { return *m_squadronsSink; }
ListSink& QELSquadHistory::searchList2() { return *m_searchSink; }
void QELSquadHistory::setSearchList2Visible(bool visible) { SearchList2->setVisible(visible); }
// Handles waiting events in the middle of the caller's step, so clicks and timers can re-enter
// this screen before it returns.
void QELSquadHistory::processEvents() { QCoreApplication::processEvents(); }

void QELSquadHistory::SelectPeriodMap() { MapRoom->SelectPeriodMap(); }
void QELSquadHistory::UpdateMapView() { MapRoom->UpdateMapView(); }
void QELSquadHistory::LoadMapPictures() { MapRoom->LoadMapPictures(); }
void QELSquadHistory::ReadHomeFieldData() { MapRoom->ReadHomeFieldData(); }
void QELSquadHistory::HomeFieldMapPosition() { MapRoom->HomeFieldMapPosition(); }
void QELSquadHistory::centreOnHomeField() { MapRoom->centreOnHomeField(); }
void QELSquadHistory::RefreshMapPicture() { MapRoom->RefreshMapPicture(); }
void QELSquadHistory::Centre_Click() { MapRoom->Centre_Click(); }

void QELSquadHistory::PlotHomeDrome() {
    if (auto failure = MapRoom->PlotHomeDrome()) {
        // Stopped before the message appears, so the drag timer cannot fire while it is up.
        MapRoom->dragTimer().stop();
        m_context.ui.messageBox(*failure, BoxButtons::Ok, BoxIcon::Critical);
    }
}

// Reads the season back from the box, so the text shown is also the value handed on; changing how
// it is displayed changes what the caller gets.
std::string QELSquadHistory::seasonText() const { return toWin1252(Season->toPlainText()); }

void QELSquadHistory::stopDrag() { MapRoom->dragTimer().stop(); }

// With a screen registry the screen is unloaded by its type, so callers should not count on it
// afterwards. Without one it is only hidden and keeps its contents.
void QELSquadHistory::unloadHistory() {
    if (m_context.screens)
        m_context.screens->unload<QELSquadHistory>();
    else
        hide();
}

// Lights one label and turns the others gold in the same pass, so no two stay lit. Null matches no
// label, because empty entries are skipped, and so resets them all.
void QELSquadHistory::highlight(const QObject* label) {
    for (LabelButton* l : m_hoverLabels)
        if (l) l->setTextColour(l == label ? HOVER_PALE : PROMPT_GOLD);
}

bool QELSquadHistory::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        for (LabelButton* l : m_hoverLabels) {
            if (l && l == watched) {
                highlight(l);
                // False lets the move go on to the label itself; the filter only observes.
                return false;
            }
        }
        if (watched == Image2 || watched == Image3 || watched == Label1 || watched == MapRoom->picture())
            highlight(nullptr);
    }
    // A release of any mouse button over the aircraft box acts like the Aircraft Stats label.
    if (watched == Aircraft->viewport() && event->type() == QEvent::MouseButtonRelease) AircraftStats_Click();
    return QWidget::eventFilter(watched, event);
}

void QELSquadHistory::mouseMoveEvent(QMouseEvent* event) {
    // A move that a child does not accept is passed up to here. Without the childAt test, a move
    // over a label could clear the highlight the filter has just set.
    if (!childAt(event->position().toPoint())) highlight(nullptr);
    QWidget::mouseMoveEvent(event);
}

} // namespace qel
