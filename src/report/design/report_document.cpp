/*
 * Reads and writes reports as documents on a chain of their own that starts at
 * doc.header.reportChain. Names are found by walking that chain, and StoredLines and
 * LoadReportRequests are the two directions of one line format. Work that moves the current record
 * runs inside KeepingPosition, so callers find the file where they left it. Deletion only flags
 * records, which keeps the links intact for later walks.
 */
#include "report/design/report_document.h"

#include <algorithm>
#include <utility>

#include "base/bytes.h"
#include "report/design/kept_position.h"
#include "store/file/block_io.h"
#include "store/file/chains.h"
#include "store/file/document_file.h"
#include "store/file/file_access.h"
#include "store/file/header_update.h"
#include "store/file/record_writer.h"
#include "store/file/records.h"
#include "store/lines/document_state.h"
#include "store/lines/load_document.h"
#include "store/lines/record_text.h"
#include "store/lines/store_document.h"

namespace {

// The name is kept as stored, prefix included, so that letters can be told from other reports.
struct ReportEntry {
    std::string storedName;
    FileAddress address;
};

struct ReportChain {
    std::vector<ReportEntry> reports;  // the live ones
    // The last record the walk accepted, deleted or not, because a new report is linked behind it.
    // It stays 0 for an empty chain.
    FileAddress tail = 0;
};

// While doc.fMailMerge is set "Dear" becomes "~mDear", and "~mDear" stays as it is. Otherwise the
// name passes unchanged.
std::string StoredName(std::string_view name) {
    return std::string(doc.fMailMerge && !name.starts_with(kLetterPrefix) ? kLetterPrefix : "").append(name);
}

// A station that holds the file read-only leaves the damage as it is, for a Pack, even while it may add documents.
void EndChainAt(FileAddress address) {
    if (IsHeldReadOnly(doc)) return;
    FileUpdate update;
    std::string noLink;
    AppendU32(noLink, 0);
    // Overwrites the record's next link with a 32-bit zero. If the update cannot start or the
    // write fails, nothing is committed.
    if (update && WriteBlockAt(address + kNextLinkOffset, noLink)) update.Commit();
}

// Collects the live reports in chain order. The guard and the judge can each stop the walk early,
// and what was gathered until then is returned. Callers wrap this in KeepingPosition.
ReportChain WalkReportChain() {
    RefreshHeaderTail();
    ReportChain chain;
    ChainGuard guard;
    JudgedWalk walk(0, RecordHead{}, ChainWalk::kForward);
    for (FileAddress address = doc.header.reportChain; address != 0 && guard.MayFollow(address);) {
        const Record& record = FetchRecordDirect(address);
        if (!walk.Arrive(address, record)) break;
        if (record.StartsLiveDocument() && !record.text.empty())
            chain.reports.push_back({RecordTextToText(record.text.substr(0, FindRecordLine(record.text, 1))), address});
        // Moves on while remembering the record just visited. A record at 800 whose next link is
        // 800 gives tail 800 and address 800, so the test below cuts the link and ends the loop.
        chain.tail = std::exchange(address, record.next);
        if (address == chain.tail) EndChainAt(std::exchange(address, 0));
    }
    return chain;
}

// The order matters to LoadReportRequests, which takes the first line as the name and everything
// up to kSettingsMark as layout. A request of several lines is split into as many record lines.
std::vector<RecordLine> StoredLines(const ReportDocument& report) {
    std::vector<RecordLine> lines{{TextToRecordText(StoredName(report.name))}};
    lines.insert(lines.end(), report.layout.begin(), report.layout.end());
    lines.push_back({std::string(kSettingsMark) + TextToRecordText(report.settings)});
    for (const std::string& request : report.requests) SplitRecordLines(TextToRecordText(request), {}, lines);
    lines.emplace_back();  // the last request has its line end too
    return lines;
}

// Flags all records of the document within one update; a failure on the way returns before the
// commit.
bool MarkReportDeleted(FileAddress address) {
    FileUpdate update;
    if (!update) return false;
    GoToDocumentAddress(address);
    for (DocumentRecords records(DocumentRecords::kDirect);;) {
        if (!ChangeRecordFlags(doc.lCurRecAddr, kRecordDeleted, 0)) return false;
        if (!records.Next()) break;
    }
    // Deleted reports remain linked, so the chain is dropped from the header only when no live one
    // is left. This comes before the commit so that it belongs to the same update.
    if (WalkReportChain().reports.empty()) doc.header.reportChain = 0;
    update.Commit();
    return true;
}

}  // namespace

std::vector<std::string> ListReportNames() {
    std::vector<std::string> names;
    for (const ReportEntry& entry : KeepingPosition(WalkReportChain).reports) {
        const bool isLetter = entry.storedName.starts_with(kLetterPrefix);
        // Letters and other reports are never listed together: "~mDear" appears as "Dear" during a
        // mail merge and not at all otherwise.
        if (isLetter == doc.fMailMerge) names.push_back(entry.storedName.substr(isLetter ? kLetterPrefix.size() : 0));
    }
    return names;
}

FileAddress FindReportAddress(std::string_view name) {
    const std::vector<ReportEntry> reports = KeepingPosition(WalkReportChain).reports;
    // The comparison is case-sensitive, so callers pass the listed spelling that TypedName
    // returns.
    const auto found = std::ranges::find(reports, StoredName(name), &ReportEntry::storedName);
    return found == reports.end() ? 0 : found->address;
}

bool FindReport() {
    doc.lReportAddr = FindReportAddress(doc.szReportName);
    return doc.lReportAddr != 0;
}

ReportDocument LoadReportRequests(FileAddress address) {
    const std::vector<RecordLine> lines = KeepingPosition([&] { return ReadDocumentLines(address); });
    ReportDocument report{RecordTextToText(lines.front().text)};
    if (doc.fMailMerge && report.name.starts_with(kLetterPrefix)) report.name.erase(0, kLetterPrefix.size());

    auto line = lines.begin() + 1;
    for (; line != lines.end() && !line->text.starts_with(kSettingsMark); ++line) report.layout.push_back(*line);
    // Without a settings line the whole rest is layout, and settings and requests stay empty.
    if (line == lines.end()) return report;
    report.settings = RecordTextToText(line->text.substr(kSettingsMark.size()));
    // Blank lines are skipped, among them the one StoredLines puts at the end.
    for (++line; line != lines.end() && report.requests.size() < kMaxRequestRows; ++line)
        if (!line->text.empty()) report.requests.push_back(RecordTextToText(line->text));
    return report;
}

FileAddress SaveReportLayout(const ReportDocument& report, FileAddress address) {
    return KeepingPosition([&]() -> FileAddress {
        const bool stored = SurviveFailedWrite([&] {
            // A rewrite starts from where the record now is, as it may have moved since `address`
            // was found. An addition starts from the chain's tail.
            if (address != 0) doc.lDocStartAddr = FollowMovedRecord(address);
            else doc.lCurRecAddr = WalkReportChain().tail;
            const StoreMode mode = address != 0 ? StoreMode::kRewrite : StoreMode::kAdd;
            if (!StoreDocumentRecords(StoredLines(report), Chain::kReports, mode)) return false;
            ReopenAfterSync();
            return true;
        });
        // Read inside the lambda, before KeepingPosition restores the earlier position.
        return stored ? doc.lDocStartAddr : 0;
    });
}

bool DeleteReport(FileAddress address) {
    // The file is reopened only after a successful deletion, and once the position has been
    // restored.
    if (!KeepingPosition([&] { return MarkReportDeleted(address); })) return false;
    ReopenAfterSync();
    return true;
}
