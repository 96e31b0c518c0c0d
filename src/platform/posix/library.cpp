#include "platform/library.h"

#include <dlfcn.h>

#include <map>

namespace {

// A library that is loaded twice is entered and left once.
std::map<void*, std::weak_ptr<void>> loadedLibraries;

void Unload(void* handle) {
    if (const auto leave = reinterpret_cast<int (*)(int)>(dlsym(handle, "WEP"))) leave(0);
    dlclose(handle);
}

}  // namespace

Library::Library(const Path& path) {
    // The code stays mapped, since a window that outlives its library still holds the procedure.
    void* const handle = dlopen((Path(".") / path).c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) return;
    handle_ = loadedLibraries[handle].lock();
    const auto enter = reinterpret_cast<bool (*)()>(dlsym(handle, "LibMain"));
    if (handle_ || (enter && !enter())) {
        dlclose(handle);
        return;
    }
    handle_.reset(handle, Unload);
    loadedLibraries[handle] = handle_;
}

void* Library::FindAddress(const char* name) const { return handle_ ? dlsym(handle_.get(), name) : nullptr; }
