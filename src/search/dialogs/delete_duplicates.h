#pragma once

#include "platform/message.h"

// Asks for the fields that should be unique, and steps through the documents that share them, for the user to delete.
// The caller has passed ConfirmSaveChanges.
void DeleteDuplicateDocuments(Window owner);
