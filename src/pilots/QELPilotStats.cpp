/*
 * Builds the pilot dossier window out of Qt widgets and passes what the user does on to the
 * PilotStats object `m_logic`, which is given this window as its view. The constructor creates the
 * widgets at their design size, registers the buttons in `m_labels` and connects their clicks;
 * Form_Load then scales the result to the screen. Clicks and mouse moves go to `m_logic`, and the
 * setters in the second half put texts, inks, pictures and visibility on the widgets. The map
 * `m_labels` ties this together: hover detection, click connections and the label setters look
 * their widgets up there, so it must be filled before any of them runs.
 */
#include "QELPilotStats.h"

#include "pilots/dossier_display.h"

#include "platform/ui.h"
#include "platform/win1252.h"
#include "shell/PageWidgets.h"
#include "shell/PanelArt.h"
#include "shell/QELMenuScreen.h"
#include "shell/QtPageUi.h"
#include "shell/Screenstretch.h"
#include "state/Screens.h"
#include "state/shared_state.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

namespace qel {

namespace {

// Places of the design are in twips, 15 to a pixel.
QRect twips(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

QColor colour(const Rgb& c) { return {c.r, c.g, c.b}; }

const QColor DARK_RED{137, 43, 22};
const QColor TEXT_GREY{52, 52, 52};
const QColor PARCHMENT{228, 222, 192};

// The photo frame: a rectangle drawn with a border of six twips.
class Frame : public QWidget {
public:
    // The frame is larger than the photo and lies over it, so mouse events have to pass through to
    // the widgets underneath.
    explicit Frame(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    void setColour(const QColor& c) {
        m_colour = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(m_colour, 6));
        // A line six pixels wide is centred on the rectangle it follows, three to each side. Drawn
        // on the widget's own edge, its outer half would be cut off, hence the inset of three.
        p.drawRect(rect().adjusted(3, 3, -3, -3));
    }

private:
    QColor m_colour{192, 0, 0};
};

// One row of the button table. `name` becomes the Qt object name, and `ink` is the enabled colour
// from which setButtonInk derives the disabled one.
struct ButtonDesign {
    PilotStatsLabel label;
    const char* name;
    const char* caption;
    QRect place;
    QColor ink;
};

// createButtons makes the labels in this order, so where places overlap the later row lies on top.
// ViewLog and ViewClaims cover nearly the same spot, as do Back and Main, so a pair shown together
// would overprint. Places round down to whole pixels: ViewLog's width of 2200 twips becomes 146. A
// label that connectSignals looks up by its enum value needs a row here.
const ButtonDesign BUTTONS[] = {
    {PilotStatsLabel::PrevLogPage, "PrevLogPage", "Prev", twips(9105, 9285, 1500, 480), TEXT_GREY},
    {PilotStatsLabel::NextLogPage, "NextLogPage", "Next", twips(12285, 9285, 1500, 480), TEXT_GREY},
    {PilotStatsLabel::ViewLog, "ViewLog", "View Log", twips(8580, 9975, 2200, 480), PROMPT_GOLD},
    {PilotStatsLabel::ViewClaims, "ViewClaims", "View Claims", twips(8670, 9975, 2200, 480), PROMPT_GOLD},
    {PilotStatsLabel::PrevPilot, "PrevPilot", "Prev", twips(735, 9975, 1000, 480), PROMPT_GOLD},
    {PilotStatsLabel::NextPilot, "NextPilot", "Next", twips(5610, 9975, 1000, 480), PROMPT_GOLD},
    {PilotStatsLabel::SelectPilot, "SelectPilot", "Select Pilot", twips(2715, 9870, 1695, 480), QColor(0, 64, 0)},
    {PilotStatsLabel::ClearLog, "ClearLog", "Clear Log", twips(6795, 9975, 1980, 480), PROMPT_GOLD},
    {PilotStatsLabel::Back, "Back", "Done", twips(375, 10425, 1695, 480), PROMPT_GOLD},
    {PilotStatsLabel::Main, "Main", "Main Menu", twips(465, 10425, 1815, 480), PROMPT_GOLD},
    {PilotStatsLabel::ChangeActivePilot, "ChangeActivePilot", "Make Active", twips(2190, 10425, 2775, 480), PROMPT_GOLD},
    {PilotStatsLabel::ActivePilot, "ActivePilot", "Find Active", twips(4770, 10425, 2445, 480), PROMPT_GOLD},
    {PilotStatsLabel::DeletePilot, "DeletePilot", "Retire", twips(7125, 10425, 2220, 480), PROMPT_GOLD},
    {PilotStatsLabel::Help, "Help", "Help", twips(9390, 10425, 1170, 480), PROMPT_GOLD},
    {PilotStatsLabel::NewPilot, "NewPilot", "Enlist New Pilot", twips(11235, 10155, 3330, 480), QColor(223, 196, 121)},
};

constexpr const char* BOOK_ANTIQUA = "Book Antiqua";
constexpr const char* PALATINO = "Palatino Linotype";

// The parent owns the label. `text` is the design's placeholder and stays visible until something
// sets another.
QLabel* textLabel(QWidget* parent, const char* name, const char* text, QRect place, QFont font) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    // Labels of the design draw their text from the top left.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, TEXT_GREY);
    label->setPalette(pal);
    return label;
}

// The three position boxes: framed like the design's text boxes, in the page font.
QLineEdit* positionBox(QWidget* parent, const char* name, const char* text, QRect place) {
    auto* box = new QLineEdit(QString::fromLatin1(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(familyFont(PALATINO, 12, true, false));
    box->setFrame(false);
    // Read-only alone would still let a click or the Tab key put the focus into the box; without
    // focus it behaves like a plain label.
    box->setFocusPolicy(Qt::NoFocus);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, PARCHMENT);
    pal.setColor(QPalette::Text, TEXT_GREY);
    box->setPalette(pal);
    return box;
}

// A label button in `ink`; disabled (Next at the last dossier), it fades
// towards what lies beneath: the dark strip under the gold buttons, the
// paper under the log's grey page buttons.
void setButtonInk(LabelButton* label, const QColor& ink) {
    label->setTextColour(ink);
    QPalette pal = label->palette();
    // The lightness decides the direction of the fade. The enlist gold (223, 196, 121) has
    // lightness 172, so its brightest channel drops from 223 to about 117; the page grey (52, 52,
    // 52) has lightness 52 and rises to about 135.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, ink.lightness() > 128 ? ink.darker(190) : ink.lighter(260));
    label->setPalette(pal);
}

// Labels draw with WindowText and the log's text box with Text, so setting both roles lets one
// helper serve either kind of widget.
void setInk(QWidget* w, const Rgb& ink) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour(ink));
    pal.setColor(QPalette::Text, colour(ink));
    w->setPalette(pal);
}

} // namespace

