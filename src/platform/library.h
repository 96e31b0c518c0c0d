#pragma once

#include <memory>

#include "base/path.h"

// Marks an entry point of one of our libraries.
#define LIBRARY_EXPORT extern "C" __attribute__((visibility("default")))

// A shared library, loaded until the last copy goes. Loading calls its `bool LibMain()`, whose false fails the load,
// and unloading its `int WEP(int)`, where it has them.
class Library {
  public:
    Library() = default;
    explicit Library(const Path& path);

    explicit operator bool() const { return bool(handle_); }

    // Null when the library or the name is missing: library.Find<decltype(METERINFO)>("METERINFO").
    template <class Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(FindAddress(name));
    }

  private:
    void* FindAddress(const char* name) const;

    std::shared_ptr<void> handle_;
};
