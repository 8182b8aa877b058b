#pragma once
// The maker's patcher library, through which every flight starts: one call
// that patches and starts the simulator, returns only when the flight is
// over, and answers in a text buffer. On Windows it is "QEL.dll"; elsewhere
// PatcherStandIn does the library's part with our flight stand-in program.

#include <string>

namespace qel {

struct PatcherReply {
    bool loaded = false;      // false: the library or its function could not be loaded; nothing ran
    std::string buffer;       // every byte of the reply buffer after the call (only when loaded)
    std::string loadProblem;  // why nothing could be loaded, for the log and the player
};

class PatcherLibrary {
public:
    virtual ~PatcherLibrary() = default;
    // Calls the patcher with a reply buffer of `bufferSize` NUL bytes (and a
    // closing NUL) and waits in the call for the whole flight.
    virtual PatcherReply callPatcher(int bufferSize) = 0;
};

// The reply as a text: the buffer up to its first NUL. An empty text is the
// library's "all went well".
std::string patcherReplyText(const std::string& buffer);

#ifdef _WIN32
// "QEL.dll" loaded by its bare name, as the add-on installs it beside the
// program, and its `_Patcher@8` called with the buffer's size and address.
class QelDllLibrary : public PatcherLibrary {
public:
    PatcherReply callPatcher(int bufferSize) override;
};
#endif

} // namespace qel
