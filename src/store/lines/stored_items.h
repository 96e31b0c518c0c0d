#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "store/lines/document_items.h"

// Pictures, objects and links in the current file.

// Each gives nothing when the record at the address is damaged. Telling the user is the caller's.
std::optional<PictureEntry> ReadBitmapRecord(uint32_t address);
std::optional<OleObjectRecord> ReadOleObject(uint32_t address);
std::optional<LinkRecord> ReadStoredObject(uint32_t address);

// Each leaves a stored item alone, appends a new or changed one to the file (a picture that was only resized is changed
// where it lies), and notes its address. False when the header of a shared file cannot be locked.
bool WriteBitmapRecord(PictureEntry& picture);
bool WriteOleObject(OleObjectRecord& object);
bool WriteStoredObject(LinkRecord& link);

// Whether its size fits the fields of a stored picture.
bool CanStorePicture(const PictureEntry& picture);

// Makes the next store write copies of all the current document's items.
void MarkItemsNew();

// No less than the bytes that writing the current document's items adds to the file.
uint64_t UnstoredItemBytes();

// The record of a link as the file holds it.
std::string FormatLinkRecord(const LinkRecord& link);

// A name that no other object of the current file has.
std::string MakeOleObjectName();
