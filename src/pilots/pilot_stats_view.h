#pragma once
// What the Pilot Dossiers screen's logic asks of its widgets: the dossier's
// texts and colours, the pictures, the log box, the label buttons, the
// pointer, and the screens it hands over to. The Qt screen implements it;
// tests record it.

#include <filesystem>
#include <string>

namespace qel {

struct DossierLook;
struct DossierTexts;
struct InformationPage;

// The label buttons the logic shows, hides, enables and disables.
enum class PilotStatsLabel {
    NextPilot, PrevPilot, SelectPilot, ChangeActivePilot, ActivePilot, ClearLog, Back, Main,
    NewPilot, EnlistPilotBox, DeletePilot, Help, Index, Outof, Total,
    PrevLogPage, NextLogPage, ViewLog, ViewClaims,
};

enum class DossierPicture { Roundel, Emblem, Photo, Medal0, Medal1, Medal2, Medal3, Medal4 };
inline DossierPicture medalPicture(int place) {
    return static_cast<DossierPicture>(static_cast<int>(DossierPicture::Medal0) + place);
}

enum class PilotStatsPointer { Hourglass, Normal };

class PilotStatsView {
public:
    virtual ~PilotStatsView() = default;

    virtual void setDossierTexts(const DossierTexts& texts) = 0;
    virtual void setDossierLook(const DossierLook& look) = 0;
    virtual void setIndexText(const std::string& text) = 0;
    virtual void setTotalText(const std::string& text) = 0;

    // False when the file is no picture; the image then keeps what it showed.
    virtual bool loadPicture(DossierPicture picture, const std::filesystem::path& file) = 0;
    virtual void clearPicture(DossierPicture picture) = 0;
    virtual void setPictureVisible(DossierPicture picture, bool visible) = 0;
    virtual void setMedalCaption(int place, const std::string& caption) = 0;  // place 0..4
    virtual void setPhotoHint(const std::string& text) = 0;
    virtual void setPhotoHintVisible(bool visible) = 0;

    virtual void setLogTitle(const std::string& title) = 0;
    virtual void setLogText(const std::string& text) = 0;
    virtual void setLogVisible(bool visible) = 0;
    virtual void setLogPageLabel(const std::string& label) = 0;

    virtual void setLabelVisible(PilotStatsLabel label, bool visible) = 0;
    virtual void setLabelEnabled(PilotStatsLabel label, bool enabled) = 0;
    virtual void setPointer(PilotStatsPointer pointer) = 0;

    // Makes the screen visible; unloads it.
    virtual void showScreen() = 0;
    virtual void unloadScreen() = 0;
    // Shows the information page without waiting for it to be closed.
    virtual void showInformationPage(const InformationPage& page) = 0;
    // The screens this one hands over to: the enlistment ("Enlist New Pilot")
    // and the main menu ("Main Menu").
    virtual void openEnlistment() = 0;
    virtual void returnToMainMenu() = 0;
};

} // namespace qel
