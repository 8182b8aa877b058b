/*
 * Builds the enlistment screen in Qt and acts as the view of AddPilotForm, which holds the page's
 * behaviour. Controls are created at design coordinates and registered under their AddPilotControl
 * key; clicks, edits and mouse moves go to the form, and the form changes the screen through the
 * same keys. Combo boxes are also wrapped in a ComboSink, so that text calls and list readers
 * treat them alike. The controls must exist before signals are connected or pictures loaded, and
 * applyLayout later scales the finished design to the display.
 */
#include "QELAddPilot.h"

#include "data/list_sink.h"
#include "platform/win1252.h"
#include "platform/win_path.h"
#include "shell/PageWidgets.h"
#include "shell/QELMenuScreen.h"
#include "shell/QELMissionDebrief.h"
#include "shell/Screenstretch.h"
#include "state/Screens.h"
#include "state/shared_state.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>

namespace qel {

namespace {

using C = AddPilotControl;

// Converts distances given in twips to pixels: 280 twips are about 18.7 pixels before scaling.
constexpr int TWIPS_PER_PIXEL = 15;
// The 16:10 display moves the two pictures this far right after narrowing them.
constexpr int NARROW_SHIFT_TWIPS = 280;

// The colour value holds red in its lowest byte, then green, then blue. 0x80C7E1 gives red 0xE1 =
// 225, green 0xC7 = 199 and blue 0x80 = 128.
QColor fromBgr(AddPilotColour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// RGB(33, 30, 25) behind RGB(244, 239, 225): every input and data box.
const QString BOX_STYLE = QStringLiteral(
    "QLineEdit, QPlainTextEdit, QComboBox { background: rgb(33, 30, 25); color: rgb(244, 239, 225); "
    "border: 1px solid rgb(96, 84, 60); }"
    "QComboBox:disabled { color: rgb(140, 130, 110); }"
    // The open list of a combo box in the same colours, or its light items vanish on the window's white.
    "QComboBox QAbstractItemView { background: rgb(33, 30, 25); color: rgb(244, 239, 225); "
    "selection-background-color: rgb(96, 84, 60); selection-color: rgb(236, 233, 208); }");

// The artwork of the three design pictures, from the campaign data folder.
struct DesignPicture {
    // Becomes the picture box's object name, by which loadDesignPictures finds the box again, so
    // it must be unique among the screen's children.
    const char* name;
    const char* file;
    QRect place;
};
// Three strips stacked without a gap: 150 + 540 + 78 rows make the full height of 768.
const DesignPicture DESIGN_PICTURES[] = {
    {"Image3", "ScratchPad\\EnlistTop.bmp", QRect(0, 0, 1024, 150)},
    {"Image4", "ScratchPad\\EnlistMiddle.bmp", QRect(0, 150, 1024, 540)},
    {"Image2", "ScratchPad\\EnlistBottom.bmp", QRect(0, 690, 1024, 78)},
};

} // namespace

// A combo box as the readers see it: items added one by one, and a shown
// text that need not be an item ("Select").
class QELAddPilot::ComboSink : public ListSink {
public:
    // The box belongs to its Qt parent; the sink only points to it and must not be used after the
    // box is gone.
    explicit ComboSink(QComboBox* box) : m_box(box) {}
    // The placeholder has to go as well, or a text set earlier would still be shown, and returned
    // by text(), over an empty list.
    void clear() override {
        m_box->clear();
        m_box->setPlaceholderText(QString());
    }
    void addItem(std::string_view item) override { m_box->addItem(fromWin1252(item)); }
    // Selects the item equal to the text; if there is none, the selection is dropped and the text
    // becomes the placeholder. With the items Corporal, Lieutenant and Major, "Major" selects
    // index 2, while "Rank" gives index -1 and is shown as it stands. An empty text deselects and
    // shows nothing.
    void setText(std::string_view text) override {
        const QString shown = fromWin1252(text);
        const int at = shown.isEmpty() ? -1 : m_box->findText(shown, Qt::MatchExactly);
        m_box->setPlaceholderText(at < 0 ? shown : QString());
        m_box->setCurrentIndex(at);
    }
    // Reads back whichever of the two setText used, so the form gets the shown text whether or not
    // it is an item.
    std::string text() const {
        return toWin1252(m_box->currentIndex() >= 0 ? m_box->currentText() : m_box->placeholderText());
    }

private:
    QComboBox* m_box;
};

// The form is handed this screen and *context.enlist, so the context's enlist pointer must be set
// before the screen is made.
QELAddPilot::QELAddPilot(AppContext& context)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      m_context(context),
      m_form(context, *this, *context.enlist) {
    setObjectName(QStringLiteral("QELAddPilot"));
    setWindowTitle(QStringLiteral("Add Pilot"));
    createLayout();
    // Connected only after the layout is built: the lookups need the registered controls, and the
    // start texts "First" and "Last" must not reach the form as if the player had typed them.
    connectSignals();
    resetHoverWhenLeft(*this, [this] { m_form.mouseOver(std::nullopt); });
    loadDesignPictures();
}

// Defined here because m_lists owns ComboSink objects, and that class is complete only in this
// file.
QELAddPilot::~QELAddPilot() = default;

// Registers a widget under its key, which is what makes it reachable for the form. Mouse tracking
// is switched on so that moves arrive without a pressed button, as hovering needs.
template <class W>
W* QELAddPilot::add(AddPilotControl which, W* widget, const char* name, QRect place) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    widget->setMouseTracking(true);
    m_controls[which] = widget;
    return widget;
}

// The order of creation is also the stacking order, since a later sibling lies on top of an
// earlier one. The background pictures come first, then the panel, the squadron's boxes, and over
// them the HideData curtain. A squadron box created after the curtain would show through it.
void QELAddPilot::createLayout() {
    resize(DESIGN_WIDTH, DESIGN_HEIGHT);
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setStyleSheet(BOX_STYLE);

    for (const DesignPicture& design : DESIGN_PICTURES) {
        auto* box = new PictureBox(this);
        box->setObjectName(QString::fromLatin1(design.name));
        box->setGeometry(design.place);
        box->setMouseTracking(true);
        box->installEventFilter(this);
        // Moving over the artwork counts as leaving the buttons; eventFilter looks the box up in
        // this list.
        m_plainAreas.push_back(box);
    }

    auto* middle = new QWidget(this);
    middle->setObjectName(QStringLiteral("Picture1"));
    middle->setGeometry(30, 160, 964, 176);
    middle->setStyleSheet(QStringLiteral("background: rgb(24, 21, 17); border: 1px solid rgb(96, 84, 60);"));
    middle->setAttribute(Qt::WA_StyledBackground);

    add(C::NationRoundel, new PictureBox(this), "NationRoundel", QRect(40, 20, 113, 113));

    auto label = [this](C which, const char* name, const char* text, QRect place, double points,
                        Qt::Alignment align = Qt::AlignLeft) {
        auto* l = add(which, new LabelButton(QString::fromLatin1(text), this), name, place);
        l->setFont(pageFont(points, true, false));
        l->setTextColour(PROMPT_GOLD);
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    label(C::CurrentNationHeading, "CurrentNationHeading", "Select Nation", QRect(170, 28, 300, 32), 14.25,
          Qt::AlignRight);
    label(C::CurrentSquadronHeading, "CurrentSquadronHeading", "", QRect(80, 70, 390, 32), 14.25, Qt::AlignRight);
    label(C::Pilot, "Pilot", "", QRect(640, 70, 90, 32), 14.25);
    label(C::DOE, "DOE", "", QRect(170, 112, 420, 30), 12);
    label(C::StartSeason, "StartSeason", "", QRect(600, 112, 160, 30), 12);
    for (auto [which, name, text] : {std::tuple{C::CurrentSquadron, "CurrentSquadron", "CurrentSquadron"},
                                     std::tuple{C::Year, "Year", "Year"}, std::tuple{C::Month, "Month", "Month"}}) {
        // Hidden, but registered like the others, so the form can still write and read their
        // texts.
        label(which, name, text, QRect(800, 112, 100, 30), 12)->hide();
    }

    auto combo = [this](C which, const char* name, const char* tip, const char* design, QRect place) {
        auto* box = add(which, new QComboBox(this), name, place);
        box->setToolTip(QString::fromLatin1(tip));
        box->setFont(pageFont(12, false, false));
        // From here on setText, text and list for this key go to the sink and no longer to the
        // widget.
        m_lists[which] = std::make_unique<ComboSink>(box);
        // The list is still empty, so the design text lands in the placeholder: ServiceList
        // answers "Fighter" before it has any item.
        m_lists[which]->setText(design);
        return box;
    };
    combo(C::NationsList, "NationsList", "Select Nation", "NationsList", QRect(480, 30, 150, 28));
    combo(C::ServiceList, "ServiceList", "Select Service Type", "Fighter", QRect(480, 72, 150, 28))->hide();

    createSquadronBoxes();
    // The curtain over the squadron's data until a squadron is chosen.
    auto* hide = add(C::HideData, new QWidget(this), "HideData", QRect(30, 160, 964, 176));
    hide->setStyleSheet(QStringLiteral("background: black;"));
    hide->setAttribute(Qt::WA_StyledBackground);
    createPilotBoxes();
    createButtons();

    label(C::SquadHistory, "SquadHistory", "Goto Map", QRect(0, 0, 10, 10), 8)->hide();
}

void QELAddPilot::createSquadronBoxes() {
    auto box = [this](C which, const char* name, const char* text, QRect place) {
        auto* b = add(which, new QLineEdit(QString::fromLatin1(text), this), name, place);
        b->setReadOnly(true);
        b->setAlignment(Qt::AlignCenter);
        b->setFont(pageFont(11, true, false));
        return b;
    };
    box(C::SquadronStatus, "SquadronStatus", "Squad Status", QRect(170, 172, 560, 28));
    box(C::SquadronDescription, "SquadronDescription", "Squadron Description", QRect(170, 204, 560, 28));
    box(C::RegionOfOps, "RegionOfOps", "Region of Ops", QRect(170, 236, 560, 28));
    box(C::AirfieldName, "AirfieldName", "Airfield Name", QRect(170, 268, 560, 28));
    auto* aircraft = box(C::AircraftName, "AircraftName", "Aircraft", QRect(170, 300, 560, 28));
    aircraft->setCursor(Qt::PointingHandCursor);
    // A line edit has no clicked signal, so the click on the aircraft's name is picked up in
    // eventFilter.
    aircraft->installEventFilter(this);

    auto* aces = add(C::SquadAces, new QPlainTextEdit(QStringLiteral("Aces in Squadron:"), this), "SquadAces",
                     QRect(745, 172, 235, 156));
    aces->setReadOnly(true);
    aces->setFont(pageFont(10, false, false));
    aces->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* emblem = add(C::SquadronEmblem, new PictureBox(this), "SquadronEmblem", QRect(45, 170, 113, 153));
    emblem->hide();
}

void QELAddPilot::createPilotBoxes() {
    // Captions are read-only line edits outside m_controls: they never change, and the form has no
    // key for them.
    auto caption = [this](const char* name, const char* text, int top) {
        auto* c = new QLineEdit(QString::fromLatin1(text), this);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(170, top, 170, 28);
        c->setReadOnly(true);
        c->setFrame(false);
        c->setFont(pageFont(12, true, false));
        c->setStyleSheet(QStringLiteral("background: transparent; border: none; color: rgb(225, 199, 128);"));
    };
    caption("Text5", "Player Rank:", 360);
    caption("Text2", "Player First Name:", 400);
    caption("Text3", "Player Surname:", 440);

    auto* rank = add(C::RankList, new QComboBox(this), "RankList", QRect(345, 360, 220, 28));
    rank->setToolTip(QStringLiteral("Select Rank"));
    rank->setFont(pageFont(12, false, false));
    rank->addItems({QStringLiteral("Corporal"), QStringLiteral("Lieutenant"), QStringLiteral("Major")});
    m_lists[C::RankList] = std::make_unique<ComboSink>(rank);
    // Follows addItems so that no rank is left preselected. "Rank" matches no item, and text()
    // returns it until the player picks one.
    m_lists[C::RankList]->setText("Rank");
    add(C::PlayerRank, new QLineEdit(this), "PlayerRank", QRect(345, 392, 220, 4))->hide();

    auto name = [this](C which, const char* objectName, const char* text, const char* tip, int top) {
        auto* box = add(which, new QLineEdit(QString::fromLatin1(text), this), objectName, QRect(345, top, 220, 28));
        box->setToolTip(QString::fromLatin1(tip));
        box->setFont(pageFont(12, false, false));
    };
    name(C::PlayerFirstName, "PlayerFirstName", "First", "First Name of your Pilot", 400);
    name(C::PlayerLastName, "PlayerLastName", "Last", "Surname of your Pilot", 440);

    auto* bio = add(C::Biography, new QPlainTextEdit(this), "Biography", QRect(590, 360, 390, 300));
    bio->setToolTip(QStringLiteral("Edit your Biography"));
    bio->setFont(pageFont(12, false, true));
    bio->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bio->viewport()->setMouseTracking(true);
    // A text area's mouse events go to its viewport, not to the frame that add() set up. Tracking,
    // filter and the entry in m_plainAreas must therefore all name the viewport.
    bio->viewport()->installEventFilter(this);
    m_plainAreas.push_back(bio->viewport());
}

void QELAddPilot::createButtons() {
    struct Place {
        AddPilotButton button;
        QRect place;
        bool shown;
    };
    const Place places[] = {
        {AddPilotButton::Exits, QRect(840, 712, 140, 36), true},
        {AddPilotButton::AddPilot, QRect(40, 712, 220, 36), false},
        {AddPilotButton::AircraftStats, QRect(300, 712, 200, 36), false},
        {AddPilotButton::RefineDates, QRect(540, 712, 260, 36), false},
        {AddPilotButton::SelectASquad, QRect(170, 112, 200, 30), false},
    };
    for (const Place& p : places) {
        // The enum value is the index, so ADD_PILOT_BUTTONS must keep the order of AddPilotButton.
        const AddPilotButtonRow& row = ADD_PILOT_BUTTONS[static_cast<size_t>(p.button)];
        // Caption and name are string views, so their lengths are passed along instead of relying
        // on a closing zero.
        auto* l = new LabelButton(QString::fromLatin1(row.caption.data(), int(row.caption.size())), this);
        l->setObjectName(QString::fromLatin1(row.name.data(), int(row.name.size())));
        l->setGeometry(p.place);
        l->setFont(pageFont(15.75, true, true));
        l->setTextColour(fromBgr(ADD_PILOT_LABEL_NORMAL));
        l->setAlignment(Qt::AlignCenter);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        l->setVisible(p.shown);
        m_controls[row.control] = l;
        // Ties the label to its button for the hover lookup in eventFilter and for the font
        // fitting in applyLayout.
        m_buttons[l] = row.button;
    }
}

// The casts are unchecked and rely on the widget types chosen in createLayout. A control changed
// to another type there has to be changed here too.
void QELAddPilot::connectSignals() {
    auto combo = [this](C which) { return static_cast<QComboBox*>(m_controls.at(which)); };
    // activated comes only from the player's choice, so a selection made through
    // ComboSink::setText does not run the click handlers.
    connect(combo(C::NationsList), &QComboBox::activated, this, [this] { m_form.NationsList_Click(); });
    connect(combo(C::ServiceList), &QComboBox::activated, this, [this] { m_form.ServiceList_Click(); });
    connect(combo(C::RankList), &QComboBox::activated, this, [this] { m_form.RankList_Click(); });
    auto edit = [this](C which) { return static_cast<QLineEdit*>(m_controls.at(which)); };
    // Unlike activated, textChanged also fires when the form itself sets a new text, so these
    // handlers can run in the middle of a setText call.
    connect(edit(C::PlayerFirstName), &QLineEdit::textChanged, this, [this] { m_form.PlayerFirstName_Change(); });
    connect(edit(C::PlayerLastName), &QLineEdit::textChanged, this, [this] { m_form.PlayerLastName_Change(); });

    auto on = [this](C which, void (AddPilotForm::*handler)()) {
        connect(static_cast<LabelButton*>(m_controls.at(which)), &LabelButton::clicked, this,
                [this, handler] { (m_form.*handler)(); });
    };
    on(C::SelectASquad, &AddPilotForm::SelectASquad_Click);
    on(C::RefineDates, &AddPilotForm::RefineDates_Click);
    on(C::AircraftStats, &AddPilotForm::AircraftStats_Click);
    on(C::Exits, &AddPilotForm::Exits_Click);
    on(C::SquadHistory, &AddPilotForm::SquadHistory_Click);
    on(C::AddPilot, &AddPilotForm::AddPilot_Click);
}

void QELAddPilot::loadDesignPictures() {
    for (const DesignPicture& design : DESIGN_PICTURES) {
        // Read once, from the constructor, so the campaign data folder must be known by then.
        auto file = WinPath::resolve(WinPath::native(m_context.state.GCampaignDataDir), design.file);
        QPixmap pixmap;
        // Missing artwork leaves the black of the screen; nothing depends on it.
        if (file && pixmap.load(QString::fromStdString(file->string())))
            findChild<PictureBox*>(QString::fromLatin1(design.name))->setPixmap(pixmap);
    }
}

// Sees the events of the buttons, the plain areas and the aircraft box, and turns them into hover
// changes and the one click that has no signal. Apart from moves over a button, events are passed
// on, so the widgets keep their normal behaviour.
bool QELAddPilot::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (auto it = m_buttons.find(watched); it != m_buttons.end()) {
            m_form.mouseOver(it->second);
            return true;  // so the screen beneath does not reset it
        }
        if (std::find(m_plainAreas.begin(), m_plainAreas.end(), watched) != m_plainAreas.end())
            m_form.mouseOver(std::nullopt);
    }
    if (watched == m_controls.at(C::AircraftName) && event->type() == QEvent::MouseButtonRelease)
        m_form.AircraftName_Click();
    return QWidget::eventFilter(watched, event);
}

