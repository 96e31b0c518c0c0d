#pragma once

#include <string_view>

#include "base/path.h"

// A document may come from a stranger. This remembers, until the program ends, which objects and which sources of links
// the user has chosen or agreed to.

size_t ObjectFingerprint(std::string_view object);

void TrustObject(std::string_view object);
bool IsObjectTrusted(std::string_view object);

void TrustSource(const Path& source);
bool IsSourceTrusted(const Path& source);

// Less than trust: a link may take its picture from there, but opening it is still confirmed.
void AllowReading(const Path& source);

// Whether the source is trusted or allowed, or really lies under the directory of the current document file.
bool MayReadUnasked(const Path& source);

// Where the path leads, through all symbolic links; empty when there is no such file.
Path RealSourcePath(const Path& source);
