#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/output/char_format.h"
#include "report/output/line_formatter.h"
#include "search/engine/output_area.h"

namespace search {

// The one entry for all that a request writes. It holds the output of one answer of the scan, as formatted lines or, in
// an export, as rows of text.
class RequestOutput {
  public:
    // What the end of a group asks to have in front of the next output.
    enum class GroupBreak { kNone, kEmptyLine, kPageBreak };

    OutputPosition position;
    LineSource source;
    GroupBreak groupBreak = GroupBreak::kNone;

    // Empties it, and starts again from the first row in the default format. Inline, as it comes before each document
    // that a search tries, and most of them write nothing.
    void Clear() {
        formatter_.Clear();
        if (!rows_.empty()) DropRows();
        position = {};
        lowestRow_ = 0;
        ResetReportFormat(false);
    }

    bool IsEmpty() const { return formatter_.IsEmpty() && rows_.empty(); }

    // Empty text only takes up a field of a delimited export.
    void AppendOutputText(std::string_view text);

    // For one more value of the same field, or one more stretch: to the next row, as `first` stood in its own.
    void MoveBelow(const OutputPosition& first);

    // Back up to a row that has text; the next "ROW+" still counts from the lowest row written.
    void ReturnToRow(int row);

    // An empty row counts as the first of the rows, and is not left for the next.
    void MoveDown(int rows);

    void MoveToRow(int row);
    void SetSpacing(int blanks);
    void MoveToNextTabStop();

    std::vector<WorkingLine> Lines() const { return formatter_.Lines(); }
    const std::vector<std::string>& rows() const { return rows_; }

  private:
    void DropRows();
    void AppendDelimitedText(std::string_view text);
    void PlaceInGrid(std::string_view text);
    void StreamIntoGrid(std::string_view text);
    void WriteInGrid(std::string_view text, int limit);

    LineFormatter formatter_;
    std::vector<std::string> rows_;
    int lowestRow_ = 0;  // from which ReturnToRow came back
};

inline RequestOutput requestOutput;

}  // namespace search