// Moves that a child leaves unhandled arrive here too, with the position mapped to the screen.
// Only where childAt finds nothing is the pointer over bare background, and only then is the hover
// reset.
void QELAddPilot::mouseMoveEvent(QMouseEvent* event) {
    if (!childAt(event->position().toPoint())) m_form.mouseOver(std::nullopt);
    QWidget::mouseMoveEvent(event);
}

// Runs at each showing, so Form_Activate does too. Tying the timer to this screen drops the call
// if the screen is destroyed first.
void QELAddPilot::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // After the screen has painted, so the hint stands over it.
    QTimer::singleShot(0, this, [this] { m_form.Form_Activate(); });
}

double QELAddPilot::innerWidthPx() const { return width(); }

// Stretches the design first and then corrects what stretching spoils: fonts too large for their
// boxes, and the two pictures on a narrow display. Centring comes last because it needs the final
// size.
void QELAddPilot::applyLayout(const ScaleFactors& factors, bool narrow1610) {
    StretchForm(factors.x, factors.y, *this, m_context.state);
    // "Select A Squad" has a box a line of its face fills to the brim, so
    // the grown letters would lose their descenders: such a caption steps down.
    for (const auto& entry : m_buttons) {
        // The cast holds because createButtons puts only LabelButtons into this map.
        auto* label = static_cast<QLabel*>(entry.first);
        fitFontToBox(*label, label->font());
    }
    for (C which : {C::SquadronStatus, C::SquadronDescription, C::RegionOfOps, C::AirfieldName, C::AircraftName}) {
        auto* box = static_cast<QLineEdit*>(m_controls.at(which));
        // Remembers the full stretched font before it is fitted. setText starts from this one each
        // time; starting from the current font, one long line would leave every later, shorter
        // text small.
        m_boxFonts[box] = box->font();
        fitFontToBox(*box, box->font());
    }
    if (narrow1610) {
        // The shift grows with the horizontal scale: at a factor of 1.25 it is 280 * 1.25 / 15 =
        // 23.3, so 23 pixels.
        const int shift = qRound(NARROW_SHIFT_TWIPS * factors.x / TWIPS_PER_PIXEL);
        for (C which : {C::NationRoundel, C::SquadronEmblem}) {
            QWidget* w = m_controls.at(which);
            w->setGeometry(w->x() + shift, w->y(), qRound(w->width() * NARROW_1610), w->height());
        }
    }
    centreOnScreen(*this);
}

