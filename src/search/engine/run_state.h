#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "search/engine/candidates.h"
#include "search/engine/hits.h"
#include "search/engine/statistics.h"

namespace search {

// What a TALLY, TOTAL or BREAK keeps from document to document.
struct GroupState {
    std::vector<double> sums;          // by level, from 1; the last is the grand total
    std::optional<std::string> value;  // BREAK: of the group that is open
    std::string documentValue;         // BREAK: of the document at hand
    bool headingDue = false;
};

// What is known of the document being evaluated. It starts afresh with each.
struct Evaluation {
    bool searched = false;    // some term has been looked for in it
    bool noDelivery = false;  // NOP
    bool deleted = false;
    bool passedNext = false;  // what was written before a NEXT is whole, even if no document follows
    int wShowRow = 0;         // where the last SHOW began, for RR
};

// Everything about the request that is running.
struct RunState {
    explicit RunState(ParsedRequest parsed, DateContext dateContext);

    const ParsedRequest request;
    const DateContext dates;
    std::optional<RequestError> error;

    Candidates candidates;
    DocumentText document;
    Evaluation evaluation;
    std::vector<SearchHit> hits;
    bool revisiting = false;  // the document is only searched again for its hits: nothing may be changed

    std::vector<SearchStatSlot> statistics;
    std::vector<GroupState> groups;
    int wBreakLevel = 0;  // the highest level whose group the document at hand would end
    int outputDocuments = 0;
    bool fDocsDeleted = false;

    std::unique_ptr<DocumentSorter> sorter;  // while documents are being collected
    std::string sortKey, sortValue;          // kept only for their memory

    std::optional<Extent> Find(const Term& term) {
        evaluation.searched = true;
        return document.Finder().FindTermInDocument(term);
    }

    // Only a document that is going to be shown needs its hits.
    void AddSearchHit(const Term& term, Extent extent) {
        if (!request.writesOutput) hits.push_back({&term, extent});
    }

    bool ExtractValue(const FieldItem& item, std::string& value);

    // After an assignment, which has left the document's first record current. The hits are stale then.
    void ReloadChangedDocument();

    // The level above the highest BREAK.
    int GrandTotalLevel() const { return request.highestBreak + 1; }
};

}  // namespace search
