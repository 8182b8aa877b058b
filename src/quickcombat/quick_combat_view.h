#pragma once
// What the quick-combat option set asks of its screen: the texts, items and
// enabled states of the option controls, the colour of the "Against" text
// and the pointer. Both quick-combat screens implement it over their widgets
// (a control a screen lacks, such as PilotSkillList on CFS3's quick combat,
// is ignored there); tests record it.

#include <string>
#include <string_view>

namespace qel {

// The controls of the option set, named as on the screens.
enum class QCControl {
    QCType,
    NumWingmen,
    NumEnemyWingmen,
    EnemyPilotSkillList,
    EnemyGroundSkillList,
    FlakGunnersSkillList,
    LocationList,
    TODList,
    SituationList,
    NationsList,
    EnemyAircraftList,
    SeasonsList,
    SeasonTypeList,
    PayloadList,
    PilotSkillList,  // the main menu's screen only
    EnemySkinList,
    LoadoutLabel,
    Against,         // a label on the main menu's screen, a text box on CFS3's quick combat
    FuelPercent,
    AmmoPercent,
    Range,
};

enum class AgainstColour {
    Normal,  // RGB(225,199,128): a dogfight
    Dimmed,  // RGB(64,0,0): a free flight
};

enum class QCPointer { Hourglass, NoDrop };

class QuickCombatView {
public:
    virtual ~QuickCombatView() = default;

    // What a list or box shows (Windows-1252 bytes), chosen or typed.
    virtual std::string text(QCControl control) const = 0;
    virtual void setText(QCControl control, std::string_view text) = 0;
    // Removes every item and empties the text.
    virtual void clearItems(QCControl control) = 0;
    virtual void addItem(QCControl control, std::string_view item) = 0;
    virtual void setEnabled(QCControl control, bool enabled) = 0;
    virtual void setAgainstColour(AgainstColour colour) = 0;
    virtual void setPointer(QCPointer pointer) = 0;
};

} // namespace qel
