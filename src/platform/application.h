#pragma once

#include <memory>

// Starts the toolkit for the life of the object; one is made first thing in main. The headers that deal with files,
// settings, time and processes work without it.
class Application {
  public:
    Application(int& argc, char** argv);
    ~Application();

  private:
    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
};
