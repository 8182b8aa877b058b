// Every screen of the program, opened on the demo install as the program
// opens it, on displays of 1024 x 768 and 1280 x 1024: each text must show
// whole in the font it is drawn with, no text may run into another or into
// a box, no caption of the design may be left showing, and the screen must
// lie on the display. A screen added later joins by a row of SCREENS; the
// last test fails until it has one.

#include "demo_install_fixture.h"
#include "demo_briefing.h"
#include "demo_aircraft_sheet.h"
#include "demo_enlist.h"
#include "demo_maps.h"
#include "demo_news.h"
#include "demo_office.h"
#include "demo_pictures.h"
#include "demo_pilot_pictures.h"
#include "demo_sea.h"
#include "demo_simulator.h"
#include "demo_skins.h"
#include "demo_staging.h"
#include "demo_sprites.h"
#include "demo_workshops.h"

#include "app/BriefingOfficeNeighbours.h"
#include "app/CampaignBriefingNeighbours.h"
#include "app/CampaignMenuNeighbours.h"
#include "app/CampaignScreenNeighbours.h"
#include "app/EnlistScreenNeighbours.h"
#include "app/PilotDossierNeighbours.h"
#include "app/staging_workshops_neighbours.h"
#include "campaign/QELCampaignManager.h"
#include "campaign/QELDutyRoom.h"
#include "campaign/QELNews.h"
#include "enlist/QELAddPilot.h"
#include "launch/ClaimFormScreens.h"
#include "launch/QELClaimForm.h"
#include "enlist/QELSquadHistory.h"
#include "maps/QELMissionBrief.h"
#include "browsers/AircraftSheetWindow.h"
#include "browsers/QELAircraftStats.h"
#include "pilots/QELPilotStats.h"
#include "pilots/pilot_dossier.h"
#include "shell/PageWidgets.h"
#include "shell/QELBlankBackground.h"
#include "shell/QELConfirm.h"
#include "shell/QELDialogue.h"
#include "shell/QELMenuScreen.h"
#include "shell/QELMessage.h"
#include "shell/QELMissionDebrief.h"
#include "shell/QtPageUi.h"
#include "shell/Screenstretch.h"
#include "shell/menu_fakes.h"
#include "state/Screens.h"
#include "weather/QELSceneryManager.h"
#include "weather/workshops_service.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>

