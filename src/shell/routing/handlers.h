#pragma once

#include "platform/message.h"

// The commands that take more than a call to another subsystem. The rules in the command table have been met.
namespace handlers {

// ---- file_handlers.cpp
void Save();
void Import();
void Pack();

// ---- document_handlers.cpp
void MoveToNext();
void MoveToPrevious();
void MoveToFirst();
void MoveToLast();
void MoveToTagged();
void AddDocument();
void AddDocumentFromForm();
void DeleteDocument();
void UndeleteDocument();
void TagDocument();
void ToggleEntryForm();

// ---- search_handlers.cpp
void MultipleSearchRequest();
void DeleteSelection();
void ViewDeletedDocuments();
void StepMultiFileSearch();
void SwitchPane();

// ---- option_handlers.cpp
void ChooseTabKind(const Message& message);
void SetPageBreak();
void RemovePageBreaks();
void RepaginateDocument();
void ToggleAutoSpell();
void ToggleWordWrap();
void ToggleAlwaysOnTop();
void ToggleCaseSensitive();
void CustomizeButtonBars();

}  // namespace handlers
