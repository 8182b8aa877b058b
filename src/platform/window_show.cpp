#include "window_show.h"

#ifdef _WIN32
namespace qel {

void setWindowShow(STARTUPINFOW& startup, WindowShow show) {
    startup.dwFlags |= STARTF_USESHOWWINDOW;
    // A minimised program must not take the focus from the program that started it.
    startup.wShowWindow = show == WindowShow::Hidden      ? SW_HIDE
                          : show == WindowShow::Minimised ? SW_SHOWMINNOACTIVE
                                                          : SW_SHOWNORMAL;
}

} // namespace qel
#endif