namespace qel {
namespace {

namespace fs = std::filesystem;

// ---- the check ----------------------------------------------------------

// A text as drawn: the control, its text and the rectangle the text takes,
// in the coordinates of its window.
struct DrawnText {
    QWidget* control;
    QString text;
    QRect rect;
};

QString nameOf(const QWidget* w) {
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

QString plainText(const QLabel& label) {
    if (label.textFormat() == Qt::PlainText || !Qt::mightBeRichText(label.text())) return label.text();
    QTextDocument doc;
    doc.setHtml(label.text());
    return doc.toPlainText();
}

// The rectangle the letters of a text cover, its lines laid out as the
// label lays them out (wrapped at `width` when it is not negative) and the
// whole placed in `area` by `align`: the ink, not the line boxes, whose
// leading the faces make generous.
QRect inkRect(const QFont& font, const QString& text, bool rich, int width, Qt::Alignment align, const QRect& area) {
    QTextDocument doc;
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    if (rich)
        doc.setHtml(text);
    else
        doc.setPlainText(text);
    QTextOption option = doc.defaultTextOption();
    option.setAlignment(align & Qt::AlignHorizontal_Mask);
    doc.setDefaultTextOption(option);
    if (width >= 0) doc.setTextWidth(width);
    doc.documentLayout();  // lays the text out
    const QSizeF size(width >= 0 ? width : doc.idealWidth(), doc.size().height());
    const QPoint at = QStyle::alignedRect(Qt::LeftToRight, align, size.toSize(), area).topLeft();
    const QFontMetrics fm(font);
    QRect ink;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QRectF box = doc.documentLayout()->blockBoundingRect(block);
        QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString piece = block.text().mid(line.textStart(), line.textLength()).trimmed();
            if (piece.isEmpty()) continue;
            const QPointF start(box.left() + line.naturalTextRect().left(), box.top() + line.y() + line.ascent());
            ink |= fm.tightBoundingRect(piece).translated(at + start.toPoint());
        }
    }
    return ink;
}

// A pixel of the letters' soft edge may stand outside what draws them.
QRect withSoftEdge(const QRect& r) { return r.adjusted(-1, -1, 1, 1); }

// A text is cut where its ink leaves the control that draws it.
void checkWhole(const QWidget& control, const QString& text, const QRect& ink, QStringList& faults) {
    if (!withSoftEdge(control.rect()).contains(ink))
        faults << QStringLiteral("%1: \"%2\" is cut: its letters take (%3, %4) %5 x %6 of %7 x %8")
                      .arg(nameOf(&control), text.left(40))
                      .arg(ink.x())
                      .arg(ink.y())
                      .arg(ink.width())
                      .arg(ink.height())
                      .arg(control.width())
                      .arg(control.height());
}

std::optional<QRect> labelText(const QLabel& label, QStringList& faults) {
    const QString text = plainText(label);
    if (text.trimmed().isEmpty()) return std::nullopt;
    const int m = label.margin();
    const QRect area = label.contentsRect().adjusted(m, m, -m, -m);
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    const QRect ink = inkRect(label.font(), rich ? label.text() : text, rich, label.wordWrap() ? area.width() : -1,
                              QStyle::visualAlignment(label.layoutDirection(), label.alignment()), area);
    checkWhole(label, text, ink, faults);
    return ink;
}

std::optional<QRect> buttonText(QAbstractButton& button, QStringList& faults) {
    if (button.text().trimmed().isEmpty()) return std::nullopt;
    const QRect area = buttonTextArea(button);
    const Qt::Alignment align =
        qobject_cast<QPushButton*>(&button) ? Qt::Alignment(Qt::AlignCenter) : (Qt::AlignLeft | Qt::AlignVCenter);
    const QRect ink = inkRect(button.font(), button.text(), false, -1, align, area);
    // A button draws its caption only within the area its style leaves it.
    if (!withSoftEdge(area).contains(ink))
        faults << QStringLiteral("%1: \"%2\" is cut: its letters take %3 x %4 of %5 x %6")
                      .arg(nameOf(&button), button.text())
                      .arg(ink.width())
                      .arg(ink.height())
                      .arg(area.width())
                      .arg(area.height());
    return ink;
}

// A locked text box without a scroll bar shows only what fits it: every
// line (or, where it wraps, every word) must fit its width, and where no
// scroll bar reaches the rest, the whole text its height.
void textBoxText(QPlainTextEdit& box, QStringList& faults) {
    const QString text = box.toPlainText();
    if (text.trimmed().isEmpty()) return;
    const QFontMetrics fm(box.font());
    const double margin = box.document()->documentMargin();
    const int width = box.viewport()->width() - qCeil(2 * margin);
    const bool wraps = box.lineWrapMode() != QPlainTextEdit::NoWrap;
    if (box.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
        static const QRegularExpression space(QStringLiteral("\\s+"));
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            for (const QString& piece : wraps ? line.split(space, Qt::SkipEmptyParts) : QStringList{line}) {
                if (fm.horizontalAdvance(piece) > width)
                    faults << QStringLiteral("%1: \"%2\" is wider than its box (%3 > %4)")
                                  .arg(nameOf(&box), piece)
                                  .arg(fm.horizontalAdvance(piece))
                                  .arg(width);
            }
        }
    }
    if (box.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
        const double height = textBoxHeight(box, box.font(), box.viewport()->width());
        if (height > box.viewport()->height())
            faults << QStringLiteral("%1: \"%2\" needs %3 pixels of height, has %4")
                          .arg(nameOf(&box), text.left(40))
                          .arg(qCeil(height))
                          .arg(box.viewport()->height());
    }
}

void lineEditText(QLineEdit& box, QStringList& faults) {
    if (box.text().isEmpty()) return;
    const int wanted = box.fontMetrics().horizontalAdvance(box.text());
    // The frame and the edit's own side margins.
    const int room = box.contentsRect().width() - 4;
    if (wanted > room)
        faults << QStringLiteral("%1: \"%2\" is wider than its box (%3 > %4)")
                      .arg(nameOf(&box), box.text())
                      .arg(wanted)
                      .arg(room);
}

