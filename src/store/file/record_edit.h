#pragma once

#include <string>

// Several changes to one record, written once. While an edit is open doc.curRecord shows the edited copy.

struct RecordBody {
    std::string text, groups;
};

// Opens an edit on the current record unless one is open. The search's hit moves into the copy.
const RecordBody& BeginRecordEdit();

// Replaces the copy of the open edit.
void SetEditedRecord(const RecordBody& body);

// Writes the record back and leaves it current; a read-only file drops the changes. Does nothing without an open edit.
// Fetching a record and flushing the file call it.
void EndRecordEdit();

bool IsRecordEditOpen();

// Forgets an open edit, after a failure.
void AbandonRecordEdit();
