#pragma once
// The small widgets and looks shared by the dialog and information pages:
// the page font, label buttons, highlight frames and picture boxes.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLineEdit;
class QPlainTextEdit;

namespace qel {

// RGB(225, 199, 128): prompts, label buttons and highlight frames.
inline const QColor PROMPT_GOLD{225, 199, 128};
// RGB(236, 233, 208): a label button under the mouse.
inline const QColor HOVER_PALE{236, 233, 208};
// RGB(224, 224, 224): the texts of the information page.
inline const QColor PAGE_TEXT{224, 224, 224};

// Makes "Palatino Linotype" and the design's other Windows families fall back
// to like fonts of this system while the Windows names still come first.
// Safe to call more than once.
void installFontSubstitutes();

// The page font at a design size in points. The size is set in pixels as the
// design's 96 pixels per inch gives it, so that text keeps its place on the
// artwork whatever the desktop's own font DPI is; StretchForm scales it.
QFont pageFont(double points, bool bold, bool italic);
// The same for another family of the design ("Book Antiqua", "Bookman Old Style", "Arial Narrow").
QFont familyFont(const char* family, double points, bool bold, bool italic);

// Gives `label` the font `full`, or, where its text would not fit its box at
// that size, the largest smaller size at which it does, with a pixel to spare
// for the soft edge of the letters. The stand-ins for the design's faces set
// their lines taller than the faces themselves, so a box that held its text
// on the designer's system can be a line short here. A label that does not
// wrap must fit its width as well.
void fitFontToBox(QLabel& label, QFont full);
// The same for a locked text box without a scroll bar, whose text wraps at
// its width.
void fitFontToBox(QPlainTextEdit& box, QFont full);
// The height a text box's text takes at `font` when it wraps at `width`:
// every line of every paragraph at the line spacing, within the document's
// margins; empty lines at the end are not counted.
double textBoxHeight(const QPlainTextEdit& box, const QFont& font, double width);

// The same for a locked one-line box, which would otherwise scroll its text
// and show only its end; a text that does not fit even at the smallest size
// shows its start.
void fitFontToBox(QLineEdit& box, QFont full);

// The area a button's style leaves for its caption (beside the indicator of
// an option button or a check box, within the frame of a push button).
QRect buttonTextArea(const QAbstractButton& button);
// Gives `button` its font or, where its caption would not fit the area its
// style leaves for it, the largest smaller size at which it does: the
// stand-ins for the design's faces are wider than the faces its boxes were
// drawn for. Call it again after the screen is scaled.
void fitButtonText(QAbstractButton& button);

// Fits every caption of `screen`, its labels' and its buttons', to its
// control as fitFontToBox and fitButtonText do: for a screen whose captions
// are fixed, once it is scaled.
void fitCaptions(QWidget& screen);

// Plain text from the program's Windows-1252 bytes, CRLF made one line break.
QString pageText(std::string_view bytes);

// Calls `reset` whenever the pointer can no longer be over a label button of
// `screen` although no mouse move told the screen so: the pointer left it
// (for a page or another screen), another window took the activation, or the
// screen was hidden. The screen passes the handler of a mouse move over its
// bare background, which draws every label button in its normal colour.
void resetHoverWhenLeft(QWidget& screen, std::function<void()> reset);

// A label that acts as a button: a click on it emits clicked().
class LabelButton : public QLabel {
    Q_OBJECT
public:
    explicit LabelButton(QWidget* parent);
    explicit LabelButton(const QString& text, QWidget* parent);
    void setTextColour(const QColor& colour);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

// A rectangle with a 3-pixel border in the prompt colour; the mouse passes
// through it to the hot area beneath.
class HighlightFrame : public QWidget {
public:
    explicit HighlightFrame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A picture: either drawn artwork (painted in its design coordinates, so it
// stays sharp at any scale) or a loaded picture, stretched to the box or
// giving the box its own size.
class PictureBox : public QWidget {
public:
    using Art = std::function<void(QPainter&)>;

    explicit PictureBox(QWidget* parent);
    // Artwork drawn in a design area of `designSize`.
    void setArt(QSize designSize, Art art);
    void setPixmap(const QPixmap& pixmap);
    bool hasPixmap() const { return !m_pixmap.isNull(); }
    // Stretched: the picture fills the box. Not stretched: the box takes the picture's size.
    void setStretch(bool stretch) { m_stretch = stretch; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize m_designSize;
    Art m_art;
    QPixmap m_pixmap;
    bool m_stretch = true;
};

} // namespace qel
