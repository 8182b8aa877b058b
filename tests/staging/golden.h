#pragma once
// Files the staging writes, compared with the committed copies in golden/.
// Set QEL_UPDATE_GOLDEN=1 to rewrite them from what the code writes now.

#include "platform/text_file.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qel::test {

inline std::string golden(const std::string& name, const std::string& actual) {
    const std::filesystem::path file = std::filesystem::path(QEL_STAGING_GOLDEN) / name;
    if (std::getenv("QEL_UPDATE_GOLDEN")) (void)writeFileAtomic(file, actual);
    return readFileBytes(file).value_or("(no golden file " + file.string() + ")");
}

} // namespace qel::test
