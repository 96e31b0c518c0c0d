/*
 * Gives a descriptor one owner at a time: moving leaves -1 behind, and destruction closes what is
 * held.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace posix {

// Owns a file descriptor; -1 is none.
class Descriptor {
  public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() { Close(); }

    explicit operator bool() const { return number_ >= 0; }
    int get() const { return number_; }
    // The number is cleared before close runs, so a failed close is not repeated.
    bool Close() { return number_ < 0 || close(std::exchange(number_, -1)) == 0; }

  private:
    int number_;
};

}  // namespace posix