// `context.pilots` must be set, since it is dereferenced here. `m_logic` receives this window
// before a single widget exists, so its constructor must not call back into the view. The layout
// has to come before the signals, because connectSignals finds the buttons in `m_labels`.
QELPilotStats::QELPilotStats(AppContext& context)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      m_context(context),
      m_logic(context, *context.pilots, *this) {
    setObjectName(QStringLiteral("QELPilotStats"));
    setWindowTitle(QStringLiteral("Statistics"));
    createLayout();
    connectSignals();
    // An empty value tells the logic that no label is under the pointer. Without this, a label
    // could keep its hover colour after the pointer has left the window.
    resetHoverWhenLeft(*this, [this] { m_logic.mouseOver(std::nullopt); });
}

QELPilotStats::~QELPilotStats() = default;

// Creation order is stacking order, as Qt puts later siblings on top. The paper and the button
// strip therefore come first, and the photo comes before its frame and the hint text over it.
void QELPilotStats::createLayout() {
    resize(DESIGN_WIDTH, DESIGN_HEIGHT);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, DARK_RED);
    setPalette(pal);
    setAutoFillBackground(true);

    auto art = [this](const char* name, QRect place, PictureBox::Art draw) {
        auto* box = new PictureBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(place);
        box->setArt(place.size(), std::move(draw));
        return box;
    };
    const QRect paper = twips(60, 15, 15255, 9855);
    // The rule between the dossier and the log box, in the paper's own coordinates.
    const double divide = 8100 / 15.0 - paper.left();
    // The size and the rule's position are captured by value, because the drawing function is used
    // after this method has returned. The rule stands at 540 pixels in the window and the paper
    // starts at 4, so it is drawn at 536.
    Image1 = art("Image1", paper, [size = paper.size(), divide](QPainter& p) { art::dossierPaper(p, size, divide); });
    const QRect strip = twips(60, 9885, 15255, 1095);
    Image2 = art("Image2", strip, [size = strip.size()](QPainter& p) { art::buttonStrip(p, size); });
    // Without tracking, Qt reports mouse moves only while a button is held down. The two bands
    // cover most of the window, so they need tracking and the event filter too, or leaving a
    // button for the background would go unnoticed.
    setMouseTracking(true);
    for (PictureBox* band : {Image1, Image2}) {
        band->setMouseTracking(true);
        band->installEventFilter(this);
    }

    auto picture = [this](const char* name, QRect place) {
        auto* box = new PictureBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(place);
        return box;
    };
    PilotPhoto = picture("PilotPhoto", twips(1455, 480, 1335, 1575));
    auto* frame = new Frame(this);
    frame->setObjectName(QStringLiteral("SelectedPilot"));
    frame->setGeometry(twips(1410, 435, 1440, 1680));
    SelectedPilot = frame;
    // The hint lies inside the photo's area and is created after it, so while visible it covers
    // the picture and takes the clicks there.
    PilotID = new LabelButton(QStringLiteral("PilotBMP"), this);
    PilotID->setObjectName(QStringLiteral("PilotID"));
    PilotID->setGeometry(twips(1635, 540, 975, 1455));
    PilotID->setWordWrap(true);
    PilotID->setFont(familyFont(PALATINO, 9.75, true, false));
    PilotID->setCursor(Qt::PointingHandCursor);
    PilotID->setTextColour(QColor(0, 64, 0));
    SquadronEmblem = picture("SquadronEmblem", twips(3255, 270, 1635, 2070));
    NationRoundel = picture("NationRoundel", twips(5400, 555, 1695, 1695));

    const QFont heading = familyFont(BOOK_ANTIQUA, 12, true, false);
    const QFont line = familyFont(BOOK_ANTIQUA, 9, true, false);
    const QFont small = familyFont(BOOK_ANTIQUA, 8.25, true, false);
    CurrentStatus = textLabel(this, "CurrentStatus", "Active", twips(1155, 2175, 1935, 495), heading);
    // The status word stands centred under the photo frame, raised by the few
    // pixels the substitute font draws lower than the design's, so that it
    // clears the name line, which the design places inside its box.
    CurrentStatus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    CurrentStatus->move(CurrentStatus->x(), CurrentStatus->y() - 5);
    PilotName = textLabel(this, "PilotName", "Rank;First;Last", twips(855, 2355, 6690, 345), line);
    Nation = textLabel(this, "Nation", "Nation", twips(1050, 2580, 6255, 330), line);
    Squadron = textLabel(this, "Squadron", "Squadron", twips(1035, 2790, 6255, 375), line);
    Active = new LabelButton(QStringLiteral("Active Campaign"), this);
    Active->setObjectName(QStringLiteral("Active"));
    Active->setGeometry(twips(1125, 3000, 6255, 345));
    Active->setFont(line);
    Active->setCursor(Qt::PointingHandCursor);
    Active->setTextColour(QColor(192, 0, 0));
    PilotData = new LabelButton(QStringLiteral("Active Campaign"), this);
    PilotData->setObjectName(QStringLiteral("PilotData"));
    PilotData->setGeometry(twips(1290, 3240, 5880, 3270));
    PilotData->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PilotData->setFont(small);
    // The font before any fitting is kept as the reference. Each later fit starts from it, so a
    // long text that needed a small font does not leave the next pilot's text small as well.
    m_pilotDataFont = small;
    PilotData->setCursor(Qt::PointingHandCursor);
    PilotData->setTextColour(TEXT_GREY);
    for (int i = 0; i < 5; ++i) {
        // Five medals stand side by side, 975 twips or 65 pixels apart and 64 pixels wide, with
        // the captions directly below. The last one, `i` = 4, starts at 5640 twips, pixel 376. The
        // array index is the place that setMedalCaption takes.
        Medal1[static_cast<size_t>(i)] = picture("Medal1", twips(1740 + 975 * i, 6510, 960, 1605));
        Medal1Desc[static_cast<size_t>(i)] = textLabel(this, "Medal1Desc", "", twips(1740 + 975 * i, 8115, 960, 450),
                                                       familyFont("Bookman Old Style", 6.75, true, false));
        Medal1Desc[static_cast<size_t>(i)]->setText(QStringLiteral("Medal %1").arg(i + 1));
        Medal1Desc[static_cast<size_t>(i)]->setWordWrap(true);
        Medal1Desc[static_cast<size_t>(i)]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    Biography = textLabel(this, "Biography", "Bio", twips(1050, 8595, 6255, 840), small);
    Biography->setWordWrap(true);
    Biography->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PilotPage = textLabel(this, "PilotPage", "- page -", twips(3825, 9405, 615, 255), small);
    Index = positionBox(this, "Index", "Index", twips(1740, 10005, 855, 375));
    Outof = positionBox(this, "Outof", "Out Of", twips(2685, 10005, 1575, 375));
    Total = positionBox(this, "Total", "Total", twips(4350, 10005, 1215, 375));

    LogHeader = textLabel(this, "LogHeader", "Flight Log", twips(8520, 315, 5340, 495), heading);
    // Beneath the log box, which covers it; the screen never changes it.
    FlightLogold = textLabel(this, "FlightLogold", "Logs", twips(8805, 1575, 5205, 225),
                             familyFont("Arial Narrow", 8.25, true, false));
    LogHeader->setAlignment(Qt::AlignCenter);
    FlightLog = new QPlainTextEdit(QStringLiteral("Text1"), this);
    FlightLog->setObjectName(QStringLiteral("FlightLog"));
    FlightLog->setGeometry(twips(8370, 720, 5805, 8580));
    FlightLog->setReadOnly(true);
    FlightLog->setFrameStyle(QFrame::NoFrame);
    FlightLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FlightLog->setFont(familyFont(BOOK_ANTIQUA, 8.25, false, false));
    QPalette logPal = FlightLog->palette();
    logPal.setColor(QPalette::Base, PARCHMENT);
    FlightLog->setPalette(logPal);
    LogPage = textLabel(this, "LogPage", "- page -", twips(10860, 9390, 615, 255), small);
    // This must follow the creation of the three position boxes, whose pointers createButtons
    // copies into `m_labels`.
    createButtons();
}

