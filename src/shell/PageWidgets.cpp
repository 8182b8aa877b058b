/*
 * Supplies the fonts, text fitting and small widgets that pages are built from. pageFont sizes its
 * fonts in pixels, and the fitting functions rely on that: they lower pixelSize one step at a time
 * until the measured text fits the control, so controls need their final size first. LabelButton
 * turns a press and release into clicked, HighlightFrame draws a border, and PictureBox paints a
 * pixmap or a drawing function scaled to its size. HoverReset is an event filter that lives as
 * long as its screen and calls back when hovering has ended.
 */
#include "PageWidgets.h"

#include "platform/win1252.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextLayout>

namespace qel {

namespace {
constexpr const char* PAGE_FAMILY = "Palatino Linotype";
}

void installFontSubstitutes() {
    // Each Windows family of the design falls back to the font of this
    // system drawn after it, or a close one, while its own name still comes
    // first: P052 and TeX Gyre Pagella after Palatino (Book Antiqua is a
    // Palatino too), URW Bookman after Bookman, Nimbus Sans Narrow after
    // Arial Narrow. They come with fonts-urw-base35 and tex-gyre.
    struct Family {
        const char* name;
        QStringList substitutes;
    };
    const Family families[] = {
        {PAGE_FAMILY, {QStringLiteral("Palatino"), QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella"),
                       QStringLiteral("URW Palladio L"), QStringLiteral("serif")}},
        {"Book Antiqua", {QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella"), QStringLiteral("serif")}},
        {"Bookman Old Style", {QStringLiteral("URW Bookman"), QStringLiteral("TeX Gyre Bonum"), QStringLiteral("serif")}},
        {"Arial Narrow", {QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Liberation Sans Narrow"),
                          QStringLiteral("sans-serif")}},
        // The briefing room's: a hand for the date, plain faces for the orders.
        {"Script", {QStringLiteral("Z003"), QStringLiteral("URW Chancery L"), QStringLiteral("cursive")}},
        {"Modern", {QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("sans-serif")}},
        {"LithographLight", {QStringLiteral("URW Gothic"), QStringLiteral("sans-serif")}},
        {"AvantGarde Bk BT", {QStringLiteral("URW Gothic"), QStringLiteral("sans-serif")}},
    };
    // insertSubstitutions appends, and each pageFont call comes through here, so a family that
    // already has substitutes is skipped or its list would keep growing.
    for (const Family& family : families)
        if (QFont::substitutes(QString::fromLatin1(family.name)).isEmpty())
            QFont::insertSubstitutions(QString::fromLatin1(family.name), family.substitutes);
}

QFont pageFont(double points, bool bold, bool italic) {
    installFontSubstitutes();
    QFont font(QString::fromLatin1(PAGE_FAMILY));
    // 12 points give 12 * 96 / 72 = 16 pixels. The lower bound of one is there because Qt rejects
    // a pixel size of zero.
    font.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Only the family is replaced; the pixel size, weight and slant from pageFont stay.
QFont familyFont(const char* family, double points, bool bold, bool italic) {
    QFont font = pageFont(points, bold, italic);
    font.setFamily(QString::fromLatin1(family));
    return font;
}

void fitFontToBox(QLabel& label, QFont full) {
    label.setFont(full);
    // Both measurements use the font set in the label, so the loop must set each smaller size
    // before testing again.
    auto fits = [&label] {
        if (label.wordWrap()) return label.heightForWidth(label.width()) < label.height();
        const QSize wanted = label.sizeHint();
        return wanted.height() < label.height() && wanted.width() <= label.width();
    };
    // The loop ends at one pixel even if the text still does not fit. A font sized in points
    // reports a pixelSize of -1 and is left unshrunk.
    while (full.pixelSize() > 1 && !fits()) {
        full.setPixelSize(full.pixelSize() - 1);
        label.setFont(full);
    }
}

// Lays the text out line by line without touching the box, so a size can be tried before it is
// set. Three lines at a spacing of 20 with a margin of 4 take 3 * 20 + 2 * 4 = 68.
double textBoxHeight(const QPlainTextEdit& box, const QFont& font, double width) {
    const double margin = box.document()->documentMargin();
    const double spacing = QFontMetricsF(font).lineSpacing();
    // Line breaks at the end only leave empty lines below the text: nothing
    // is lost when those fall outside the box.
    QString text = box.toPlainText();
    while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    int lines = 0;
    // An empty paragraph still yields one line, so blank lines within the text count and an empty
    // box measures one line.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        // This is the default wrap mode of QPlainTextEdit, so a word too long for a line is broken
        // here as it is in the box.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The margin is taken off both sides: a width of 300 with a margin of 4 leaves 292 for
            // the text.
            line.setLineWidth(width - 2 * margin);
            ++lines;
        }
        layout.endLayout();
    }
    return lines * spacing + 2 * margin;
}

void fitFontToBox(QPlainTextEdit& box, QFont full) {
    box.setFont(full);
    // The frame comes from the style sheet, known only once polished.
    box.ensurePolished();
    const QRect area = box.contentsRect();
    while (full.pixelSize() > 1 && textBoxHeight(box, full, area.width()) > area.height()) {
        full.setPixelSize(full.pixelSize() - 1);
        box.setFont(full);
    }
}

void fitFontToBox(QLineEdit& box, QFont full) {
    box.setFont(full);
    // The frame and the box's own margins of two pixels a side.
    const int room = box.contentsRect().width() - 4;
    // Shrinking stops at six pixels, so a long text may still be wider than the room.
    while (full.pixelSize() > 6 && QFontMetrics(full).horizontalAdvance(box.text()) > room) {
        full.setPixelSize(full.pixelSize() - 1);
        box.setFont(full);
    }
    // A line edit scrolls to keep its cursor visible, so position zero brings the first character
    // into view.
    box.setCursorPosition(0);
}

QRect buttonTextArea(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // Check box contents serve as the fallback for a button that is neither a push button nor a
    // radio button.
    QStyle::SubElement element = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QPushButton*>(&button)) element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(&button)) element = QStyle::SE_RadioButtonContents;
    return button.style()->subElementRect(element, &option, &button);
}

