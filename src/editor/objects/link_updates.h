#pragma once

#include "store/lines/document_items.h"

// Gives a link the picture that its source has now. False when the source is not to be had.
bool UpdateObjectLink(OleObjectRecord& object);

// Updates those automatic links of the current document whose source has changed and may be read without asking.
void PollAutomaticLinks();

// Says that a link is broken, and offers the Links dialog. The document's objects may be others afterwards.
void InvalidLinkBox();