void QELPilotStats::createButtons() {

    // The gold border around the enlist button is a widget of its own. WA_StyledBackground makes
    // Qt paint the style sheet's border on a plain QWidget, and the button, created later, lies
    // above it.
    auto* enlistBox = new QWidget(this);
    enlistBox->setObjectName(QStringLiteral("EnlistPilotBox"));
    enlistBox->setGeometry(twips(11145, 10065, 3540, 735));
    enlistBox->setStyleSheet(QStringLiteral("border: 2px solid rgb(223, 196, 121);"));
    enlistBox->setAttribute(Qt::WA_StyledBackground);
    enlistBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_labels[PilotStatsLabel::EnlistPilotBox] = enlistBox;
    for (const ButtonDesign& d : BUTTONS) {
        auto* label = new LabelButton(QString::fromLatin1(d.caption), this);
        label->setObjectName(QString::fromLatin1(d.name));
        label->setGeometry(d.place);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(familyFont(PALATINO, d.label == PilotStatsLabel::NewPilot ? 18 : 15.75, true, true));
        setButtonInk(label, d.ink);
        label->setCursor(Qt::PointingHandCursor);
        label->setMouseTracking(true);
        // The filter sends moves over the button to eventFilter, where they become hover changes;
        // tracking makes those moves arrive with no mouse button pressed.
        label->installEventFilter(this);
        m_labels[d.label] = label;
    }
    // The position boxes are registered so that they can be shown, hidden and enabled like the
    // buttons. They get no event filter and so cause no hover, and they are line edits, so they
    // must not be fetched through button().
    m_labels[PilotStatsLabel::Index] = Index;
    m_labels[PilotStatsLabel::Outof] = Outof;
    m_labels[PilotStatsLabel::Total] = Total;
}

