// kavrel-desktop-check: exits 0 when the X server that DISPLAY names lets this user connect, else 1. scripts/run asks
// it before it starts the program, whose toolkit would otherwise abort and tell the user to reinstall. It connects as
// the toolkit does, through the X client library, so that a server that is gone, one on a forwarded display that has
// closed, and one that does not let this user in (as after su) are all told. The library is loaded when the check runs:
// the toolkit's X platform needs it, so it is there wherever the program can show a window on X.

#include <dlfcn.h>

namespace {

constexpr int kAnswers = 0, kNoAnswer = 1;

using Connect = void* (*)(const char* display, int* screen);
using HasError = int (*)(void* connection);
using Disconnect = void (*)(void* connection);

template <class Function>
Function Find(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

int main() {
    void* library = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) return kNoAnswer;
    const auto connect = Find<Connect>(library, "xcb_connect");
    const auto hasError = Find<HasError>(library, "xcb_connection_has_error");
    const auto disconnect = Find<Disconnect>(library, "xcb_disconnect");
    if (!connect || !hasError || !disconnect) return kNoAnswer;
    void* connection = connect(nullptr, nullptr);  // the display of DISPLAY, with the user's X authority
    const bool answers = connection && hasError(connection) == 0;
    if (connection) disconnect(connection);
    return answers ? kAnswers : kNoAnswer;
}
