/*
 * Gives the dossier screen tests a view that draws nothing and remembers what it was told,
 * together with a base class that owns the view and a PilotStats wired to it. PilotStats writes to
 * the view through the PilotStatsView interface, and the tests read its public fields afterwards.
 * Setters keep the last value, while the calls list keeps the order of the events recorded there.
 * The base class also writes dossiers and pictures into the temporary install, which has to happen
 * before the scan or click that reads them.
 */
#pragma once
// The Pilot Dossiers screen's logic over a temporary install, with a view
// that records what it was told and loads a "picture" when the file starts
// as a bitmap does.

#include "pilots/dossier_display.h"
#include "pilots/pilot_stats.h"
#include "pilots/pilot_stats_view.h"

#include "platform/ui.h"

#include "pilot_fixture.h"

#include <map>
#include <optional>

namespace qel::test {

class RecordingPilotStatsView : public PilotStatsView {
public:
    void setDossierTexts(const DossierTexts& t) override {
        texts = t;
        calls.push_back("texts");
    }
    void setDossierLook(const DossierLook& l) override {
        look = l;
        calls.push_back("look");
    }
    // Index and total are stored without an entry in calls, as are captions, labels and log texts.
    // An unchanged calls list therefore says nothing about them.
    void setIndexText(const std::string& text) override { index = text; }
    void setTotalText(const std::string& text) override { total = text; }

    bool loadPicture(DossierPicture picture, const std::filesystem::path& file) override {
        // Recorded before the file is looked at, so failed attempts are in the list too.
        calls.push_back("load " + file.filename().string());
        auto bytes = readFileBytes(file);
        // A failed load leaves the earlier picture recorded. It disappears if the code under test
        // calls clearPicture, which lets tests tell "cleared" from "left as it was".
        if (!bytes || !bytes->starts_with("BM")) return false;
        pictures[picture] = file.filename().string();
        return true;
    }
    void clearPicture(DossierPicture picture) override {
        calls.push_back("clear");
        pictures[picture].clear();
    }
    void setPictureVisible(DossierPicture picture, bool visible) override { pictureVisible[picture] = visible; }
    void setMedalCaption(int place, const std::string& caption) override { medalCaptions[place] = caption; }
    void setPhotoHint(const std::string& text) override { photoHint = text; }
    void setPhotoHintVisible(bool visible) override { photoHintVisible = visible; }

    void setLogTitle(const std::string& title) override { logTitle = title; }
    void setLogText(const std::string& text) override { logText = text; }
    void setLogVisible(bool visible) override { logVisible = visible; }
    void setLogPageLabel(const std::string& label) override { logPage = label; }

    void setLabelVisible(PilotStatsLabel label, bool visible) override { labelVisible[label] = visible; }
    void setLabelEnabled(PilotStatsLabel label, bool enabled) override { labelEnabled[label] = enabled; }
    void setPointer(PilotStatsPointer pointer) override {
        calls.push_back(pointer == PilotStatsPointer::Hourglass ? "hourglass" : "pointer normal");
    }

    void showScreen() override { calls.push_back("show"); }
    void unloadScreen() override { calls.push_back("unload"); }
    void showInformationPage(const InformationPage& page) override { pages.push_back(page); }
    void openEnlistment() override { calls.push_back("enlist"); }
    void returnToMainMenu() override { calls.push_back("main menu"); }

    // The labels a test asks about are known to have been set.
    bool visible(PilotStatsLabel label) const { return labelVisible.at(label); }
    bool enabled(PilotStatsLabel label) const { return labelEnabled.at(label); }
    // Empty both for a picture that was never loaded and for one that was cleared.
    std::string picture(DossierPicture p) const { return pictures.contains(p) ? pictures.at(p) : std::string(); }

    std::vector<std::string> calls;
    DossierTexts texts;
    DossierLook look;
    std::string index, total;
    std::map<DossierPicture, std::string> pictures;
    std::map<DossierPicture, bool> pictureVisible;
    std::map<int, std::string> medalCaptions;
    std::string photoHint;
    // Unset until the first call, so a comparison with false fails if the view was never told.
    std::optional<bool> photoHintVisible;
    std::string logTitle, logText, logPage;
    std::optional<bool> logVisible;
    std::map<PilotStatsLabel, bool> labelVisible, labelEnabled;
    std::vector<InformationPage> pages;
};

// Pilot 3: a French sergeant, inactive unless a test makes him active.
inline std::vector<std::string> frenchDossier() {
    auto lines = sampleDossier();
    lines[1] = "France";
    lines[2] = "SPA3";
    lines[3] = "Sergent";
    // One byte per accented letter, as in a single-byte code page and not UTF-8, so reading and
    // showing such names is exercised as well.
    lines[4] = "Ren\xe9";
    lines[5] = "Lef\xe8vre";
    lines[18] = "2";
    // Index 18 is the medal count and 19 to 23 the five names. With a count of 2 and "Null"
    // throughout, the first two places take the French default.
    for (int k = 19; k <= 23; ++k) lines[static_cast<size_t>(k)] = "Null";
    lines[83] = "SPA3 Cigognes";
    lines[86] = "Nieuport 17";
    return lines;
}

class PilotStatsTest : public PilotFolderTest {
protected:
    void SetUp() override {
        // The folder has to exist before the pictures can be written into it.
        PilotFolderTest::SetUp();
        // Every dossier has an emblem to fall back on.
        writePicture("ScratchPad/Britainblank.bmp");
        // Without these two, drawing a dossier that has no emblem of its own would raise the
        // emblem warning, and tests that expect no messages would fail.
        writePicture("ScratchPad/Franceblank.bmp");
    }
    void writeDossier(int pilot, const std::vector<std::string>& lines) {
        writeData("Pilots/Pilot" + std::to_string(pilot) + "Dossier.txt", lines);
    }
    // A stand-in bitmap: the recording view takes a file that starts "BM" for a picture.
    void writePicture(const std::string& relative) { writeData(relative, {"BM picture"}); }
    bool dataExists(const std::string& relative) const {
        return std::filesystem::exists(dir.path() / "Install/Campaigns/CampaignData" / relative);
    }
    // Dossiers 3 (French) and 7 (British), with their pictures, logs and claims.
    void writeDossiers37() {
        writeDossier(3, frenchDossier());
        writeDossier(7, sampleDossier());
        // The photo is Pilot6.bmp because dossier 7 looks for the number one below its own. Pilot
        // 3 gets no photo.
        for (const char* picture : {"Nations/France.bmp", "Nations/Britain.bmp", "ScratchPad/56Sqn.bmp",
                                    "ScratchPad/Franceblank.bmp", "Medals/Croix de Guerre.bmp", "Medals/MC.bmp",
                                    "PilotPhotos/Britain/Pilot6.bmp"})
            writePicture(picture);
    }

    // Stands before stats so that it is built first and destroyed last, since stats is given a
    // reference to it.
    RecordingPilotStatsView view;
    PilotStats stats{t.context, neighbours, view};
};

} // namespace qel::test
