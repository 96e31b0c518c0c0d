// The file work of the tests and the fuzz targets goes on when a signal interrupts a call, as the fuzzer's timer signal
// does: a handler installed without SA_RESTART makes a transfer that has moved nothing fail with EINTR. Here the C
// library's transfers fail so on purpose, every other call, on the thread that asks for it.

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/sendfile.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "platform/file.h"
#include "support/temp_dir.h"
#include "support/verify_file.h"

namespace {

thread_local bool interrupting = false;
thread_local bool interruptedLast = false;
thread_local int interruptions = 0;

// Whether this call is to fail with EINTR.
bool Interrupted() {
    if (!interrupting) return false;
    interruptedLast = !interruptedLast;
    if (!interruptedLast) return false;
    ++interruptions;
    errno = EINTR;
    return true;
}

// Passes the call on to the C library, unless it is to fail before it has done anything.
template <auto& kFunction, class... Arguments>
ssize_t PassOn(const char* name, Arguments... arguments) {
    using Function = std::remove_reference_t<decltype(kFunction)>;
    static Function* const next = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    return Interrupted() ? -1 : next(arguments...);
}

// Interrupts calls on this thread for its life.
class Interruptions {
  public:
    Interruptions() { interrupting = true, interruptedLast = false, interruptions = 0; }
    ~Interruptions() { interrupting = false; }
    Interruptions(const Interruptions&) = delete;
    Interruptions& operator=(const Interruptions&) = delete;

    int made() const { return interruptions; }
};

}  // namespace

// These stand in for the C library's own throughout the test program, its libraries included.
extern "C" {
ssize_t read(int descriptor, void* buffer, size_t count) { return PassOn<read>("read", descriptor, buffer, count); }
ssize_t write(int descriptor, const void* buffer, size_t count) {
    return PassOn<write>("write", descriptor, buffer, count);
}
ssize_t pread(int descriptor, void* buffer, size_t count, off_t position) {
    return PassOn<pread>("pread", descriptor, buffer, count, position);
}
ssize_t pwrite(int descriptor, const void* buffer, size_t count, off_t position) {
    return PassOn<pwrite>("pwrite", descriptor, buffer, count, position);
}
ssize_t sendfile(int to, int from, off_t* position, size_t count) noexcept {
    return PassOn<sendfile>("sendfile", to, from, position, count);
}
}

namespace {

// Several pieces of any copy.
constexpr size_t kLargeFile = 300'000;

TEST(InterruptedCalls, TheFileWorkAroundTheProgramGoesOn) {
    const std::string large(kLargeFile, 'k');
    const Path fixture = MakeFile(TempPath("fixture.kav"), large);
    const Path copy = MakeFile(TempPath("copy.kav"), large + "and more");
    const Path laid = TempPath("laid.kav");
    const std::pair<std::string_view, std::function<void()>> cases[] = {
        {"copying a fixture over a longer file", [&] { EXPECT_TRUE(CopyFileBytes(fixture, copy)); }},
        {"checking that a file is sound",
         [&] { EXPECT_THAT(FileProblems(SourcePath("data/Sample.kav")), testing::IsEmpty()); }},
        {"laying input through the file layer", [&] { EXPECT_TRUE(WriteWholeFile(laid, large)); }},
    };
    for (const auto& [what, work] : cases) {
        SCOPED_TRACE(what);
        const Interruptions interrupted;
        work();
        EXPECT_GT(interrupted.made(), 0) << "nothing was interrupted";
    }
    EXPECT_TRUE(FileBytes(copy) == large);
    EXPECT_TRUE(FileBytes(laid) == large);
}

}  // namespace
