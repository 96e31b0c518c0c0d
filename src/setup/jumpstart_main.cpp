#include "platform/application.h"
#include "platform/system.h"
#include "setup/jumpstart/jumpstart.h"

int main(int argc, char** argv) {
    const Application application(argc, argv);
    return RunJumpstart(ProgramDirectory());
}
