#pragma once

#include <cstdint>

// In sixteenths of an inch.
constexpr uint8_t kStoredMarginDefault = 16;  // a document stores only the margins that differ from this

struct PageMargins {
    uint8_t top = kStoredMarginDefault, bottom = kStoredMarginDefault;
    uint8_t left = kStoredMarginDefault, right = kStoredMarginDefault;
    bool operator==(const PageMargins&) const = default;
};

constexpr PageMargins kNewDocumentMargins{.left = 20, .right = 20};
