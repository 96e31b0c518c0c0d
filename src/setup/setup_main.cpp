#include "platform/application.h"
#include "platform/system.h"
#include "setup/installer/setup.h"

// The argument is any file of the distribution; without one, the distribution lies beside the installer.
int main(int argc, char** argv) {
    const Application application(argc, argv);
    RunSetup(argc > 1 ? (StartDirectory() / argv[1]).parent_path() : ProgramDirectory());
    return 0;
}
