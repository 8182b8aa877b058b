/*
 * Builds the claim form window and translates between its Qt widgets and m_logic, which is handed
 * the form itself. Mouse moves and clicks go inward to the logic and the click handlers; setters
 * such as setText, setRowShown and showSheet change what is displayed, and text and witness read
 * it back. Rows count from 1 at this boundary and from 0 in the widget arrays, with field
 * converting between them. Texts are Windows-1252 outside and QString inside. The constructor
 * creates the widgets before it connects or loads anything into them, and showForm fits the texts,
 * so they should be set before it runs.
 */
#include "QELClaimForm.h"

#include "platform/win1252.h"
#include "platform/win_path.h"
#include "shell/PageWidgets.h"
#include "shell/Screenstretch.h"
#include "state/Screens.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace qel {

namespace {

constexpr QSize DESIGN{797, 724};
// One pixel larger than the form each way, so the stretched sheet reaches past the right and
// bottom edges.
const QRect SHEET_PLACE{0, 0, 798, 725};
constexpr const char* FORM_FAMILY = "AmerType Md BT";
constexpr double FORM_POINTS = 9.75;
const QColor INK{0, 0, 0};
const QColor HEAD_BACK{224, 224, 224};
const QColor BOX_BACK{236, 230, 210};
// A sheet whose picture is missing is still paper.
const QColor PAPER{233, 222, 190};

// Indexed by row number less 1. The left edges drift right by a pixel or so down the form, so each
// row has its own figures. In the first row the quantity box spans x 44 to 109, the craft box 115
// to 265 and the comment 273 to 742, all at y 287; a wider box must still clear its neighbour.
constexpr std::array<int, CLAIM_ROWS> ROW_TOP{287, 316, 348, 379, 410};
constexpr std::array<int, CLAIM_ROWS> QUANTITY_LEFT{44, 45, 46, 47, 47};
constexpr std::array<int, CLAIM_ROWS> CRAFT_LEFT{115, 116, 117, 118, 119};
constexpr std::array<int, CLAIM_ROWS> CRAFT_WIDTH{150, 151, 151, 152, 152};
constexpr std::array<int, CLAIM_ROWS> COMMENT_LEFT{273, 274, 275, 276, 276};
constexpr std::array<int, CLAIM_ROWS> COMMENT_WIDTH{469, 470, 471, 472, 472};

// The typewriter face of the form falls back to the likest of this system.
void installFormFont() {
    const QString family = QString::fromLatin1(FORM_FAMILY);
    // formFont comes through here for every font it makes, so the substitutes are registered only
    // while the family has none.
    if (QFont::substitutes(family).isEmpty())
        QFont::insertSubstitutions(family, {QStringLiteral("American Typewriter"), QStringLiteral("Nimbus Mono PS"),
                                            QStringLiteral("Courier New"), QStringLiteral("monospace")});
}

QFont formFont(double points, bool bold = false) {
    installFormFont();
    return familyFont(FORM_FAMILY, points, bold, false);
}

// The lowest byte is red and the third is blue, the reverse of the usual RGB notation: 0xFF8000
// gives red 0, green 128, blue 255.
QColor fromBgr(ClaimColour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

const QString BOX_STYLE = QStringLiteral(
    "QLineEdit, QComboBox { background: rgb(236, 230, 210); color: black; border: 1px solid rgb(140, 120, 90); }"
    "QLineEdit:disabled, QComboBox:disabled { color: rgb(90, 80, 70); }"
    "QComboBox QAbstractItemView { background: rgb(236, 230, 210); color: black; "
    "selection-background-color: rgb(159, 107, 100); selection-color: white; }");

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect place, QFont font,
                  Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(align);
    // Without tracking, Qt reports moves only while a button is held, and hovering over the label
    // would go unnoticed.
    label->setMouseTracking(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, INK);
    label->setPalette(pal);
    return label;
}

} // namespace

QELClaimForm::QELClaimForm(AppContext& context)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), m_context(context), m_logic(context, *this) {
    setObjectName(QStringLiteral("QELClaimForm"));
    setWindowTitle(QStringLiteral("ClaimForm"));
    createLayout();
    createRows();
    connectSignals();
    loadSheets();
    // Once the pointer is outside the window, neither eventFilter nor mouseMoveEvent hears of it,
    // so leaving needs its own reset or a button could stay highlighted.
    resetHoverWhenLeft(*this, [this] { m_logic.mouseOver(ClaimHover::Background); });
}

QELClaimForm::~QELClaimForm() = default;

