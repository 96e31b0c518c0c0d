#pragma once

// The file's entry form: a document of field names from which new documents start.

// Stores the form being edited; an empty one leaves the file without a form. False when the store was refused.
bool StoreEntryForm();

// Asks whether to save the form being edited, and with Yes stores the Data Entry option. IDYES, IDNO or IDCANCEL.
int AskToSaveEntryForm();

// Starts or ends editing the form.
void ToggleEntryFormEditing();

// Starts a new document from the form, placed by the file's add-position option. Nothing without a form.
void AddWithEntryForm();