void QELPilotStats::connectSignals() {
    // Each click calls the given PilotStats method on `m_logic`. Passing `this` as the context
    // ends the connection when the window is destroyed.
    auto on = [this](PilotStatsLabel label, void (PilotStats::*click)()) {
        connect(button(label), &LabelButton::clicked, this, [this, click] { (m_logic.*click)(); });
    };
    on(PilotStatsLabel::SelectPilot, &PilotStats::SelectPilot_Click);
    on(PilotStatsLabel::ChangeActivePilot, &PilotStats::ChangeActivePilot_Click);
    on(PilotStatsLabel::ActivePilot, &PilotStats::ActivePilot_Click);
    on(PilotStatsLabel::ClearLog, &PilotStats::ClearLog_Click);
    on(PilotStatsLabel::Back, &PilotStats::Back_Click);
    on(PilotStatsLabel::Main, &PilotStats::Main_Click);
    on(PilotStatsLabel::NewPilot, &PilotStats::NewPilot_Click);
    on(PilotStatsLabel::ViewLog, &PilotStats::ViewLog_Click);
    on(PilotStatsLabel::ViewClaims, &PilotStats::ViewClaims_Click);
    on(PilotStatsLabel::NextLogPage, &PilotStats::NextLogPage_Click);
    on(PilotStatsLabel::PrevLogPage, &PilotStats::PrevLogPage_Click);
    on(PilotStatsLabel::NextPilot, &PilotStats::NextPilot_Click);
    on(PilotStatsLabel::PrevPilot, &PilotStats::PrevPilot_Click);
    on(PilotStatsLabel::Help, &PilotStats::Help_Click);
    on(PilotStatsLabel::DeletePilot, &PilotStats::DeletePilot_Click);
    // These three clickable texts are not in `m_labels`, so they are connected directly and take
    // no part in the hover colours.
    connect(Active, &LabelButton::clicked, this, [this] { m_logic.Active_Click(); });
    connect(PilotData, &LabelButton::clicked, this, [this] { m_logic.PilotData_Click(); });
    connect(PilotID, &LabelButton::clicked, this, [this] { m_logic.PilotID_Click(); });
}

