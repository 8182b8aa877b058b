/*
 * Builds the information page at its design size and lets it be filled, answered and closed.
 * Form_Load scales the layout; DisplayData puts in the texts and chooses between the photograph
 * and the medal cloth, which share one area, and between Done and the Accept and Decline pair.
 * Each way of closing sets GPageClosed in the shared state before the screen unloads itself, and
 * the two answers set GPageAccepted as well, so a waiting caller can still read the result once
 * the page is gone.
 */
#include "QELMissionDebrief.h"

#include "PageWidgets.h"
#include "PanelArt.h"
#include "Screenstretch.h"
#include "platform/win_path.h"
#include "shell/sounds.h"
#include "state/shared_state.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>

namespace qel {

namespace {

const QSize DESIGN{832, 678};
const QSize BACKGROUND{832, 676};
const QSize PHOTO{392, 203};
const QSize CLOTH{530, 270};
// Slot k uses entry k of both rows. The labels are 89 wide and start at least 96 apart, so
// neighbours do not touch, and each sits roughly centred under its 67-wide medal.
constexpr std::array<int, 5> MEDAL_LEFT{191, 287, 383, 479, 575};
constexpr std::array<int, 5> MEDAL_DESC_LEFT{177, 274, 372, 471, 567};
// The picture's move at 16:10: 800 twips, at the design's 15 twips a pixel.
constexpr double PICTURE_SHIFT_1610 = 800.0 / 15.0;

QLabel* pageLabel(QWidget* parent, const char* name, QRect area, double points) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(area);
    label->setFont(pageFont(points, true, true));
    // Plain text, so that angle brackets in a page's data are shown as written and not taken for
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, PAGE_TEXT);
    label->setPalette(pal);
    return label;
}

LabelButton* pageButton(QWidget* parent, const char* name, const char* caption, QRect area) {
    auto* button = new LabelButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(area);
    button->setFont(pageFont(15.75, true, true));
    button->setAlignment(Qt::AlignCenter);
    button->setTextColour(PROMPT_GOLD);
    return button;
}

// Medal names such as "Distinguished Flying Cross" have words wider than
// their box; the font gives way rather than the word being cut.
void fitLongestWord(QLabel& label) {
    QFont font = label.font();
    const QStringList words = label.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // Takes off a pixel at a time until the widest word leaves two pixels spare or the size is
    // down to 6: in an 89-wide label a word may take 87. A font set in points reports a pixel size
    // of -1 and is left alone. The smaller font stays on the label, so a second fill would start
    // from it.
    while (font.pixelSize() > 6) {
        QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& word : words) widest = qMax(widest, metrics.horizontalAdvance(word));
        if (widest <= label.width() - 2) break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    label.setFont(font);
}

} // namespace

QELMissionDebrief::QELMissionDebrief(AppContext& context) : DialogScreen(context, "QELMissionDebrief", DESIGN) {
    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(QPoint(0, 1), BACKGROUND));
    Image1->setArt(BACKGROUND, [](QPainter& p) { art::debriefPanel(p, BACKGROUND); });

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(QRect(QPoint(217, 395), PHOTO));
    Picture1->setArt(PHOTO, [](QPainter& p) { art::designPhotograph(p, PHOTO); });

    // Covers the photograph's whole area, so it starts hidden; DisplayData shows one of the two
    // and hides the other.
    MedalBack = new PictureBox(this);
    MedalBack->setObjectName(QStringLiteral("MedalBack"));
    MedalBack->setGeometry(QRect(QPoint(150, 361), CLOTH));
    MedalBack->setArt(CLOTH, [](QPainter& p) { art::medalCloth(p, CLOTH); });
    MedalBack->hide();

    for (int k = 0; k < 5; ++k) {
        Medal1[k] = new PictureBox(this);
        Medal1[k]->setObjectName(QStringLiteral("Medal1_%1").arg(k));
        Medal1[k]->setStretch(false);
        Medal1[k]->setGeometry(MEDAL_LEFT[k], k == 0 ? 403 : 402, 67, 109);
        Medal1[k]->hide();

        auto* desc = new QLabel(this);
        desc->setObjectName(QStringLiteral("Medal1Desc_%1").arg(k));
        desc->setGeometry(MEDAL_DESC_LEFT[k], 518, 89, 61);
        QFont font = pageFont(9.75, true, false);
        desc->setFont(font);
        desc->setTextFormat(Qt::PlainText);
        desc->setWordWrap(true);
        desc->setAlignment(Qt::AlignCenter);
        // Without this a label does not paint the Window colour set below.
        desc->setAutoFillBackground(true);
        QPalette pal = desc->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 64, 0));
        pal.setColor(QPalette::Window, QColor(235, 235, 205));
        desc->setPalette(pal);
        desc->hide();
        Medal1Desc[k] = desc;
    }

    Heading = pageLabel(this, "Heading", QRect(122, 40, 585, 33), 15.75);
    Message = pageLabel(this, "Message", QRect(51, 81, 721, 272), 9.75);
    Failure = pageLabel(this, "Failure", QRect(45, 250, 738, 104), 9.75);

    Exits = pageButton(this, "Exits", "Done", QRect(72, 643, 121, 32));
    Accept = pageButton(this, "Accept", "Accept", QRect(360, 643, 121, 32));
    Abort = pageButton(this, "Abort", "Decline", QRect(615, 642, 121, 32));
    connect(Exits, &LabelButton::clicked, this, &QELMissionDebrief::Exits_Click);
    connect(Accept, &LabelButton::clicked, this, &QELMissionDebrief::Accept_Click);
    connect(Abort, &LabelButton::clicked, this, &QELMissionDebrief::Abort_Click);

    for (QWidget* w : std::initializer_list<QWidget*>{Image1, Picture1, MedalBack, Heading, Message, Failure, Exits,
                                                      Accept, Abort})
        watchMouse(w);
}