// Combo boxes are tried first, as their text goes through the sink; the rest is chosen by widget
// type. A control without text, such as the HideData curtain, is left unchanged, while a key that
// was never registered throws.
void QELAddPilot::setText(AddPilotControl which, std::string_view text) {
    if (auto it = m_lists.find(which); it != m_lists.end()) return it->second->setText(text);
    QWidget* w = m_controls.at(which);
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(pageText(text));
    else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setText(fromWin1252(text));
        // The squadron's boxes show a whole line of the history, however long.
        if (auto font = m_boxFonts.find(line); font != m_boxFonts.end()) fitFontToBox(*line, font->second);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(w)) area->setPlainText(pageText(text));
}

// Mirrors setText, giving the text back in Windows-1252; a control without text yields an empty
// string.
std::string QELAddPilot::text(AddPilotControl which) const {
    if (auto it = m_lists.find(which); it != m_lists.end()) return it->second->text();
    QWidget* w = m_controls.at(which);
    if (auto* label = qobject_cast<QLabel*>(w)) return toWin1252(label->text());
    if (auto* line = qobject_cast<QLineEdit*>(w)) return toWin1252(line->text());
    if (auto* area = qobject_cast<QPlainTextEdit*>(w)) return toWin1252(area->toPlainText());
    return {};
}

