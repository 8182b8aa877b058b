/*
 * Enciphers the files a manifest names, one at a time and in place: resolve the path, read,
 * encipher in memory, write back. The first failure ends the run with -1, and files replaced
 * before it stay enciphered.
 */
#include "encipher_step.h"

#include "record_file_crypt.h"

#include "platform/text_file.h"
#include "platform/win_path.h"
#include "state/vb.h"

namespace qel::demo {

int encipherListed(const std::filesystem::path& manifest, const std::filesystem::path& installRoot,
                   std::string_view keyBase, std::string& error) {
    auto entries = readTextLines(manifest);
    if (!entries) {
        error = "cannot read " + manifest.string();
        return -1;
    }
    int count = 0;
    for (const std::string& entry : *entries) {
        std::string_view relative = trim(entry);
        if (relative.empty() || relative.front() == '#') continue;
        // Only paths that stay below the install root are accepted.
        auto file = WinPath::resolve(installRoot, relative);
        if (!file) {
            error = manifest.string() + ": " + std::string(relative) + " leaves the install folder";
            return -1;
        }
        auto plain = readFileContents(*file);
        if (!plain) {
            error = "cannot read " + file->string() + " (listed in " + manifest.string() + "): " + plain.error().message;
            return -1;
        }
        // The stem takes part in the key, so a file renamed afterwards no longer matches it. A
        // path listed twice would be read back enciphered and enciphered again.
        auto enciphered = crypt::encipherRecordFile(*plain, keyBase, file->stem().string(), file->string());
        if (!enciphered) {
            const ReadError& e = enciphered.error();
            // The line number is given only when it is above zero.
            error = e.file + (e.line > 0 ? " line " + std::to_string(e.line) : std::string()) + ": " + e.message;
            return -1;
        }
        if (auto written = writeFileAtomic(*file, *enciphered); !written) {
            error = "cannot write " + file->string() + ": " + written.reason();
            return -1;
        }
        ++count;
    }
    return count;
}

} // namespace qel::demo