void comboText(QComboBox& combo, QStringList& faults) {
    const QString text = combo.currentIndex() >= 0 ? combo.currentText() : combo.placeholderText();
    if (text.isEmpty()) return;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    const int wanted = combo.fontMetrics().horizontalAdvance(text);
    const int tall = combo.fontMetrics().ascent() + combo.fontMetrics().descent();
    if (tall > field.height())
        faults << QStringLiteral("%1: \"%2\" is taller than its list (%3 > %4)")
                      .arg(nameOf(&combo), text)
                      .arg(tall)
                      .arg(field.height());
    if (wanted > field.width())
        faults << QStringLiteral("%1: \"%2\" is wider than its list (%3 > %4)")
                      .arg(nameOf(&combo), text)
                      .arg(wanted)
                      .arg(field.width());
}

// A caption of the design: the name a control kind and a number make, as
// the designer's tools give every new control ("Label3", "page3").
// So is a control's own name of several words run together ("PlayerSkinList").
bool isDesignCaption(const QString& text, const QString& controlName) {
    static const QRegularExpression word(
        QStringLiteral("\\b(label|text|command|check|option|frame|combo|list|picture|image|page|form)\\d+\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression compound(QStringLiteral("^[A-Z][a-z]+([A-Z][a-z0-9]*)+$"));
    return word.match(text).hasMatch() || (text.trimmed() == controlName && compound.match(controlName).hasMatch());
}

QString textOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return plainText(*label);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* box = qobject_cast<QPlainTextEdit*>(w)) return box->toPlainText();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentIndex() >= 0 ? combo->currentText() : combo->placeholderText();
    if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
    return {};
}

// A box or button: it hides what lies under it.
bool isSolid(const QWidget* w) {
    return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QPushButton*>(w);
}

bool related(const QWidget* a, const QWidget* b) { return a->isAncestorOf(b) || b->isAncestorOf(a); }

// Everything the check finds wrong on `window`, shown on `display`.
QStringList screenFaults(QWidget& window, const QRect& display) {
    QStringList faults;
    const QRect placed = window.frameGeometry();
    if (placed.width() > display.width() || placed.height() > display.height())
        faults << QStringLiteral("%1 is %2 x %3 on a display of %4 x %5")
                      .arg(nameOf(&window))
                      .arg(placed.width())
                      .arg(placed.height())
                      .arg(display.width())
                      .arg(display.height());
    else if (!display.contains(placed))
        faults << QStringLiteral("%1 lies at (%2, %3), off the display").arg(nameOf(&window)).arg(placed.x()).arg(placed.y());

    std::vector<DrawnText> texts;
    std::vector<std::pair<QWidget*, QRect>> solids;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&window)) continue;
        const QString text = textOf(w);
        if (isDesignCaption(text, w->objectName())) faults << QStringLiteral("%1 shows the design caption \"%2\"").arg(nameOf(w), text);
        std::optional<QRect> drawn;
        if (auto* label = qobject_cast<QLabel*>(w))
            drawn = labelText(*label, faults);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            drawn = buttonText(*button, faults);
        else if (auto* box = qobject_cast<QPlainTextEdit*>(w); box && box->isReadOnly())
            textBoxText(*box, faults);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            lineEditText(*edit, faults);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            comboText(*combo, faults);
        const QPoint origin = w->mapTo(&window, QPoint(0, 0));
        if (isSolid(w)) solids.emplace_back(w, QRect(origin, w->size()));
        if (!drawn) continue;
        const QRect inWindow = drawn->translated(origin);
        // Whatever of the text lies outside a container is cut by it.
        for (QWidget* p = w->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget()) {
            const QRect area(p->mapTo(&window, QPoint(0, 0)), p->size());
            if (!withSoftEdge(area).contains(inWindow))
                faults << QStringLiteral("%1: \"%2\" runs out of %3").arg(nameOf(w), text.left(40), nameOf(p));
        }
        texts.push_back({w, text, inWindow});
    }
    // A pixel of the letters' soft edge may touch a neighbour.
    auto clash = [](const QRect& a, const QRect& b) { return a.adjusted(1, 1, -1, -1).intersects(b.adjusted(1, 1, -1, -1)); };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (!related(texts[i].control, texts[j].control) && clash(texts[i].rect, texts[j].rect))
                faults << QStringLiteral("\"%1\" (%2) runs into \"%3\" (%4)")
                              .arg(texts[i].text.left(40), nameOf(texts[i].control), texts[j].text.left(40),
                                   nameOf(texts[j].control));
        }
        // A text a box covers whole is a design's leftover nobody sees; one it
        // covers in part is cut by it.
        for (const auto& [solid, area] : solids) {
            if (!related(texts[i].control, solid) && clash(texts[i].rect, area) && !area.contains(texts[i].rect))
                faults << QStringLiteral("\"%1\" (%2) lies under %3").arg(texts[i].text.left(40),
                                                                          nameOf(texts[i].control), nameOf(solid));
        }
    }
    return faults;
}