void QELClaimForm::createLayout() {
    resize(DESIGN);
    setMouseTracking(true);
    setStyleSheet(BOX_STYLE);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, PAPER);
    setPalette(pal);
    setAutoFillBackground(true);

    // The sheets are created before the other children because Qt stacks later siblings on top;
    // made afterwards, they would cover the texts and boxes. All three share one place, and France
    // is the one visible until showSheet chooses.
    auto sheet = [this](const ClaimSheetFile& file) {
        auto* box = new PictureBox(this);
        // Passed with its length, so the name need not end in a null character.
        box->setObjectName(QString::fromLatin1(file.name.data(), static_cast<int>(file.name.size())));
        box->setGeometry(SHEET_PLACE);
        box->setStretch(true);
        box->setMouseTracking(true);
        box->installEventFilter(this);
        box->setVisible(file.sheet == ClaimSheet::France);
        return box;
    };
    // The positions here must agree with the table's own sheet values: loadSheets matches pictures
    // by value, but the object name and the first visibility come from the entry at this index.
    Britain = sheet(CLAIM_SHEET_FILES[0]);
    France = sheet(CLAIM_SHEET_FILES[1]);
    Germany = sheet(CLAIM_SHEET_FILES[2]);

    FormName = makeLabel(this, "FormName", QString::fromLatin1(CLAIM_DESIGN_TITLE.data()), QRect(162, 121, 447, 30),
                         formFont(14.25, true), Qt::AlignCenter);
    FormDate = makeLabel(this, "FormDate", QStringLiteral("21st September 1916"), QRect(511, 154, 250, 30),
                         formFont(12), Qt::AlignCenter);
    IntroText = makeLabel(this, "IntroText", QStringLiteral("Intro"), QRect(68, 180, 657, 53), formFont(FORM_POINTS),
                          Qt::AlignLeft | Qt::AlignTop);
    IntroText->setWordWrap(true);

    Squadronmembersname = new QLineEdit(fromWin1252(WITNESS_DESIGN_TEXT), this);
    Squadronmembersname->setObjectName(QStringLiteral("Squadronmembersname"));
    Squadronmembersname->setGeometry(71, 239, 369, 22);
    Squadronmembersname->setFont(formFont(FORM_POINTS));
    Squadronmembersname->setMaxLength(80);

    auto head = [this](const char* name, const char* text, QRect place) {
        QLabel* label = makeLabel(this, name, QString::fromLatin1(text), place, formFont(FORM_POINTS, true),
                                  Qt::AlignCenter);
        // The label paints its own grey background; otherwise the sheet would show through behind
        // the heading.
        label->setAutoFillBackground(true);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, HEAD_BACK);
        label->setPalette(p);
        return label;
    };
    Label1 = head("Label1", "Quantity", QRect(33, 268, 80, 17));
    Aircraft = head("Aircraft", "Aircraft", QRect(123, 268, 130, 17));
    Descrription = head("Descrription", "Circumstances", QRect(261, 268, 490, 17));

    OutroText = makeLabel(this, "OutroText", QStringLiteral("Outro"), QRect(62, 517, 657, 107), formFont(FORM_POINTS),
                          Qt::AlignLeft | Qt::AlignTop);
    OutroText->setWordWrap(true);
    // The filter reports moves over this text as background, the same result the unfiltered labels
    // reach through the form's mouseMoveEvent.
    OutroText->installEventFilter(this);

    auto button = [this](const char* name, const char* text, QRect place) {
        auto* label = new LabelButton(QString::fromLatin1(text), this);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(place);
        label->setFont(pageFont(15.75, true, true));
        label->setAlignment(Qt::AlignCenter);
        label->setTextColour(fromBgr(CLAIM_BUTTON_NORMAL));
        label->setMouseTracking(true);
        // Moves over the button go through eventFilter, which tells Exits and Help apart by
        // pointer and passes the matching hover to m_logic.
        label->installEventFilter(this);
        return label;
    };
    Exits = button("Exits", "Done", QRect(31, 679, 121, 32));
    Help = button("Help", "Help", QRect(608, 677, 121, 32));
}

