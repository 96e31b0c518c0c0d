#include "search/engine/run_state.h"

namespace search {

RunState::RunState(ParsedRequest parsed, DateContext dateContext)
    : request(std::move(parsed)),
      dates(dateContext),
      statistics(request.statistics.size()),
      groups(request.groupCommands, GroupState{std::vector<double>(GrandTotalLevel() + 1)}) {}

bool RunState::ExtractValue(const FieldItem& item, std::string& value) {
    evaluation.searched = true;
    return ExtractFieldValue(item, document.Finder(), {dates, szArticles, doc.header.bFieldNames}, value);
}

void RunState::ReloadChangedDocument() {
    hits.clear();
    document.Load(doc.lCurRecAddr, DocumentText::kAtRandom);
}

}  // namespace search
