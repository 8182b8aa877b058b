/*
 * Checks one aircraft variant against its enciphered certificate and leaves the verdict in
 * GCraftInvalid. QELCraftCertify first tests the name, finds the files and takes their lengths;
 * only then does it build the key and let certificateMatches decipher and compare. Deciphering
 * works on key state held in SharedState and moves it on, so the key must be built just before and
 * the lines taken in order.
 */
#include "staging/craft_certify.h"

#include "data/data_file_cipher.h"
#include "data/record_file.h"
#include "platform/text_file.h"
#include "platform/win_path.h"
#include "state/shared_state.h"

#include <filesystem>
#include <optional>

namespace qel {

namespace {

// The variant "Abc" turns the first certified pattern into "Models\Abc.m3d". The extra step of 2
// and the loop's own step together skip the three-character mark, and inserted text is not scanned
// again.
std::string withVariant(std::string_view pattern, std::string_view variant) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i, 3) == "<V>") {
            out += variant;
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// Empty when the path does not resolve, is no file or has no readable size; the caller treats
// these alike.
std::optional<std::uintmax_t> byteLength(const std::filesystem::path& folder, std::string_view relative) {
    auto file = WinPath::resolve(folder, relative);
    std::error_code ec;
    if (!file || !WinPath::isFile(*file)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(*file, ec);
    if (ec) return std::nullopt;
    return size;
}

// True when the certificate's lines deciphered under the shared key carry the
// header and the three lengths, written exactly as `lengths`.
bool certificateMatches(SharedState& s, const std::string& certificate,
                        const std::array<std::uintmax_t, 3>& lengths) {
    const std::vector<std::string> lines = splitLines(certificate);
    // Guards the indexing below, which reaches lines[6]; further lines are ignored.
    if (lines.size() < static_cast<size_t>(CERTIFICATE_LINES)) return false;
    try {
        // The header line is deciphered like every line, so the separator
        // moves on through it, but it is not followed by a key change.
        if (Decrypt(s, lines[0]).find(DATA_FILE_HEADER) == std::string::npos) return false;
        // One slot more than there are lines, so that the index is the line number; slots 0 and 1
        // stay unused.
        std::array<std::string, CERTIFICATE_LINES + 1> plain;
        for (int n = 2; n <= CERTIFICATE_LINES; ++n) {
            plain[static_cast<size_t>(n)] = Decrypt(s, lines[static_cast<size_t>(n - 1)]);
            Change_Key(s);
        }
        for (size_t i = 0; i < lengths.size(); ++i)
            if (plain[CERTIFICATE_FIRST_LENGTH_LINE + i] != std::to_string(lengths[i])) return false;
    } catch (const CipherError&) {
        return false;
    }
    return true;
}

} // namespace

std::string craftCertificateName(std::string_view variant) { return std::string(variant) + "Online.txt"; }

bool isCraftVariantName(std::string_view variant) { return WinPath::isBareName(variant); }

void QELCraftCertify(SharedState& s, const std::string& variant) {
    s.GCraftInvalid = false;
    const auto fail = [&s] { s.GCraftInvalid = true; };
    if (!isCraftVariantName(variant)) return fail();
    auto folder = WinPath::resolve(WinPath::native(s.GInstallDir), "aircraft\\" + variant);
    if (!folder) return fail();

    auto certificatePath = WinPath::resolve(*folder, craftCertificateName(variant));
    std::optional<std::string> certificate = certificatePath ? readFileBytes(*certificatePath) : std::nullopt;
    if (!certificate) return fail();

    std::array<std::uintmax_t, 3> lengths{};
    for (size_t i = 0; i < CERTIFIED_FILES.size(); ++i) {
        auto length = byteLength(*folder, withVariant(CERTIFIED_FILES[i], variant));
        // Leaving here, as at the earlier failures, keeps the shared key state untouched.
        if (!length) return fail();
        lengths[i] = *length;
    }

    buildDataFileKey(s, s.GKeyBase, variant + "Online");
    if (!certificateMatches(s, *certificate, lengths)) fail();
}

} // namespace qel
