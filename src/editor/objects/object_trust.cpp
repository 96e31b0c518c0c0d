/*
 * Keeps the user's consent in sets that live as long as the program: objects by a hash of their
 * stored bytes, so that replaced data needs trusting anew, and sources by their path as given.
 */
#include "editor/objects/object_trust.h"

#include <algorithm>
#include <set>

#include "platform/file.h"
#include "store/lines/document_state.h"

namespace {

std::set<size_t> trustedObjects;
std::set<Path> trustedSources, readableSources;

bool IsUnder(const Path& file, const Path& directory) {
    // An empty directory would be a prefix of every path, so it is refused. Whole components are
    // compared: /docs contains /docs/a but not /docs2/a.
    return !directory.empty() && std::ranges::mismatch(directory, file).in1 == directory.end();
}

}  // namespace

size_t ObjectFingerprint(std::string_view object) { return std::hash<std::string_view>()(object); }

void TrustObject(std::string_view object) { trustedObjects.insert(ObjectFingerprint(object)); }
bool IsObjectTrusted(std::string_view object) { return trustedObjects.contains(ObjectFingerprint(object)); }

void TrustSource(const Path& source) { trustedSources.insert(source); }
bool IsSourceTrusted(const Path& source) { return trustedSources.contains(source); }

void AllowReading(const Path& source) { readableSources.insert(source); }

bool MayReadUnasked(const Path& source) {
    return IsSourceTrusted(source) || readableSources.contains(source) ||
           IsUnder(RealSourcePath(source), RealSourcePath(doc.szDocPath).parent_path());
}

// A relative path becomes the empty one, which IsUnder finds under no directory.
Path RealSourcePath(const Path& source) { return source.is_absolute() ? RealPath(source) : Path(); }
