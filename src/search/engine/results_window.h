#pragma once

#include <vector>

#include "store/lines/document_state.h"

// The results window opened last, and the window that its request ran in.
inline Window hwndSearchResults, hwndSearchSource;

namespace search {

// The output of a request on its way into a window of its own. Until Show, the searched document stays the current one.
class ResultsWindow {
  public:
    ResultsWindow();
    ~ResultsWindow();
    ResultsWindow(const ResultsWindow&) = delete;
    ResultsWindow& operator=(const ResultsWindow&) = delete;

    // The lines that the output begins with: the page header, with its codes expanded.
    static std::vector<WorkingLine> HeaderLines();

    // Stores the lines as a document of the results' file. False when that was refused, which has been reported.
    bool StorePart(std::vector<WorkingLine> lines);

    bool HasParts() const { return bool(file_.hDocFile); }

    // Opens the window on an untitled file: with the lines as its unsaved document, or behind the parts stored before.
    void Show(std::vector<WorkingLine> lines);

  private:
    Path path_;
    DocumentFileState file_;
};

}  // namespace search