// The order matters. The unfitted font goes back on first, so that scaling does not start from one
// shrunk to fit a text; the scaled font then becomes the new reference, and the text is fitted to
// the scaled box.
void QELPilotStats::Form_Load() {
    PilotData->setFont(m_pilotDataFont);
    scaleScreenAtLoad(*this, m_context.state, scaleRuleFor("QELPilotStats"));
    m_pilotDataFont = PilotData->font();
    fitFontToBox(*PilotData, m_pilotDataFont);
    // On a 16:10 screen the pictures and the photo frame are narrowed while their height and left
    // edge stay. This has to follow the scaling, whose widths it corrects.
    if (m_context.state.GAspect1610) {
        for (QWidget* w : {static_cast<QWidget*>(NationRoundel), static_cast<QWidget*>(SquadronEmblem), SelectedPilot,
                           static_cast<QWidget*>(PilotPhoto)})
            w->resize(qRound(w->width() * NARROW_1610), w->height());
    }
    centreOnScreen(*this);
}

// Form_Activate runs each time the window becomes active, also when the user returns from another
// window, so it must bear being repeated. Qt's own handling comes first.
bool QELPilotStats::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) m_logic.Form_Activate();
    return handled;
}

bool QELPilotStats::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        for (const auto& [which, label] : m_labels) {
            if (label == watched) {
                m_logic.mouseOver(which);
                // Handled here, so the screen beneath does not reset it.
                return true;
            }
        }
        // Unlike a move over a button, this one is not consumed. If it travels on to
        // mouseMoveEvent, childAt finds the band there and the hover is not reset a second time.
        if (watched == Image1 || watched == Image2) m_logic.mouseOver(std::nullopt);
    }
    return QWidget::eventFilter(watched, event);
}

