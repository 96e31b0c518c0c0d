/*
 * Makes the directory and then points the environment at it, so it must run before anything in the
 * process reads those variables.
 */
#include "support/private_home.h"

#include <cstdlib>
#include <filesystem>
#include <string>

Path EnterPrivateHome(std::string_view prefix) {
    std::string home = std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX");
    // mkdtemp replaces the six X in place, so home then holds the real name.
    if (!mkdtemp(home.data())) std::abort();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("QT_QPA_PLATFORM");
    return home;
}
