/*
 * Passes the first command-line argument, or an empty path, to WinMain.
 */
#include "platform/application.h"
#include "shell/main_loop.h"

int main(int argc, char** argv) {
    const Application application(argc, argv);
    return WinMain(argc > 1 ? Path(argv[1]) : Path());
}
