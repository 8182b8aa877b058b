#include "QELPilotStats.h"

#include "pilots/dossier_display.h"
#include "enlist/QELAddPilot.h"

#include "platform/ui.h"
#include "platform/win1252.h"
#include "shell/PageWidgets.h"
#include "shell/QELMenuScreen.h"
#include "shell/QtPageUi.h"
#include "shell/Screenstretch.h"
#include "state/Screens.h"
#include "state/shared_state.h"

#include <QLineEdit>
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
    explicit Frame(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    void setColour(const QColor& c) {
        m_colour = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(m_colour, 6));
        p.drawRect(rect().adjusted(3, 3, -3, -3));
    }

private:
    QColor m_colour{192, 0, 0};
};

struct ButtonDesign {
    PilotStatsLabel label;
    const char* name;
    const char* caption;
    QRect place;
    QColor ink;
};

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

QLabel* textLabel(QWidget* parent, const char* name, const char* text, QRect place, double points) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    // Labels of the design draw their text from the top left.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(pageFont(points, true, false));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, TEXT_GREY);
    label->setPalette(pal);
    return label;
}

QLineEdit* positionBox(QWidget* parent, const char* name, const char* text, QRect place) {
    auto* box = new QLineEdit(QString::fromLatin1(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(pageFont(12, true, false));
    return box;
}

void setInk(QWidget* w, const Rgb& ink) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour(ink));
    pal.setColor(QPalette::Text, colour(ink));
    w->setPalette(pal);
}

} // namespace

QELPilotStats::QELPilotStats(AppContext& context)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      m_context(context),
      m_logic(context, *context.pilots, *this) {
    setObjectName(QStringLiteral("QELPilotStats"));
    setWindowTitle(QStringLiteral("Statistics"));
    createLayout();
    connectSignals();
}

QELPilotStats::~QELPilotStats() = default;

void QELPilotStats::createLayout() {
    resize(DESIGN_WIDTH, DESIGN_HEIGHT);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, DARK_RED);
    setPalette(pal);
    setAutoFillBackground(true);

    auto art = [this](const char* name, QRect place, QColor fill) {
        auto* box = new PictureBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(place);
        box->setArt(place.size(), [fill, size = place.size()](QPainter& p) { p.fillRect(QRect(QPoint(), size), fill); });
        return box;
    };
    Image1 = art("Image1", twips(60, 15, 15255, 9855), QColor(206, 192, 150));
    Image2 = art("Image2", twips(60, 9885, 15255, 1095), QColor(40, 30, 20));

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
    PilotID = new LabelButton(QStringLiteral("PilotBMP"), this);
    PilotID->setObjectName(QStringLiteral("PilotID"));
    PilotID->setGeometry(twips(1635, 540, 975, 1455));
    PilotID->setWordWrap(true);
    PilotID->setFont(pageFont(9.75, true, false));
    PilotID->setTextColour(QColor(0, 64, 0));
    SquadronEmblem = picture("SquadronEmblem", twips(3255, 270, 1635, 2070));
    NationRoundel = picture("NationRoundel", twips(5400, 555, 1695, 1695));

    CurrentStatus = textLabel(this, "CurrentStatus", "Active", twips(1155, 2175, 1935, 495), 12);
    PilotName = textLabel(this, "PilotName", "Rank;First;Last", twips(855, 2355, 6690, 345), 9);
    Nation = textLabel(this, "Nation", "Nation", twips(1050, 2580, 6255, 330), 9);
    Squadron = textLabel(this, "Squadron", "Squadron", twips(1035, 2790, 6255, 375), 9);
    Active = new LabelButton(QStringLiteral("Active Campaign"), this);
    Active->setObjectName(QStringLiteral("Active"));
    Active->setGeometry(twips(1125, 3000, 6255, 345));
    Active->setFont(pageFont(9, true, false));
    Active->setTextColour(QColor(192, 0, 0));
    PilotData = new LabelButton(QStringLiteral("Active Campaign"), this);
    PilotData->setObjectName(QStringLiteral("PilotData"));
    PilotData->setGeometry(twips(1290, 3240, 5880, 3270));
    PilotData->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PilotData->setFont(pageFont(8.25, true, false));
    PilotData->setTextColour(TEXT_GREY);
    for (int i = 0; i < 5; ++i) {
        Medal1[static_cast<size_t>(i)] = picture("Medal1", twips(1740 + 975 * i, 6510, 960, 1605));
        Medal1Desc[static_cast<size_t>(i)] = textLabel(this, "Medal1Desc", "", twips(1740 + 975 * i, 8115, 960, 450), 6.75);
        Medal1Desc[static_cast<size_t>(i)]->setText(QStringLiteral("Medal %1").arg(i + 1));
        Medal1Desc[static_cast<size_t>(i)]->setWordWrap(true);
        Medal1Desc[static_cast<size_t>(i)]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    Biography = textLabel(this, "Biography", "Bio", twips(1050, 8595, 6255, 840), 8.25);
    Biography->setWordWrap(true);
    Biography->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PilotPage = textLabel(this, "PilotPage", "- page -", twips(3825, 9405, 615, 255), 8.25);
    Index = positionBox(this, "Index", "Index", twips(1740, 10005, 855, 375));
    Outof = positionBox(this, "Outof", "Out Of", twips(2685, 10005, 1575, 375));
    Total = positionBox(this, "Total", "Total", twips(4350, 10005, 1215, 375));

    LogHeader = textLabel(this, "LogHeader", "Flight Log", twips(8520, 315, 5340, 495), 12);
    LogHeader->setAlignment(Qt::AlignCenter);
    FlightLog = new QPlainTextEdit(QStringLiteral("Text1"), this);
    FlightLog->setObjectName(QStringLiteral("FlightLog"));
    FlightLog->setGeometry(twips(8370, 720, 5805, 8580));
    FlightLog->setReadOnly(true);
    FlightLog->setFrameStyle(QFrame::NoFrame);
    FlightLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FlightLog->setFont(pageFont(8.25, false, false));
    QPalette logPal = FlightLog->palette();
    logPal.setColor(QPalette::Base, PARCHMENT);
    FlightLog->setPalette(logPal);
    LogPage = textLabel(this, "LogPage", "- page -", twips(10860, 9390, 615, 255), 8.25);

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
        label->setFont(pageFont(d.label == PilotStatsLabel::NewPilot ? 18 : 15.75, true, true));
        label->setTextColour(d.ink);
        label->setCursor(Qt::PointingHandCursor);
        m_labels[d.label] = label;
    }
    m_labels[PilotStatsLabel::Index] = Index;
    m_labels[PilotStatsLabel::Outof] = Outof;
    m_labels[PilotStatsLabel::Total] = Total;
}