void QELClaimForm::createRows() {
    for (int i = 0; i < CLAIM_ROWS; ++i) {
        const QString n = QString::number(i + 1);
        auto* quantity = new QComboBox(this);
        quantity->setObjectName(QStringLiteral("Quantity") + n);
        quantity->setGeometry(QUANTITY_LEFT[i], ROW_TOP[i], 65, 23);
        // With no item selected, a combo box displays its placeholder, and text returns it as the
        // field's value. It therefore counts as content here, not just as a hint.
        quantity->setPlaceholderText(QString::fromLatin1(CLAIM_QUANTITY_DESIGN_TEXT.data()));
        quantity->setCurrentIndex(-1);
        quantity->setToolTip(QStringLiteral("Select Quantity"));
        quantity->setFont(formFont(FORM_POINTS));
        // Each row's three boxes start hidden and appear through setRowShown.
        quantity->hide();
        Quantity[static_cast<size_t>(i)] = quantity;

        auto* craft = new QComboBox(this);
        craft->setObjectName(QStringLiteral("CraftList") + n);
        craft->setGeometry(CRAFT_LEFT[i], ROW_TOP[i], CRAFT_WIDTH[i], 23);
        craft->setPlaceholderText(i == 0 ? QStringLiteral("Single Seater Type") : QStringLiteral("CraftList"));
        craft->setCurrentIndex(-1);
        craft->setToolTip(QStringLiteral("Select Craft Type"));
        craft->setFont(formFont(FORM_POINTS));
        craft->hide();
        CraftList[static_cast<size_t>(i)] = craft;

        auto* comment = new QLineEdit(fromWin1252(CLAIM_COMMENT_DESIGN_TEXT), this);
        comment->setObjectName(QStringLiteral("ClaimComment") + n);
        comment->setGeometry(COMMENT_LEFT[i], ROW_TOP[i], COMMENT_WIDTH[i], 22);
        comment->setFont(formFont(FORM_POINTS));
        comment->setMaxLength(200);
        comment->hide();
        ClaimComment[static_cast<size_t>(i)] = comment;
    }
}

void QELClaimForm::connectSignals() {
    for (int i = 0; i < CLAIM_ROWS; ++i) {
        // The lambdas capture the row number by value, counted from 1: the box at index 0 reports
        // row 1. Qt emits activated only for a choice made by the user, so filling or setting a
        // box from code does not run the click handlers.
        const int row = i + 1;
        connect(Quantity[static_cast<size_t>(i)], &QComboBox::activated, this, [this, row] { Quantity_Click(row); });
        connect(CraftList[static_cast<size_t>(i)], &QComboBox::activated, this, [this, row] { CraftList_Click(row); });
    }
    connect(Exits, &LabelButton::clicked, this, [this] { Exits_Click(); });
    connect(Help, &LabelButton::clicked, this, [this] { Help_Click(); });
}

void QELClaimForm::loadSheets() {
    const std::string& data = m_context.state.GCampaignDataDir;
    for (const ClaimSheetFile& file : CLAIM_SHEET_FILES) {
        // Chosen by the entry's sheet value, not its position; a value other than Britain or
        // Germany lands on France.
        PictureBox* box = file.sheet == ClaimSheet::Britain ? Britain
                          : file.sheet == ClaimSheet::Germany ? Germany
                                                              : France;
        const auto path = WinPath::resolve(WinPath::native(data), file.file);
        QPixmap picture;
        // An unresolved path or an unreadable picture leaves the pixmap null, and the box is then
        // left without one instead of stopping the form.
        if (path) picture.load(QString::fromStdString(path->string()));
        if (!picture.isNull()) box->setPixmap(picture);
    }
}

void QELClaimForm::Form_Load() {
    // Scaling comes before centring, since the centred position depends on the final size.
    scaleScreenAtLoad(*this, m_context.state, CLAIM_FORM_SCALE);
    centreOnScreen(*this);
}

void QELClaimForm::fitTexts() {
    // The stand-ins for the typewriter face set wider than it: a long unit
    // name must not push the declaration out of its box.
    fitFontToBox(*IntroText, IntroText->font());
    fitFontToBox(*OutroText, OutroText->font());
    fitFontToBox(*FormName, FormName->font());
    fitFontToBox(*Squadronmembersname, Squadronmembersname->font());
}

void QELClaimForm::showSheet(ClaimSheet sheet) {
    // Each sheet is set on every call, so at most one is visible and the previous nation's sheet
    // cannot remain underneath.
    Britain->setVisible(sheet == ClaimSheet::Britain);
    France->setVisible(sheet == ClaimSheet::France);
    Germany->setVisible(sheet == ClaimSheet::Germany);
}

void QELClaimForm::setTitle(std::string_view text) { FormName->setText(fromWin1252(text)); }
void QELClaimForm::setDate(std::string_view text) { FormDate->setText(fromWin1252(text)); }
void QELClaimForm::setIntro(std::string_view text) { IntroText->setText(pageText(text)); }
void QELClaimForm::setOutro(std::string_view text) { OutroText->setText(pageText(text)); }

std::string QELClaimForm::witness() const { return toWin1252(Squadronmembersname->text()); }

QWidget* QELClaimForm::field(int row, ClaimField which) const {
    // Row 1 maps to index 0. Row 0 or one above CLAIM_ROWS gives null, which the callers turn into
    // doing nothing or, in text, an empty string; a cast of null is null too, so they need no
    // separate range check.
    if (row < 1 || row > CLAIM_ROWS) return nullptr;
    const auto i = static_cast<size_t>(row - 1);
    switch (which) {
    case ClaimField::Quantity: return Quantity[i];
    case ClaimField::Craft: return CraftList[i];
    case ClaimField::Comment: return ClaimComment[i];
    }
    return nullptr;
}

