#pragma once

#include <functional>

#include "store/file/file_header.h"

// For a walk along the document chain that has met damage, or reached an end of the chain, or would give a document a
// number that the count does not allow: damage may have hidden documents from it, shown it a document twice, or left
// the header's count wrong.
//
// True when the chain, walked afresh from its head, is sound: each of its steps holds (ChainWalk), it ends at the
// header's tail, and it leads to as many live documents as the header counts. Otherwise the file is said to be damaged
// and the user asked to pack it (AskPackAfterFileError): the result is false after Yes, and No abandons the document.
//
// The walk reads record heads only. In a shared file it is made under the header lock, once the header has been read
// again, so that another station's Add or Delete, half done, is not taken for damage, nor a change made while it walks
// missed. A verdict of sound is kept with what it was given (the header's count, head, tail and end), so that asking
// again about a file that has not changed since costs nothing; but not in a shared file, where another station may
// change the chain and leave all of those as they were. The current record stays as it was. An old layout is not
// judged: its count is not reliable.
bool CheckDocumentChain();

// For a walk one of whose steps has shown damage (ChainWalk). No step alone is taken for damage: the chain is judged as
// a whole first, as the file is now, whatever was judged before. True when it is sound: `resume` has then been run
// while it still is so (in a shared file under the same header lock), to set the walk going again from where it
// stands. Otherwise the user has been asked about packing the file, and the result is false.
bool ConfirmChainDamage(const std::function<void()>& resume = {});

// A walk that has judged every step from the head to its end says what it met: when that is the header's tail and
// count, the next check is spared the walk, and otherwise the next check walks, whatever was judged before. In a
// shared file a walk made over time is no verdict.
void NoteSoundChain(FileAddress last, uint32_t liveDocuments);

// Whether the chain has been judged sound as the header stands. A change that this station makes to the file keeps a
// sound chain sound, and so FileUpdate carries the verdict through its own writes (in a file that others cannot write).
bool IsChainJudgedSound();
void KeepChainVerdict();

// A Pack that the user asked for has been refused, as other stations have the file open: the user knows. Until the
// header changes, damage that a check finds again is not asked about again (CheckDocumentChain is false at once), and a
// walk that meets it stops there.
void NoteDamageTold();
bool IsDamageTold();

// A walk that has found damage in a chain judged sound: the file has changed behind our back. The next check walks.
void ForgetChainVerdict();

// The number that the document whose first record is at `first` has by its place in the chain: the live documents up to
// it, itself included when it is live. Only for a chain judged sound (CheckDocumentChain, which may ask about packing
// the file); else, and for a document that the chain does not reach, kUnknownDocumentNumber. It walks the chain up to
// the document.
uint32_t DocumentNumberByPlace(FileAddress first);
