/*
 * Builds the default character format of report output from the current file's font settings, and
 * changes a format by style letters. Both work on CharFormat, whose default and current values are
 * shared by all report output.
 */
#include "report/output/char_format.h"

#include "base/text.h"
#include "shell/colors.h"
#include "shell/settings.h"
#include "store/lines/document_state.h"

namespace {

// The two S styles need two letters to be told apart; a lone S matches neither.
constexpr std::pair<std::string_view, bool CharFormat::*> kStyles[] = {{"B", &CharFormat::bold},
                                                                       {"I", &CharFormat::italic},
                                                                       {"U", &CharFormat::underline},
                                                                       {"ST", &CharFormat::strikeout},
                                                                       {"SU", &CharFormat::script}};

}  // namespace

void RebuildDefaultFormat() {
    // Text starts black and without script, whatever the file's font settings are.
    const NewTextFormat& file = doc.newTextFormat;
    cfDefault = {.font = file.font,
                 .size = file.size,
                 .color = kBlackColorNumber,
                 .background = defaultCharFormat.backgroundColor,
                 .bold = file.bold,
                 .italic = file.italic,
                 .underline = file.underline,
                 .strikeout = file.strikeout};
}

void ParseStyleLetters(std::string_view letters, CharFormat& format) {
    for (const std::string& word : Split(letters, ' ')) {
        // Words apply in order and add to what is set: "B I" keeps an underline, "B N" ends with
        // no style, and "N B" ends with bold alone.
        const bool normal = StartsWithIgnoringCase(word, "N");
        for (const auto& [name, style] : kStyles)
            if (normal || StartsWithIgnoringCase(word, name)) format.*style = !normal;
    }
}
