// The Workshops screen's controls besides the option buttons: the sound
// levels with their presets, the two lists of the runtime settings and the
// field-of-view boxes. Each click goes to the logic of workshops_controls and
// the controls are then filled from the shared state again.

#include "QELSceneryManager.h"

#include "platform/win1252.h"
#include "shell/PageWidgets.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "weather/workshops_neighbours.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qel {

namespace {

// The sound levels stand side by side in their frame, each a caption, its
// box and the box's "U" over "D".
constexpr int SOUND_SLOT_LEFT = 10;
// A slot's contents end 115 pixels after its left edge (a step button starts at 97 and is 18
// wide), so 130 leaves a gap of 15 before the next caption.
constexpr int SOUND_SLOT_WIDTH = 130;
// The presets stand under the sound levels' frame, on the screen.
constexpr QRect PRESET_PLACES[] = {QRect(486, 94, 126, 24), QRect(618, 94, 126, 24)};
// The field-of-view rows in their frame, and "SET FOV" under them.
constexpr int FOV_TOP = 18;
// Two rows fit above "SET FOV": they start at 18 and 42, and a third would start at 66, the very
// top of that button.
constexpr int FOV_ROW = 24;
constexpr QRect SET_FOV_PLACE(36, 66, 96, 20);
constexpr QRect LIST_PLACE(10, 20, 154, 19);

// The parent frame owns the box and deletes it, so the pointer returned here is only for access
// and must not be deleted by the caller.
QLineEdit* lockedBox(QWidget* parent, std::string_view name, QRect place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(fromWin1252(name));
    box->setGeometry(place);
    box->setFont(pageFont(9, true, false));
    box->setAlignment(Qt::AlignCenter);
    // Only the step buttons and the presets change it.
    box->setReadOnly(true);
    // Read-only alone would still let a click or the Tab key put the cursor in the box.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// An entry's text is also its key: the click handlers pass the current text on, and the refresh
// looks the stored text up again with findText. Changing a text therefore affects more than its
// looks.
QComboBox* levelList(QWidget* parent, const LevelList& list) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(fromWin1252(list.name));
    for (const LevelListEntry& entry : list.entries) combo->addItem(fromWin1252(entry.text));
    combo->setGeometry(LIST_PLACE);
    combo->setFont(pageFont(8, false, false));
    return combo;
}

} // namespace

// Needs the frames in m_frames already, since at() throws for a missing one. It must itself run
// before connectOptionControls and refreshOptionControls, which use the pointers set here without
// testing them.
void QELSceneryManager::createOptionControls() {
    QGroupBox* sounds = m_frames.at(WorkshopsFrame::SoundLevels);
    for (const SoundLevelRow& row : SOUND_LEVEL_ROWS) {
        // Rows count from 1: row 1 starts at 10, row 2 at 140 and row 3 at 270.
        const int left = SOUND_SLOT_LEFT + (row.row - 1) * SOUND_SLOT_WIDTH;
        auto* caption = new QLabel(fromWin1252(row.caption), sounds);
        caption->setObjectName(fromWin1252(row.box) + QStringLiteral("Label"));
        caption->setGeometry(left, 22, 56, 24);
        caption->setFont(pageFont(8, true, false));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_soundBoxes[row.level] = lockedBox(sounds, row.box, QRect(left + 60, 20, 36, 28));
        // The bool in the key is the direction, true for up. connectOptionControls hands it on
        // unchanged as the "up" argument of the click.
        m_soundSteps[{row.level, true}] =
            pushButton(QStringLiteral("U"), fromWin1252(row.upButton), sounds, QRect(left + 97, 20, 18, 14), 6);
        m_soundSteps[{row.level, false}] =
            pushButton(QStringLiteral("D"), fromWin1252(row.downButton), sounds, QRect(left + 97, 34, 18, 14), 6);
    }
    // The number of the preset's enumerator indexes both this array and PRESET_PLACES, so it has
    // to be 0 or 1 and both arrays must keep the same order.
    QPushButton** presets[] = {&RealisticSounds, &HollywoodSounds};
    for (const SoundPresetRow& row : SOUND_PRESET_ROWS) {
        const auto i = static_cast<std::size_t>(row.preset);
        *presets[i] = pushButton(fromWin1252(row.caption), fromWin1252(row.button), this, PRESET_PLACES[i], 8);
        (*presets[i])->setToolTip(fromWin1252(row.toolTip));
    }

    FMSetting = levelList(m_frames.at(WorkshopsFrame::PlayerFlightModel), FLIGHT_MODEL_LIST);
    WeaponsSetting = levelList(m_frames.at(WorkshopsFrame::PlayersGunsOnly), WEAPONS_LIST);

    QGroupBox* view = m_frames.at(WorkshopsFrame::PlayerFieldOfView);
    for (const FovBoxRow& row : FOV_BOX_ROWS) {
        // The enumerator's number is the row: box 0 stands at 18 and box 1 at 42.
        const int top = FOV_TOP + static_cast<int>(row.box) * FOV_ROW;
        auto* label = new QLabel(fromWin1252(row.label), view);
        label->setObjectName(fromWin1252(row.name) + QStringLiteral("Label"));
        label->setGeometry(6, top, 112, 22);
        label->setFont(pageFont(8, false, false));
        m_fovBoxes[row.box] = lockedBox(view, row.name, QRect(118, top, 26, 22));
        m_fovSteps[{row.box, true}] =
            pushButton(QStringLiteral("U"), fromWin1252(row.upButton), view, QRect(145, top, 16, 11), 5.5);
        m_fovSteps[{row.box, false}] =
            pushButton(QStringLiteral("D"), fromWin1252(row.downButton), view, QRect(145, top + 11, 16, 11), 5.5);
    }
    SetFOV = pushButton(QStringLiteral("SET FOV"), QStringLiteral("SetFOV"), view, SET_FOV_PLACE, 8);
    SetFOV->setToolTip(QStringLiteral("Set All Craft to FOV selected above"));

    // The second pair of "MP Aircraft Config" stands in a box of its own.
    auto* backup = new QFrame(m_frames.at(WorkshopsFrame::MPAircraftConfig));
    backup->setObjectName(QStringLiteral("MPBackupBox"));
    backup->setGeometry(MP_BACKUP_BOX.left, MP_BACKUP_BOX.top, MP_BACKUP_BOX.width, MP_BACKUP_BOX.height);
    // The selector names this one object, so the border does not spread to other frames.
    backup->setStyleSheet(QStringLiteral("QFrame#MPBackupBox { border: 1px solid rgb(150, 132, 96); background: transparent; }"));
    // The frame is only decoration. Mouse events pass through it, and lower() puts it behind its
    // siblings so that it cannot cover the option buttons it surrounds.
    backup->setAttribute(Qt::WA_TransparentForMouseEvents);
    backup->lower();
}