void QELPilotStats::connectSignals() {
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
    connect(Active, &LabelButton::clicked, this, [this] { m_logic.Active_Click(); });
}

void QELPilotStats::Form_Load() {
    scaleScreenAtLoad(*this, m_context.state, scaleRuleFor("QELPilotStats"));
    if (m_context.state.GAspect1610) {
        for (QWidget* w : {static_cast<QWidget*>(NationRoundel), static_cast<QWidget*>(SquadronEmblem), SelectedPilot,
                           static_cast<QWidget*>(PilotPhoto)})
            w->resize(qRound(w->width() * NARROW_1610), w->height());
    }
    centreOnScreen(*this);
}

LabelButton* QELPilotStats::button(PilotStatsLabel label) const {
    return static_cast<LabelButton*>(m_labels.at(label));
}

PictureBox* QELPilotStats::pictureBox(DossierPicture picture) const {
    switch (picture) {
    case DossierPicture::Roundel: return NationRoundel;
    case DossierPicture::Emblem: return SquadronEmblem;
    case DossierPicture::Photo: return PilotPhoto;
    default: return Medal1[static_cast<size_t>(static_cast<int>(picture) - static_cast<int>(DossierPicture::Medal0))];
    }
}

void QELPilotStats::setDossierTexts(const DossierTexts& t) {
    Active->setText(pageText(t.active));
    Nation->setText(pageText(t.nation));
    Squadron->setText(pageText(t.squadron));
    PilotName->setText(pageText(t.pilotName));
    PilotData->setText(pageText(t.pilotData));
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
    Active->setTextColour(colour(look.activeInk));
    PilotData->setTextColour(colour(look.textInk));
    setInk(CurrentStatus, look.statusInk);
    setInk(LogHeader, look.logInk);
    setInk(FlightLog, look.logInk);
    static_cast<Frame*>(SelectedPilot)->setColour(colour(look.frameInk));
}

void QELPilotStats::setIndexText(const std::string& text) { Index->setText(pageText(text)); }
void QELPilotStats::setTotalText(const std::string& text) { Total->setText(pageText(text)); }

bool QELPilotStats::loadPicture(DossierPicture picture, const std::filesystem::path& file) {
    QPixmap pixmap(QString::fromStdString(file.string()));
    if (pixmap.isNull()) return false;
    pictureBox(picture)->setPixmap(pixmap);
    return true;
}

void QELPilotStats::clearPicture(DossierPicture picture) { pictureBox(picture)->setPixmap(QPixmap()); }
void QELPilotStats::setPictureVisible(DossierPicture picture, bool visible) { pictureBox(picture)->setVisible(visible); }

void QELPilotStats::setMedalCaption(int place, const std::string& caption) {
    Medal1Desc[static_cast<size_t>(place)]->setText(pageText(caption));
}

void QELPilotStats::setPhotoHint(const std::string& text) { PilotID->setText(pageText(text)); }
void QELPilotStats::setPhotoHintVisible(bool visible) { PilotID->setVisible(visible); }
void QELPilotStats::setLogTitle(const std::string& title) { LogHeader->setText(pageText(title)); }
void QELPilotStats::setLogText(const std::string& text) { FlightLog->setPlainText(pageText(text)); }
void QELPilotStats::setLogVisible(bool visible) { FlightLog->setVisible(visible); }
void QELPilotStats::setLogPageLabel(const std::string& label) { LogPage->setText(pageText(label)); }
void QELPilotStats::setLabelVisible(PilotStatsLabel label, bool visible) { m_labels.at(label)->setVisible(visible); }
void QELPilotStats::setLabelEnabled(PilotStatsLabel label, bool enabled) { m_labels.at(label)->setEnabled(enabled); }

void QELPilotStats::setPointer(PilotStatsPointer pointer) {
    // After a long piece of work the screens take the no-drop pointer, as every screen of the program does.
    setCursor(pointer == PilotStatsPointer::Hourglass ? Qt::WaitCursor : Qt::ForbiddenCursor);
}

void QELPilotStats::showScreen() {
    show();
    raise();
    activateWindow();
}

void QELPilotStats::unloadScreen() {
    if (m_context.screens)
        m_context.screens->unload<QELPilotStats>();
    else
        hide();
}

void QELPilotStats::showInformationPage(const InformationPage& page) { qel::showInformationPage(m_context, page); }

void QELPilotStats::openEnlistment() {
    if (!m_context.screens || !m_context.enlist) return;
    m_context.screens->get<QELAddPilot>().showScreen();
    hide();  // stays loaded: the enlistment comes back to it
}

void QELPilotStats::returnToMainMenu() {
    if (!m_context.screens) return;
    if (QELMenuScreen* menu = m_context.screens->find<QELMenuScreen>()) menu->show();
}

} // namespace qel