void QELMissionDebrief::Form_Load() {
    m_context.state.GPageClosed = false;
    scaleAtLoad();
    // Works on the scaled geometry, so the shift has to be scaled too: with a horizontal factor of
    // 1.5 it is 800 / 15 * 1.5 = 80 pixels to the right. The medal cloth keeps its place.
    if (m_context.state.GAspect1610) {
        QRect r = Picture1->geometry();
        r.setWidth(qRound(r.width() * NARROW_1610));
        r.moveLeft(r.left() + qRound(PICTURE_SHIFT_1610 * m_factors.x));
        Picture1->setGeometry(r);
    }
}

// Gives a null pixmap both when the name is refused and when the file cannot be read, so callers
// test isNull and otherwise keep the picture they have.
QPixmap QELMissionDebrief::loadPicture(const std::string& folder, const std::string& name) const {
    // Names come from data files: resolve refuses any that would leave the folder.
    auto file = WinPath::resolve(WinPath::native(m_context.state.GCampaignDataDir + folder), name + ".bmp");
    QPixmap pixmap;
    if (file) pixmap.load(QString::fromStdString(file->string()));
    return pixmap;
}

void QELMissionDebrief::DisplayData(const InformationPage& page) {
    Heading->setText(pageText(page.heading));
    Message->setText(pageText(page.text1));
    Failure->setText(pageText(page.text2));
    // Cleared again here because an older page may have set it on its way out, and a stale true
    // would read as this page being closed already.
    m_context.state.GPageClosed = false;
    for (int k = 0; k < 5; ++k) {
        Medal1[k]->hide();
        Medal1Desc[k]->hide();
    }

    // From here a picture that cannot be loaded is passed over: the page is shown all the same.
    const bool question = page.mode == PageMode::Question;
    Exits->setVisible(!question);
    Accept->setVisible(question);
    Abort->setVisible(question);

    if (page.mode != PageMode::Medals && !page.picture.empty()) {
        QPixmap picture = loadPicture("Nations\\", page.picture);
        if (!picture.isNull()) Picture1->setPixmap(picture);
        Picture1->show();
        MedalBack->hide();
    }
    if (page.mode == PageMode::Medals) {
        Picture1->hide();
        MedalBack->show();
        for (size_t k = 0; k < Medal1.size(); ++k) {
            Medal1Desc[k]->clear();
            // Positions are kept, not closed up: of three names with "Null" as the second, slots 0
            // and 2 are filled, slot 1 stays hidden, and slots 3 and 4 get an empty name. Names
            // after the fifth are ignored.
            const std::string name = k < page.medals.size() ? page.medals[k] : std::string();
            if (name.empty() || name == "Null") continue;
            QPixmap medal = loadPicture("Medals\\", name);
            if (!medal.isNull()) Medal1[k]->setPixmap(medal);
            Medal1Desc[k]->setText(pageText(name));
            fitLongestWord(*Medal1Desc[k]);
            Medal1[k]->show();
            Medal1Desc[k]->show();
            Medal1[k]->raise();
            Medal1Desc[k]->raise();
        }
    }
}

void QELMissionDebrief::Exits_Click() {
    // Set before the unload, because informationPage reports a page that is unloaded with this
    // flag still false as gone. GPageAccepted is not touched, so it keeps the false that
    // showInformationPage gave it.
    m_context.state.GPageClosed = true;
    Sounds(m_context).click("button1.wav");
    unloadSelf(this);
}

void QELMissionDebrief::Accept_Click() {
    Sounds(m_context).click("button1.wav");
    m_context.state.GPageClosed = true;
    m_context.state.GPageAccepted = true;
    unloadSelf(this);
}

void QELMissionDebrief::Abort_Click() {
    Sounds(m_context).click("button1.wav");
    m_context.state.GPageClosed = true;
    m_context.state.GPageAccepted = false;
    unloadSelf(this);
}

void QELMissionDebrief::Form_Deactivate() {
    m_context.state.GPageClosed = true;
    unloadSelf(this);
}

void QELMissionDebrief::returnPressed() {
    // isHidden tells whether the button itself was hidden, which DisplayData decides; isVisible
    // would also be false whenever the page as a whole is not on show.
    if (Accept->isHidden())
        Exits_Click();
    else
        Accept_Click();
}

void QELMissionDebrief::escapePressed() {
    if (Abort->isHidden())
        Exits_Click();
    else
        Abort_Click();
}

void QELMissionDebrief::onMouseOver(QObject* control) {
    // All three are recoloured each time, so a move onto a picture or a text turns the last button
    // gold again.
    for (LabelButton* button : {Exits, Accept, Abort}) button->setTextColour(control == button ? HOVER_PALE : PROMPT_GOLD);
}

} // namespace qel
