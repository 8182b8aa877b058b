// qelflight: the flight stand-in the patcher stand-in starts in the
// simulator's place. See flight_standin.h for what it does and its options.

#include "flight_standin.h"

#include "platform/text_file.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    using namespace qel::flight;
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The cast keeps the low 32 bits of the clock's count, the part that changes fastest, so runs
    // without a given seed differ.
    const auto clockSeed = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const CommandLine line =
        readCommandLine(args, std::getenv("QELVANE_FLIGHT_OUTCOME"), std::getenv("QELVANE_FLIGHT_SEED"), clockSeed);
    // Bad arguments end with code 2 before any reply file is written.
    if (!line.error.empty()) {
        std::cerr << "qelflight: " << line.error << '\n'
                  << "usage: qelflight --settings FILE --user-folder DIR [--reply-file FILE] [--outcome NAME]"
                     " [--air-kills N] [--ground-kills N] [--seed N]\noutcomes:";
        for (const auto& row : OUTCOME_ROWS) std::cerr << ' ' << row.name;
        std::cerr << '\n';
        return 2;
    }
    const Result result = fly(line.request);
    // The reply file is written after a successful flight too, and is then empty.
    if (line.replyFile && !qel::writeFileAtomic(*line.replyFile, result.reply)) {
        std::cerr << "qelflight: the reply could not be written to " << line.replyFile->string() << '\n';
        return 1;
    }
    if (!result.reply.empty()) std::cerr << "qelflight: " << result.reply << '\n';
    // A flight that failed also ends with 0: the failure is told by the reply, while 1 means the
    // reply could not be delivered.
    return 0;
}