// ---- the program on the demo install --------------------------------------

struct DisplaySize {
    int width;
    int height;
};

// The demo install with everything the screens show, built once for the
// executable: the screens only read it.
struct DemoInstall {
    DemoInstall() {
        // As the demo builder makes it: the aircraft folders are written from
        // the plain aircraft files, before these are enciphered.
        std::string error;
        const fs::path install = dir.path() / "install";
        const fs::path data = install / "Campaigns" / "CampaignData";
        if (demo::copyTree(fs::path(QEL_DEMO_SOURCES) / "install", install, error) <= 0) throw std::runtime_error(error);
        const auto key = resolveKeyBase(nullptr);
        if (!key.ok()) throw std::runtime_error(key.error().message);
        keyBase = *key;
        dataDir = install.string() + "\\Campaigns\\CampaignData\\";
        for (const auto& [from, to] : {std::pair{"source", source()}, std::pair{"userdata", user()}})
            if (demo::copyTree(fs::path(QEL_DEMO_SOURCES) / from, to, error) < 0) throw std::runtime_error(error);
        const std::function<int()> steps[] = {
            [&] { return demo::writeAircraftFolders(data, keyBase, error); },
            [&] { return demo::encipherListed(QEL_DEMO_SOURCES "/enciphered.txt", install, keyBase, error); },
            [&] { return demo::writePagePictures(data, error); },
            [&] { return demo::writeOfficePictures(data, error); },
            [&] { return demo::writeWorkshopsPictures(data, error); },
            [&] { return demo::writeDemoSprites(data, error); },
            [&] { return demo::writePilotPictures(data, error); },
            [&] { return demo::writeNewsPictures(data, error); },
            [&] { return demo::writeBriefingPictures(data, error); },
            // The day's weather for the briefing copies its sea.
            [&] { return demo::writeSeaTextures(source(), error); },
            [&] { return demo::writeAircraftSheetPictures(data, error); },
            [&] { return demo::writeDemoSkins(QEL_DEMO_SOURCES, install, error); },
            [&] { return demo::writeDemoMaps(QEL_DEMO_SOURCES, source(), data, error); },
            [&] { return demo::writeStagingSets(QEL_DEMO_SOURCES, source(), install, error); },
            [&] { return demo::writeSimulatorStandIns(source(), install, error); },
        };
        for (const auto& step : steps)
            if (step() < 0) throw std::runtime_error(error);
    }
    fs::path install() const { return dir.path() / "install"; }
    fs::path source() const { return dir.path() / "source"; }
    fs::path user() const { return dir.path() / "userdata"; }

    test::TempDir dir;
    std::string keyBase;
    std::string dataDir;
};

// Built on first use, while an application is up: the maps draw text.
const DemoInstall& demoInstall() {
    static const DemoInstall install;
    return install;
}

// The program's services and neighbours as main() builds them, over the
// test's fakes, on the demo install.
struct Program {
    Program() {
        const DemoInstall& demo = demoInstall();
        SharedState& s = t.state;
        s.GKeyBase = demo.keyBase;
        s.GCampaignDataDir = demo.dataDir;
        s.GInstallDir = demo.install().string() + "\\";
        s.GScenerySourceDir = demo.source().string() + "\\";
        s.GUserDataDir = demo.user().string() + "\\";
        s.GMenuMusic = true;
        t.context.screens = &screens;
        t.context.instanceLock = &lock;
        t.context.workshops = &workshops;
        t.context.neighbours = &neighbours;
        t.context.workshopsNeighbours = &workshopsNeighbours;
        t.context.pilots = &pilots;
        t.context.campaign = &campaign;
        t.context.briefing = &briefing;
        t.context.briefingRoom = &briefingRoom;
        t.context.enlist = &enlist;
        installFontSubstitutes();
        fixDisplaySize(s);
    }
    ~Program() { screens.unloadAll(); }

    // Pilot 1 of the demo, active, as the menu's "Campaign" reads him.
    void activePilot() {
        t.state.GCampaignPilotID = 1;
        GetPilotDossier(t.context, 1);
    }

