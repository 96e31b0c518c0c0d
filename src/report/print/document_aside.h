#pragma once

#include "store/lines/document_state.h"

// Sets the window's document aside, so that others of its file can be loaded, and puts it back just as it was. The
// stand-in has the same page settings, and one empty line.
class DocumentAside {
  public:
    DocumentAside();
    ~DocumentAside();
    DocumentAside(const DocumentAside&) = delete;
    DocumentAside& operator=(const DocumentAside&) = delete;

  private:
    DocumentWindowState shown_;
};

// Afterwards the document's record has to be fetched again.
void RefetchShownDocument();
