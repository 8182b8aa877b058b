#include "PageWidgets.h"

#include "platform/win1252.h"

#include <QMouseEvent>
#include <QPainter>

namespace qel {

namespace {
constexpr const char* PAGE_FAMILY = "Palatino Linotype";
}

void installFontSubstitutes() {
    if (!QFont::substitutes(QString::fromLatin1(PAGE_FAMILY)).isEmpty()) return;
    // P052 comes with fonts-urw-base35, TeX Gyre Pagella with tex-gyre; both
    // are drawn after Palatino and keep its widths closely.
    QFont::insertSubstitutions(QString::fromLatin1(PAGE_FAMILY),
                               {QStringLiteral("Palatino"), QStringLiteral("P052"),
                                QStringLiteral("TeX Gyre Pagella"), QStringLiteral("URW Palladio L"),
                                QStringLiteral("serif")});
}

QFont pageFont(double points, bool bold, bool italic) {
    installFontSubstitutes();
    QFont font(QString::fromLatin1(PAGE_FAMILY));
    font.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QString pageText(std::string_view bytes) {
    QString text = fromWin1252(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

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

void LabelButton::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    bool wasPressed = m_pressed;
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
    painter.drawRect(QRectF(rect()).adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0));
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setArt(QSize designSize, Art art) {
    m_designSize = designSize;
    m_art = std::move(art);
    update();
}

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
    if (m_art && !m_designSize.isEmpty()) {
        painter.scale(double(width()) / m_designSize.width(), double(height()) / m_designSize.height());
        m_art(painter);
    }
}

} // namespace qel