// To be called once after the controls exist; a second call would connect each button twice and
// make one click count as two steps. The loops copy the key into the lambda, because the loop's
// own variable is gone when the click comes.
void QELSceneryManager::connectOptionControls() {
    for (const auto& [key, button] : m_soundSteps)
        connect(button, &QPushButton::clicked, this, [this, key = key] { soundStepClicked(key.first, key.second); });
    connect(RealisticSounds, &QPushButton::clicked, this, [this] { soundPresetClicked(SoundPreset::Realistic); });
    connect(HollywoodSounds, &QPushButton::clicked, this, [this] { soundPresetClicked(SoundPreset::Ambient); });
    for (const auto& [key, button] : m_fovSteps)
        connect(button, &QPushButton::clicked, this, [this, key = key] { fovStepClicked(key.first, key.second); });
    // activated is sent for the user's choice only, not for setCurrentIndex. The refresh that
    // follows a choice can therefore set the list without starting the handler again.
    connect(FMSetting, &QComboBox::activated, this, [this] { FMSetting_Click(); });
    connect(WeaponsSetting, &QComboBox::activated, this, [this] { WeaponsSetting_Click(); });
    connect(SetFOV, &QPushButton::clicked, this, [this] { SetAircraftFOVs_click(); });
}

// The row of each level or box holds a pointer to a member of the shared state, and s.* reads the
// text through it. A new box thus needs a table row, not a new line here.
void QELSceneryManager::refreshOptionControls() {
    const SharedState& s = m_context.state;
    for (const auto& [level, box] : m_soundBoxes) box->setText(fromWin1252(s.*soundLevelRow(level).text));
    for (const auto& [which, box] : m_fovBoxes) box->setText(fromWin1252(s.*fovBoxRow(which).text));
    // findText gives -1 for a text that is not in the list, and index -1 leaves the list with
    // nothing selected.
    FMSetting->setCurrentIndex(FMSetting->findText(fromWin1252(s.FMSetting)));
    WeaponsSetting->setCurrentIndex(WeaponsSetting->findText(fromWin1252(s.WeaponsSetting)));
}

// The box is not touched directly: the step changes the shared state and refresh() shows whatever
// value came of it. The other handlers below follow the same pattern.
void QELSceneryManager::soundStepClicked(SoundLevel level, bool up) {
    stepSoundLevel(m_context.state, level, up);
    refresh();
}

void QELSceneryManager::soundPresetClicked(SoundPreset preset) {
    applySoundPreset(m_context.state, preset);
    refresh();
}

void QELSceneryManager::fovStepClicked(FovBox box, bool up) {
    stepFieldOfView(m_context.state, box, up);
    refresh();
}

void QELSceneryManager::FMSetting_Click() {
    // The qel:: prefix is needed, because inside the class the plain name finds this method and
    // not the free function that changes the state.
    qel::FMSetting_Click(m_context.state, toWin1252(FMSetting->currentText()));
    refresh();
}

void QELSceneryManager::WeaponsSetting_Click() {
    qel::WeaponsSetting_Click(m_context.state, toWin1252(WeaponsSetting->currentText()));
    refresh();
}

void QELSceneryManager::SetAircraftFOVs_click() {
    // Without a neighbours object the click changes nothing and only the refresh runs.
    if (m_context.workshopsNeighbours) m_context.workshopsNeighbours->SetAircraftFOVs_click();
    refresh();
}

} // namespace qel