void QELClaimForm::setRowShown(int row, bool shown) {
    for (ClaimField f : {ClaimField::Quantity, ClaimField::Craft, ClaimField::Comment})
        if (QWidget* w = field(row, f)) w->setVisible(shown);
}

void QELClaimForm::setItems(int row, ClaimField which, const std::vector<std::string>& items) {
    auto* box = qobject_cast<QComboBox*>(field(row, which));
    // A comment field is a line edit, so the cast fails and the call has no effect on it.
    if (!box) return;
    const QSignalBlocker quiet(box);
    box->clear();
    for (const std::string& item : items) box->addItem(fromWin1252(item));
    // Qt may select the first item added to an empty box. Going back to -1 leaves the row without
    // a choice, showing whatever placeholder it already had.
    box->setCurrentIndex(-1);
}

void QELClaimForm::setText(int row, ClaimField which, std::string_view text) {
    QWidget* w = field(row, which);
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        const QSignalBlocker quiet(box);
        const QString shown = fromWin1252(text);
        // A text found in the list is selected and the placeholder emptied. One that is not found
        // becomes the placeholder with index -1: setting "7" in a list of "1" to "3" shows "7",
        // and text returns "7" again. The value survives either way without being added to the
        // choices.
        const int at = box->findText(shown, Qt::MatchExactly);
        box->setPlaceholderText(at < 0 ? shown : QString());
        box->setCurrentIndex(at);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(fromWin1252(text));
        // A line edit leaves its cursor at the end of new text, which would scroll a long comment
        // so that its beginning is out of sight.
        edit->setCursorPosition(0);
    }
}

std::string QELClaimForm::text(int row, ClaimField which) const {
    QWidget* w = field(row, which);
    // Mirrors setText: the selected item when there is one, otherwise the placeholder. Reading
    // currentText alone would lose a value that is not in the list.
    if (auto* box = qobject_cast<QComboBox*>(w))
        return toWin1252(box->currentIndex() >= 0 ? box->currentText() : box->placeholderText());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return toWin1252(edit->text());
    return {};
}

void QELClaimForm::setEnabled(int row, ClaimField which, bool enabled) {
    if (QWidget* w = field(row, which)) w->setEnabled(enabled);
}

void QELClaimForm::setButtonColour(ClaimButton button, ClaimColour colour) {
    (button == ClaimButton::Exits ? Exits : Help)->setTextColour(fromBgr(colour));
}

void QELClaimForm::showForm() {
    // Fitted and centred before show, so the form does not visibly change its lettering or jump
    // once on screen.
    fitTexts();
    centreOnScreen(*this);
    show();
    raise();
    activateWindow();
}

void QELClaimForm::takeFocus() {
    // A hidden form stays hidden; this only brings forward one that is already showing.
    if (!isVisible()) return;
    raise();
    activateWindow();
}

void QELClaimForm::unloadForm() {
    if (m_context.screens)
        m_context.screens->unload<QELClaimForm>();
    else
        hide();
}

bool QELClaimForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == Exits)
            m_logic.mouseOver(ClaimHover::Exits);
        else if (watched == Help)
            m_logic.mouseOver(ClaimHover::Help);
        else
            m_logic.mouseOver(ClaimHover::Background);  // a sheet or the closing text
        // Handled here, so the form beneath does not reset it.
        return true;
    }
    // Events other than moves continue to the widget, so presses and releases still reach the
    // buttons.
    return QWidget::eventFilter(watched, event);
}

void QELClaimForm::mouseMoveEvent(QMouseEvent* event) {
    // Receives moves over the bare form and those that unfiltered children pass up; the sheets and
    // buttons are handled in eventFilter.
    m_logic.mouseOver(ClaimHover::Background);
    QWidget::mouseMoveEvent(event);
}

void QELClaimForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || isActiveWindow()) return;
    // The window that takes the activation is known only once the change is done.
    QPointer<QELClaimForm> self(this);
    // By the time this runs the form may be gone, hidden or active again, so all three are checked
    // first. The guarded pointer turns null when the form is destroyed.
    QTimer::singleShot(0, this, [self] {
        if (!self || !self->isVisible() || self->isActiveWindow()) return;
        // The form's own open lists are part of it; another program is not
        // "another screen", and leaves the form waiting.
        if (QApplication::activePopupWidget()) return;
        QWidget* active = QApplication::activeWindow();
        // activeWindow is null when the activation went to another program, so only a different
        // window of this application deactivates the form.
        if (active && active != self) self->Form_Deactivate();
    });
}

void QELClaimForm::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Auto-repeat is left out so that a key held down hands the form in once, not again with each
    // repeat.
    if (!event->isAutoRepeat() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
        // Either key hands the form in, which first asks whether it is complete.
        Exits_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace qel
