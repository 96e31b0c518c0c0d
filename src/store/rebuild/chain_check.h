#pragma once

// For a walk along the whole document chain, which has reached an end of it: the chain may have been cut short, or a
// document stripped of its "first" flag, by damage, and then the walk has shown fewer documents than the file holds,
// without a word.
//
// True when the chain, walked afresh from its head, leads to every live document that the header counts, and each of
// its records belongs to a document. Otherwise the file is said to be damaged and the user asked to pack it
// (AskPackAfterFileError): the result is false after Yes, and No abandons the document. In a shared file the walk is
// made under the header lock, once the count has been read again, so that another station's Add or Delete is not taken
// for damage. The current record stays as it was. An old layout is not judged: its count is not reliable.
bool CheckDocumentChain();