// Starts from the button's current font, so a size lowered by an earlier call is not raised again.
void fitButtonText(QAbstractButton& button) {
    const QRect area = buttonTextArea(button);
    QFont font = button.font();
    auto fits = [&] {
        const QFontMetrics metrics(font);
        return metrics.horizontalAdvance(button.text()) <= area.width() &&
               metrics.ascent() + metrics.descent() <= area.height();
    };
    while (font.pixelSize() > 1 && !fits()) font.setPixelSize(font.pixelSize() - 1);
    button.setFont(font);
}

void fitCaptions(QWidget& screen) {
    for (QAbstractButton* button : screen.findChildren<QAbstractButton*>())
        if (!button->text().isEmpty()) fitButtonText(*button);
    // LabelButtons are labels and are fitted here. A label without text, or one showing a pixmap,
    // is skipped.
    for (QLabel* label : screen.findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->pixmap().isNull()) fitFontToBox(*label, label->font());
}

QString pageText(std::string_view bytes) {
    QString text = fromWin1252(bytes);
    // The pairs must go first; replacing single carriage returns before them would turn each CRLF
    // into two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

namespace {
class HoverReset : public QObject {
public:
    HoverReset(QWidget& screen, std::function<void()> reset)
        : QObject(&screen), m_kind(screen.metaObject()), m_reset(std::move(reset)) {
        screen.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The screen's base destructor hides it and lets it go: by then it is
        // no longer the screen whose handler `m_reset` calls.
        const bool alive = watched->metaObject()->inherits(m_kind);
        if (alive && watched == parent() &&
            (event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate ||
             event->type() == QEvent::Hide))
            m_reset();
        return QObject::eventFilter(watched, event);
    }

private:
    // The class the screen had when the filter was made. Installed from the DialogScreen
    // constructor this is DialogScreen, which a finished AnswerDialog inherits, while the plain
    // QWidget left during destruction does not.
    const QMetaObject* m_kind;
    std::function<void()> m_reset;
};
} // namespace

// The screen is the filter's QObject parent and deletes it, so the pointer need not be kept.
void resetHoverWhenLeft(QWidget& screen, std::function<void()> reset) { new HoverReset(screen, std::move(reset)); }

LabelButton::LabelButton(QWidget* parent) : QLabel(parent) { setCursor(Qt::ArrowCursor); }

LabelButton::LabelButton(const QString& text, QWidget* parent) : LabelButton(parent) {
    setText(text);
    setTextFormat(Qt::PlainText);
}

void LabelButton::setTextColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

// Pressing another button while the left one is held clears the flag, so that release gives no
// click. Accepting the event keeps it from passing on to the parent.
void LabelButton::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    bool wasPressed = m_pressed;
    // The flag is cleared and the event accepted before clicked is emitted, so nothing here
    // touches the button after its handlers have run.
    m_pressed = false;
    event->accept();
    // A label is clicked like a Windows label: press and release on it.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

HighlightFrame::HighlightFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void HighlightFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int border = 3;
    QPen pen(PROMPT_GOLD, border);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // A pen is centred on its path, so half its width would fall outside the widget. Inset by 1.5
    // on each side, a frame of 100 by 40 is drawn as a path of 97 by 37.
    painter.drawRect(QRectF(rect()).adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0));
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setArt(QSize designSize, Art art) {
    m_designSize = designSize;
    m_art = std::move(art);
    update();
}

// The box takes the picture's size only at this moment, so setStretch(false) must come before it.
// A null pixmap leaves the size alone and lets the artwork show again.
void PictureBox::setPixmap(const QPixmap& pixmap) {
    m_pixmap = pixmap;
    if (!m_stretch && !pixmap.isNull()) resize(pixmap.size());
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_pixmap.isNull()) {
        painter.drawPixmap(rect(), m_pixmap);
        return;
    }
    // An empty design size is excluded because it would divide by zero. A design of 800 by 600 in
    // a box of 1200 by 900 is drawn at 1.5 times its size.
    if (m_art && !m_designSize.isEmpty()) {
        painter.scale(double(width()) / m_designSize.width(), double(height()) / m_designSize.height());
        m_art(painter);
    }
}

} // namespace qel