void QELPilotStats::mouseMoveEvent(QMouseEvent* event) {
    // Moves that a text label or a picture passed up here leave the colours as they are.
    if (!childAt(event->position().toPoint())) m_logic.mouseOver(std::nullopt);
    QWidget::mouseMoveEvent(event);
}

// The cast is unchecked: use this just for labels from the BUTTONS table, not for EnlistPilotBox,
// Index, Outof or Total, which are other widget types. A label that is not registered makes at()
// throw.
LabelButton* QELPilotStats::button(PilotStatsLabel label) const {
    return static_cast<LabelButton*>(m_labels.at(label));
}

PictureBox* QELPilotStats::pictureBox(DossierPicture picture) const {
    switch (picture) {
    case DossierPicture::Roundel: return NationRoundel;
    case DossierPicture::Emblem: return SquadronEmblem;
    case DossierPicture::Photo: return PilotPhoto;
    // Medals are found by their distance from Medal0: the value two after it gives `Medal1[2]`.
    // The five medal values must therefore be consecutive, and a new picture of another kind needs
    // its own case above.
    default: return Medal1[static_cast<size_t>(static_cast<int>(picture) - static_cast<int>(DossierPicture::Medal0))];
    }
}

void QELPilotStats::setDossierTexts(const DossierTexts& t) {
    Active->setText(pageText(t.active));
    Nation->setText(pageText(t.nation));
    Squadron->setText(pageText(t.squadron));
    PilotName->setText(pageText(t.pilotName));
    PilotData->setText(pageText(t.pilotData));
    // With the player's statistics the block is four lines longer than its
    // box holds at the design size.
    fitFontToBox(*PilotData, m_pilotDataFont);
    Biography->setText(pageText(t.biography));
}

void QELPilotStats::setDossierLook(const DossierLook& look) {
    CurrentStatus->setText(pageText(look.currentStatus));
    CurrentStatus->setVisible(look.currentStatusVisible);
    m_labels.at(PilotStatsLabel::ChangeActivePilot)->setVisible(look.changeActiveVisible);
    PilotPage->setText(pageText(look.pilotPage));
    Total->setText(pageText(look.total));
    for (QWidget* w : {static_cast<QWidget*>(PilotData), static_cast<QWidget*>(PilotName),
                       static_cast<QWidget*>(Nation), static_cast<QWidget*>(Squadron),
                       static_cast<QWidget*>(Biography)})
        setInk(w, look.textInk);
    // Active has an ink of its own and so is left out of the loop above. PilotData is a
    // LabelButton too and gets the text ink through that class's setter as well.
    Active->setTextColour(colour(look.activeInk));
    PilotData->setTextColour(colour(look.textInk));
    setInk(CurrentStatus, look.statusInk);
    setInk(LogHeader, look.logInk);
    setInk(FlightLog, look.logInk);
    // The header knows the frame as a plain widget because Frame is local to this file. The cast
    // holds as long as createLayout stores a Frame here.
    static_cast<Frame*>(SelectedPilot)->setColour(colour(look.frameInk));
}

