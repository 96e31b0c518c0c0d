#pragma once

#include "editor/view/selection.h"
#include "store/lines/document_state.h"

// Where the user was, for a transfer that passes other documents through the current window.
class SavedView {
  public:
    SavedView();

    // Loads that document again, with the caret, the selection and the scroll position as they were. When it was not a
    // stored one, shows the file's first.
    void Restore() const;

  private:
    FileAddress document_;
    uint32_t number_;
    EditState editState_;
    TextPosition caret_, anchor_, end_;
    int topLine_, horizontalScroll_;
};
