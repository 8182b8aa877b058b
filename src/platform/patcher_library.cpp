/*
 * On Windows, loads the patcher library for one call, waits for it to return and hands back the
 * bytes it left, or the reason nothing ran.
 */
#include "patcher_library.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace qel {

std::string patcherReplyText(const std::string& buffer) {
    // Without a NUL, find gives npos and substr returns the whole buffer.
    return buffer.substr(0, buffer.find('\0'));
}

#ifdef _WIN32
PatcherReply QelDllLibrary::callPatcher(int bufferSize) {
    PatcherReply reply;
    HMODULE library = LoadLibraryA("QEL.dll");
    if (!library) {
        reply.loadProblem = "QEL.dll could not be loaded (error " + std::to_string(GetLastError()) + ")";
        return reply;
    }
    using Patcher = int(__stdcall*)(int, char*);
    auto patcher = reinterpret_cast<Patcher>(reinterpret_cast<void*>(GetProcAddress(library, "_Patcher@8")));
    if (!patcher) {
        reply.loadProblem = "QEL.dll has no function _Patcher@8";
        FreeLibrary(library);
        return reply;
    }
    // The library may fill every byte of the buffer; one more NUL ends it whatever it writes.
    std::string buffer(static_cast<size_t>(bufferSize) + 1, '\0');
    patcher(bufferSize, buffer.data());
    // The extra byte is cut off again, so the reply holds exactly bufferSize bytes.
    buffer.resize(static_cast<size_t>(bufferSize));
    FreeLibrary(library);
    reply.loaded = true;
    reply.buffer = std::move(buffer);
    return reply;
}
#endif

} // namespace qel
