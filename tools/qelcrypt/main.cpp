// Makes and inspects enciphered data files:
//   qelcrypt encipher SEED PLAIN OUT
//   qelcrypt decipher SEED ENCIPHERED OUT
// SEED is the file-name stem the program builds the key from ("BritainAircraft").
// The key base comes from QELVANE_KEY_BASE or the build's default, as in the
// program. OUT is written whole or not at all.

#include "data/key_base.h"
#include "record_file_crypt.h"

#include "platform/text_file.h"

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 5 || (std::string_view(argv[1]) != "encipher" && std::string_view(argv[1]) != "decipher")) {
        std::fprintf(stderr,
                     "usage: qelcrypt encipher SEED PLAIN OUT\n"
                     "       qelcrypt decipher SEED ENCIPHERED OUT\n");
        return 2;
    }
    const bool encipher = std::string_view(argv[1]) == "encipher";
    const std::string seed = argv[2];
    const std::string input = argv[3];
    const std::string output = argv[4];
    if (seed.empty()) {
        std::fprintf(stderr, "qelcrypt: the seed is empty\n");
        return 2;
    }

    auto keyBase = qel::resolveKeyBase(nullptr);
    if (!keyBase) {
        std::fprintf(stderr, "qelcrypt: %s\n", keyBase.error().message.c_str());
        return 1;
    }
    auto bytes = qel::readFileContents(input);
    if (!bytes) {
        std::fprintf(stderr, "qelcrypt: cannot read %s: %s\n", input.c_str(), bytes.error().message.c_str());
        return 1;
    }
    auto result = encipher ? qel::crypt::encipherRecordFile(*bytes, *keyBase, seed, input)
                           : qel::crypt::decipherRecordFile(*bytes, *keyBase, seed, input);
    if (!result) {
        const qel::ReadError& error = result.error();
        if (error.line > 0)
            std::fprintf(stderr, "qelcrypt: %s line %d: %s\n", error.file.c_str(), error.line, error.message.c_str());
        else
            std::fprintf(stderr, "qelcrypt: %s: %s\n", error.file.c_str(), error.message.c_str());
        return 1;
    }
    if (auto written = qel::writeFileAtomic(output, *result); !written) {
        std::fprintf(stderr, "qelcrypt: cannot write %s: %s\n", output.c_str(), written.reason().c_str());
        return 1;
    }
    return 0;
}