    test::TestContext t;
    Screens screens{t.context};
    test::FakeInstanceLock lock;
    WorkshopsService workshops{t.context};
    CampaignMenuNeighbours neighbours{t.context, workshops};
    StagingWorkshopsNeighbours workshopsNeighbours{t.context, neighbours.installation()};
    PilotDossierNeighbours pilots{t.context, neighbours, workshops};
    CampaignScreenNeighbours campaign{t.context, neighbours, workshops, pilots};
    CampaignBriefingNeighbours briefing{t.context, workshops, neighbours.installation()};
    BriefingOfficeNeighbours briefingRoom{t.context};
    EnlistScreenNeighbours enlist{t.context};
};

// How the program opens a screen and fills it for the player.
struct ScreenRow {
    const char* screen;  // the class
    std::function<QWidget*(Program&)> open;
};

const std::string LONG_PROMPT =
    "Your pilot's dossier could not be saved: the disk is full. Nothing of his career was lost; free some room "
    "and try again.";

const ScreenRow SCREENS[] = {
    {"QELMenuScreen", [](Program& p) -> QWidget* {
         // Its load is the whole start-up; the menu shown after it is what is checked.
         auto* menu = new QELMenuScreen(p.t.context);
         menu->setAttribute(Qt::WA_DeleteOnClose);
         menu->scaleToDisplay();
         menu->showMenu();
         return menu;
     }},
    {"QELSceneryManager", [](Program& p) -> QWidget* {
         auto& w = p.screens.get<QELSceneryManager>();
         w.showScreen();
         return &w;
     }},
    {"QELPilotStats", [](Program& p) -> QWidget* {
         p.activePilot();
         auto& w = p.screens.get<QELPilotStats>();
         std::string mode = "maintain";
         w.PilotStatsMode(mode);
         w.PilotDossierScan();
         w.PilotDossierCurrent(1);
         w.showScreen();
         return &w;
     }},
    {"QELAddPilot", [](Program& p) -> QWidget* {
         // A British fighter pilot, his squadron taken from its history with "Done".
         auto& w = p.screens.get<QELAddPilot>();
         w.showScreen();
         auto pick = [&w](AddPilotControl list, const char* item) {
             auto* combo = static_cast<QComboBox*>(w.control(list));
             combo->setCurrentIndex(combo->findText(QString::fromLatin1(item)));
         };
         pick(AddPilotControl::NationsList, "Britain");
         w.form().NationsList_Click();
         pick(AddPilotControl::ServiceList, "Fighter");
         w.form().ServiceList_Click();
         w.form().SelectASquad_Click();
         if (auto* history = p.screens.find<QELSquadHistory>()) history->Back_Click();
         w.showScreen();
         return &w;
     }},
    {"QELSquadHistory", [](Program& p) -> QWidget* {
         SharedState& s = p.t.state;
         s.GPlayerNation = "Britain";
         s.GPlayerSide = "Britain";
         s.GSquadronRole = "Fighter";
         s.GPlayerSquadron = "56Sqn";
         s.GSquadHistoryByRecord = false;
         auto& w = p.screens.get<QELSquadHistory>();
         w.show();
         return &w;
     }},
    {"QELCampaignManager", [](Program& p) -> QWidget* {
         p.activePilot();
         auto& w = p.screens.get<QELCampaignManager>();
         // The office entered as the menu's "Campaign" enters it, with the day's news.
         EXPECT_EQ(w.DataRefresh(), RefreshOutcome::Done);
         p.t.random.script({0.5f, 0.9f, 0.0f, 0.0f, 0.5f});
         w.DutyRoster();
         w.Form_Preload();
         p.screens.unload<QELNews>();
         w.show();
         return &w;
     }},
    {"QELMissionBrief", [](Program& p) -> QWidget* {
         p.activePilot();
         SharedState& s = p.t.state;
         s.GBriefingMapPath = s.GScenerySourceDir + "Period\\1917\\map\\alt_low.bmp";
         auto& office = p.screens.get<QELCampaignManager>();
         EXPECT_EQ(office.DataRefresh(), RefreshOutcome::Done);
         p.t.random.script({0.5f, 0.9f, 0.0f, 0.0f, 0.5f});
         office.DutyRoster();
         // The office's " Briefing Room": the mission set up and the room shown over the office.
         office.GoMission_Click();
         for (const std::string& box : p.t.ui.texts("messageBox")) ADD_FAILURE() << box;
         return p.screens.find<QELMissionBrief>();
     }},
    {"QELDutyRoom", [](Program& p) -> QWidget* {
         p.activePilot();
         EXPECT_EQ(p.screens.get<QELCampaignManager>().DataRefresh(), RefreshOutcome::Done);
         // The widest status the table shows.
         p.t.state.GSquadStatus[2] = "Presumed Dead";
         auto& w = p.screens.get<QELDutyRoom>();
         w.Form_Preload();
         w.show();
         return &w;
     }},
    {"QELNews", [](Program& p) -> QWidget* {
         p.activePilot();
         SharedState& s = p.t.state;
         s.GDateText = "15 May 1917";
         s.GNewspaperName = "The Daily Chronicle";
         s.GNewsTopLine = "The War In The Air";
         auto& w = p.screens.get<QELNews>();
         w.DisplayData(" The War Continues!!", "The guns on the Western Front were heard again today.",
                       "Famous Ace Dies", "Captain Albert Ball, the great ace, has fallen over Annoeullin.");
         w.showPage();
         return &w;
     }},
    {"QELMissionDebrief", [](Program& p) -> QWidget* {
         InformationPage page;
         page.mode = PageMode::Medals;
         page.heading = "SQUADRON DEBRIEF";
         page.text1 = LONG_PROMPT;
         page.text2 = "Claims: 1 Albatros DIII, awaiting confirmation";
         page.medals = {"MC", "Null", "DSO", "Null", "VC"};
         showInformationPage(p.t.context, page);
         return p.screens.find<QELMissionDebrief>();
     }},
    {"QELClaimForm", [](Program& p) -> QWidget* {
         p.activePilot();
         p.t.state.GSquadronUnitName = "No. 60 Squadron Royal Flying Corps";
         p.t.state.GEnemyCountry = "Germany";
         ClaimFormScreens(p.t.context).showClaimForm("Britain", 5, 1);
         return p.screens.find<QELClaimForm>();
     }},
    {"QELConfirm", [](Program& p) -> QWidget* {
         auto& w = p.screens.get<QELConfirm>();
         w.DisplayPrompt("Craft is not available! You will be unable to enlist - still exit?");
         return &w;
     }},
    {"QELMessage", [](Program& p) -> QWidget* {
         auto& w = p.screens.get<QELMessage>();
         w.DisplayMessage(LONG_PROMPT);
         return &w;
     }},
    {"QELMessageLarge", [](Program& p) -> QWidget* {
         auto& w = p.screens.get<QELMessageLarge>();
         w.DisplayMessage(LONG_PROMPT + "\r\n\r\n" + LONG_PROMPT);
         return &w;
     }},
    {"QELAircraftStats", [](Program& p) -> QWidget* {
         // The demo's longest sheet: a two-seater, with the longer role sentence.
         std::string nation = "Britain", craft = "BristolF2B";
         showAircraftSheet(p.t.context, nation, craft);
         return p.screens.find<QELAircraftStats>();
     }},
    {"QELDialogue", [](Program& p) -> QWidget* {
         auto& w = p.screens.get<QELDialogue>();
         w.DisplayPrompt("Staging the season's files, please wait...");
         return &w;
     }},
    {"QELMissionDialogue", [](Program& p) -> QWidget* {
         auto& w = p.screens.get<QELMissionDialogue>();
         w.DisplayPrompt2("MissionTime: T + 00:12:40   Press Continue ");
         return &w;
     }},
    {"QELBlankBackground", [](Program& p) -> QWidget* {
         auto& w = p.screens.get<QELBlankBackground>();
         w.show();
         return &w;
     }},
    {"QELSplashScreens", [](Program& p) -> QWidget* {
         auto& w = p.screens.get<QELSplashScreens>();
         w.show();
         return &w;
     }},
};