void QELAddPilot::setVisible(AddPilotControl which, bool visible) { m_controls.at(which)->setVisible(visible); }

void QELAddPilot::setEnabled(AddPilotControl which, bool enabled) { m_controls.at(which)->setEnabled(enabled); }

// Labels take the colour directly. For other widgets it replaces their own style sheet, while the
// background and border from the screen's BOX_STYLE still apply.
void QELAddPilot::setTextColour(AddPilotControl which, AddPilotColour colour) {
    QWidget* w = m_controls.at(which);
    if (auto* label = qobject_cast<LabelButton*>(w)) return label->setTextColour(fromBgr(colour));
    const QColor c = fromBgr(colour);
    w->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3);").arg(c.red()).arg(c.green()).arg(c.blue()));
}

// Valid only for the three combo boxes, NationsList, ServiceList and RankList; other keys throw.
// The sink stays owned by the screen.
ListSink& QELAddPilot::list(AddPilotControl which) { return *m_lists.at(which); }

// If the file cannot be loaded, the old picture stays and false is returned, so the caller decides
// what to show. The key must be that of a picture box, as the cast is unchecked.
bool QELAddPilot::showPicture(AddPilotControl which, const std::string& path) {
    QPixmap pixmap;
    if (!pixmap.load(QString::fromStdString(path))) return false;
    static_cast<PictureBox*>(m_controls.at(which))->setPixmap(pixmap);
    return true;
}

// Anything but Hourglass gives the forbidden cursor. The aircraft box keeps its hand, because a
// widget's own cursor overrides its parent's.
void QELAddPilot::setPointer(AddPilotPointer pointer) {
    setCursor(pointer == AddPilotPointer::Hourglass ? Qt::WaitCursor : Qt::ForbiddenCursor);
}

void QELAddPilot::showScreen() {
    show();
    raise();
}

void QELAddPilot::hideScreen() { hide(); }

// Does nothing without a screen registry, or when the menu is not found in it.
void QELAddPilot::showMainMenu() {
    if (!m_context.screens) return;
    if (auto* menu = m_context.screens->find<QELMenuScreen>()) menu->showMenu();
}

void QELAddPilot::unloadInformationPage() {
    if (m_context.screens) m_context.screens->unload<QELMissionDebrief>();
}

// Unloading is the last step, so no member is touched afterwards. Without a registry the screen is
// only hidden and lives on.
void QELAddPilot::unloadScreen() {
    if (m_context.screens)
        m_context.screens->unload<QELAddPilot>();
    else
        hide();
}

} // namespace qel
