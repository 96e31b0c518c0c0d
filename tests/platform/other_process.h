#pragma once

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

// A second process that runs `action` and then lives, with all that the action left open, until it is killed.
class OtherProcess {
  public:
    explicit OtherProcess(const std::function<bool()>& action) {
        int ends[2];
        socketpair(AF_UNIX, SOCK_STREAM, 0, ends);
        id_ = fork();
        if (id_ == 0) {
            close(ends[0]);
            bool result = action();
            // The read ends when the test's process does, however that happens.
            _exit(write(ends[1], &result, 1) + read(ends[1], &result, 1));
        }
        close(ends[1]);
        link_ = ends[0];
        if (read(link_, &succeeded_, 1) != 1) succeeded_ = false;
    }

    ~OtherProcess() {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
        close(link_);
    }

    // False too when it died in the action.
    bool Succeeded() const { return succeeded_; }

  private:
    pid_t id_;
    int link_;
    bool succeeded_ = false;
};