void QELPilotStats::setIndexText(const std::string& text) { Index->setText(pageText(text)); }
// setDossierLook writes the same box, so whichever is called last decides what it shows.
void QELPilotStats::setTotalText(const std::string& text) { Total->setText(pageText(text)); }

bool QELPilotStats::loadPicture(DossierPicture picture, const std::filesystem::path& file) {
    QPixmap pixmap(QString::fromStdString(file.string()));
    // A missing or unreadable file leaves the previous picture in place, so on false the caller
    // has to clear or hide the box itself.
    if (pixmap.isNull()) return false;
    pictureBox(picture)->setPixmap(pixmap);
    return true;
}

// This empties the box but leaves it visible; setPictureVisible is separate.
void QELPilotStats::clearPicture(DossierPicture picture) { pictureBox(picture)->setPixmap(QPixmap()); }
void QELPilotStats::setPictureVisible(DossierPicture picture, bool visible) { pictureBox(picture)->setVisible(visible); }

// `place` counts from 0 to 4 and is not checked.
void QELPilotStats::setMedalCaption(int place, const std::string& caption) {
    Medal1Desc[static_cast<size_t>(place)]->setText(pageText(caption));
}

void QELPilotStats::setPhotoHint(const std::string& text) { PilotID->setText(pageText(text)); }
void QELPilotStats::setPhotoHintVisible(bool visible) { PilotID->setVisible(visible); }
void QELPilotStats::setLogTitle(const std::string& title) { LogHeader->setText(pageText(title)); }
void QELPilotStats::setLogText(const std::string& text) { FlightLog->setPlainText(pageText(text)); }
void QELPilotStats::setLogVisible(bool visible) { FlightLog->setVisible(visible); }
void QELPilotStats::setLogPageLabel(const std::string& label) { LogPage->setText(pageText(label)); }
// The enlist button and the border around it are separate entries, so hiding one leaves the other
// on the screen.
void QELPilotStats::setLabelVisible(PilotStatsLabel label, bool visible) { m_labels.at(label)->setVisible(visible); }
void QELPilotStats::setLabelEnabled(PilotStatsLabel label, bool enabled) { m_labels.at(label)->setEnabled(enabled); }

// Going through setButtonInk keeps the disabled shade in step with the new colour.
void QELPilotStats::setLabelColour(PilotStatsLabel label, const Rgb& c) { setButtonInk(button(label), colour(c)); }

// The pointer is set on the window, while buttons with a hand pointer of their own keep it, even
// during the hourglass.
void QELPilotStats::setPointer(PilotStatsPointer pointer) {
    // After a long piece of work the screens take the no-drop pointer, as every screen of the program does.
    setCursor(pointer == PilotStatsPointer::Hourglass ? Qt::WaitCursor : Qt::ForbiddenCursor);
}

// show() alone would not bring an already visible window to the front. Activating it also leads to
// Form_Activate through event().
void QELPilotStats::showScreen() {
    show();
    raise();
    activateWindow();
}

void QELPilotStats::hideScreen() { hide(); }

// Without a screen manager the window is merely hidden, and its widgets keep their contents.
void QELPilotStats::unloadScreen() {
    if (m_context.screens)
        m_context.screens->unload<QELPilotStats>();
    else
        hide();
}

// The `qel::` is needed, because inside the class the plain name would find this method instead of
// the free function.
void QELPilotStats::showInformationPage(const InformationPage& page) { qel::showInformationPage(m_context, page); }

// The menu is shown if it already exists and is not created here; this window stays open until it
// is hidden or unloaded separately.
void QELPilotStats::returnToMainMenu() {
    if (!m_context.screens) return;
    if (QELMenuScreen* menu = m_context.screens->find<QELMenuScreen>()) menu->show();
}

} // namespace qel
