#include "editor/view/font_cache.h"

#include <algorithm>
#include <map>

#include "editor/view/resolution.h"
#include "shell/font_table.h"

namespace {

constexpr size_t kCapacity = 99;

// The resolution is part of the key, so a font made for the printer never serves the screen.
std::map<std::pair<FontKey, int>, Font> cache;

Font MakeFont(const FontKey& key) {
    int height = PointsToDeviceHeight(key.size);
    if (key.script) height = height * 2 / 3;
    return Font({GetFontEntry(key.font).name, std::max(height, 1), key.bold, key.italic, key.underline, key.strikeout});
}

}  // namespace

Font FindCachedFont(const FontKey& key) {
    if (const auto found = cache.find({key, wDpiY}); found != cache.end()) return found->second;
    if (cache.size() == kCapacity) FlushFontCache();
    return cache[{key, wDpiY}] = MakeFont(key);
}

void FlushFontCache() { cache.clear(); }
