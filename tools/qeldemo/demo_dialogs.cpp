/*
 * Builds the demo's dialog files and enciphers its dialogue file. writeDialogSets writes a small
 * XML file per dialog and captioned BMPs for each mode below the source root, then creates empty
 * folders in the install. encipherDialogue separately replaces the plain UI/MediaDialogue.xml with
 * its enciphered form, so that file must already exist. Both report failure as -1 with the error
 * text set.
 */
#include "demo_dialogs.h"

#include "record_file_crypt.h"

#include "data/key_base.h"
#include "platform/text_file.h"
#include "platform/win_path.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <array>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

// The mode serves as folder name, XML attribute and caption, so changing it changes all three.
struct ModeLook {
    const char* mode;
    QColor tint;
};
const std::array<ModeLook, 3> MODES{{
    {"QC", QColor(96, 112, 72)},
    {"Campaign", QColor(120, 92, 60)},
    {"Multiplayer", QColor(70, 90, 120)},
}};

constexpr std::array<const char*, 4> OUTCOMES{"outcome_success", "outcome_killed", "outcome_captured", "outcome_ditched"};
constexpr std::array<const char*, 2> COMMON_SCREENS{"common_background", "common_frame"};
constexpr std::array<const char*, 2> DIALOGS{"debrief_dialog", "mission_end_dialog"};

// A small picture: the mode's tint darkening downwards, with its caption.
std::string bmpBytes(const QColor& tint, const QString& caption) {
    QImage image(128, 96, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient fill(0, 0, 0, image.height());
    fill.setColorAt(0, tint.lighter(140));
    fill.setColorAt(1, tint.darker(160));
    painter.fillRect(image.rect(), fill);
    painter.setPen(QColor(236, 226, 200));
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, caption);
    painter.end();
    // The BMP is encoded in memory so that pictures can go through the same atomic write as the
    // XML.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes.toStdString();
}

} // namespace

// Returns the number of files, not folders: 3 modes with 2 XML files, 4 outcomes and 2 common
// screens each give 24.
int writeDialogSets(const fs::path& sourceRoot, const fs::path& installRoot, std::string& error) {
    int written = 0;
    // Writes one file, creating its parent folders first, and counts it only on success. The
    // folder error is not examined here; a missing folder shows up as a failed write, which sets
    // the message.
    auto put = [&](const fs::path& file, std::string_view bytes) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (WriteResult result = writeFileAtomic(file, bytes); !result) {
            error = "cannot write " + file.string() + ": " + result.reason();
            return false;
        }
        ++written;
        return true;
    };
    for (const ModeLook& look : MODES) {
        const fs::path set = sourceRoot / "Dialogs" / look.mode;
        for (const char* dialog : DIALOGS) {
            const std::vector<std::string> lines{
                "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
                "<Dialog Name=\"" + std::string(dialog) + "\" Mode=\"" + look.mode + "\">",
                "</Dialog>",
            };
            if (!put(set / (std::string(dialog) + ".xml"), joinCrlf(lines))) return -1;
        }
        for (const char* outcome : OUTCOMES)
            if (!put(set / "Uires" / "outcomes" / (std::string(outcome) + ".bmp"),
                     bmpBytes(look.tint, QString("%1\n%2").arg(look.mode, outcome))))
                return -1;
        for (const char* screen : COMMON_SCREENS)
            if (!put(set / "Uires" / "common_screens" / (std::string(screen) + ".bmp"),
                     bmpBytes(look.tint.darker(120), QString("%1\n%2").arg(look.mode, screen))))
                return -1;
    }
    // The names contain backslashes, which only Windows takes as separators, so the joined path
    // goes through WinPath::native. Folders that already exist are no error, which lets this run
    // over an existing install.
    for (const char* folder : {"Dialogs", "Uires\\Outcomes", "Uires\\common_screens", "help\\helpers\\types"}) {
        std::error_code ec;
        fs::create_directories(WinPath::native(installRoot.string() + "/" + folder), ec);
        if (ec) {
            error = "cannot create " + std::string(folder) + " in " + installRoot.string() + ": " + ec.message();
            return -1;
        }
    }
    return written;
}

// Reads and replaces the same file, so it expects plain text: a second call would read the first
// call's output. Returns 1, the one file written.
int encipherDialogue(const fs::path& sourceRoot, std::string_view keyBase, std::string& error) {
    const fs::path file = WinPath::native(sourceRoot.string() + "/UI/MediaDialogue.xml");
    Result<std::string> plain = readFileContents(file);
    if (!plain) {
        error = plain.error().message;
        return -1;
    }
    // The whole result is made in memory before the write, so a failure here leaves the plain file
    // as it was.
    Result<std::string> enciphered = crypt::encipherLineFile(*plain, keyBase, DIALOGUE_KEY_SEED, file.string());
    if (!enciphered) {
        error = file.string() + ": " + enciphered.error().message;
        return -1;
    }
    if (WriteResult result = writeFileAtomic(file, *enciphered); !result) {
        error = "cannot write " + file.string() + ": " + result.reason();
        return -1;
    }
    return 1;
}

} // namespace qel::demo