// A fresh application on an offscreen display of the size: the display is
// fixed when the application starts.
class ScreenFit : public ::testing::TestWithParam<DisplaySize> {
protected:
    void SetUp() override {
        const DisplaySize size = GetParam();
        const fs::path config = configDir.path() / "display.json";
        std::ofstream(config) << "{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"Display\", \"x\": 0, "
                                 "\"y\": 0, \"width\": "
                              << size.width << ", \"height\": " << size.height
                              << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
        platform = "offscreen:configfile=" + config.string();
        argv[2] = platform.data();
        app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app.reset(); }

    test::TempDir configDir;
    std::string platform;
    int argc = 3;
    char arg0[5] = "test";
    char arg1[10] = "-platform";
    char* argv[4] = {arg0, arg1, nullptr, nullptr};
    std::unique_ptr<QApplication> app;
};

TEST_P(ScreenFit, EveryScreenShowsItsTextsWholeOnTheDisplay) {
    const DisplaySize size = GetParam();
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, size.width, size.height));
    const QRect display(0, 0, size.width, size.height);
    for (const ScreenRow& row : SCREENS) {
        SCOPED_TRACE(row.screen);
        Program program;
        QWidget* screen = row.open(program);
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->isVisible());
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        const QStringList faults = screenFaults(*screen, display);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        if (const char* shots = std::getenv("QELVANE_SCREEN_SHOTS"))
            screen->grab().save(QStringLiteral("%1/%2-%3.png").arg(QString::fromLocal8Bit(shots),
                                                                   QString::fromLatin1(row.screen))
                                    .arg(size.width));
        if (screen->testAttribute(Qt::WA_DeleteOnClose)) screen->close();
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, ScreenFit, ::testing::Values(DisplaySize{1024, 768}, DisplaySize{1280, 1024}),
                         [](const ::testing::TestParamInfo<DisplaySize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A label button lit under the pointer goes back to its colour when the
// pointer leaves the screen, when a page opens over it, and when the screen
// is hidden (for another screen) and shown again.
class HoverReset : public ScreenFit {};

TEST_P(HoverReset, ALitLabelGoesBackWhenThePointerLeavesItsScreen) {
    auto ink = [](const QLabel* label) { return label->palette().color(QPalette::WindowText); };
    auto moveOver = [](QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    };
    struct Way {
        const char* name;
        std::function<void(Program&, QWidget&)> leave;
    };
    const Way ways[] = {
        {"the pointer leaves", [](Program&, QWidget& screen) {
             QEvent leave(QEvent::Leave);
             QApplication::sendEvent(&screen, &leave);
         }},
        {"a page opens over it", [](Program& p, QWidget& screen) {
             p.screens.get<QELMessage>().DisplayMessage("Pilot retired.");
             // What the window system tells the screen as the page takes the
             // activation (the offscreen platform hands it on only now and then).
             QEvent deactivate(QEvent::WindowDeactivate);
             QApplication::sendEvent(&screen, &deactivate);
             p.screens.unload<QELMessage>();
         }},
        {"hidden and shown again", [](Program&, QWidget& screen) {
             screen.hide();
             screen.show();
         }},
    };
    int lit = 0;
    for (const ScreenRow& row : SCREENS) {
        SCOPED_TRACE(row.screen);
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            Program program;
            QWidget* screen = row.open(program);
            ASSERT_TRUE(screen);
            screen->activateWindow();
            for (int i = 0; i < 5; ++i) QApplication::processEvents();
            for (LabelButton* label : screen->findChildren<LabelButton*>()) {
                if (!label->isVisible() || !label->isEnabled()) continue;
                const QColor normal = ink(label);
                moveOver(label);
                if (ink(label) == normal) continue;  // no hover on this one
                ++lit;
                way.leave(program, *screen);
                QApplication::processEvents();
                EXPECT_EQ(ink(label).name(), normal.name()) << label->objectName().toStdString();
                moveOver(screen);
            }
            if (screen->testAttribute(Qt::WA_DeleteOnClose)) screen->close();
        }
    }
    EXPECT_GT(lit, 0);
}

INSTANTIATE_TEST_SUITE_P(Display, HoverReset, ::testing::Values(DisplaySize{1024, 768}),
                         [](const ::testing::TestParamInfo<DisplaySize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Every screen class of the program has its row, so that a new one is checked too.
TEST(ScreenFitTable, HoldsEveryScreenOfTheProgram) {
    std::set<std::string> rows;
    for (const ScreenRow& row : SCREENS) rows.insert(row.screen);
    const std::regex declared(R"(^class\s+(QEL\w+)\s*(final\s*)?:\s*public)");
    int found = 0;
    for (const auto& entry : fs::recursive_directory_iterator(QEL_SOURCE_DIR "/src")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, declared)) continue;
            ++found;
            EXPECT_TRUE(rows.count(m[1].str())) << m[1].str() << " (" << entry.path().string() << ") has no row";
        }
    }
    EXPECT_EQ(found, int(std::size(SCREENS)));
}

} // namespace
} // namespace qel
