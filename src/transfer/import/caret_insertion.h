#pragma once

#include "editor/view/selection.h"
#include "transfer/import/line_builder.h"

enum class InsertionKind {
    kPaste,     // text that was there before keeps the layout of its paragraph
    kUndelete,  // the last paragraph gets the layout that it had before the deletion joined it to the first
};

// Builds lines into the middle of the current document, starting in the attributes of the text before the position.
// Until Finish the document lacks the rest of that line, so nothing may be painted or stored in between.
//
// In a one-line field of a data-entry document the text takes the place of the blanks before the closing bracket, and
// is cut to them. Elsewhere it stops with a beep when the document is full.
class CaretInsertion : public LineBuilder {
  public:
    // A bookmark of that name goes with the text behind the position, and so does any at the start of a line.
    explicit CaretInsertion(TextPosition position, InsertionKind kind = InsertionKind::kPaste,
                            std::string_view movedBookmark = {});

    // Joins the rest of the line to the inserted text, wraps what changed, and shows the caret between the two.
    void Finish();

  private:
    NextLine WhereIsNextLine() const override;
    int OpenNextLine() override;

    void EnterField();
    size_t FindPaddingEnd() const;
    int CountFieldPadding();
    void RemovePadding(int count);
    bool MergeLineIntoPrevious();

    TextPosition start_;
    WorkingLine tail_;  // what stood behind the position
};
