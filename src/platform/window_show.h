#pragma once
// How a started program's first window shows: Windows takes it from the
// start-up record the program is created with. Elsewhere the window manager
// places a new program's window, so there is nothing to set.

#include "process.h"

#ifdef _WIN32
#include <windows.h>

namespace qel {

// Makes `startup` show the program's first window as `show`; the record's
// other fields and flags stay as they were.
void setWindowShow(STARTUPINFOW& startup, WindowShow show);

} // namespace qel
#endif
