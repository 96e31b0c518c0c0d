#pragma once

#include <QPainter>
#include <functional>
#include <vector>

#include "platform/surface.h"

// The calls made on a surface, to be made again on another.
using Recording = std::vector<std::function<void(Surface&)>>;

// One of the four targets is set.
struct Surface::Body {
    Window window;
    Bitmap bitmap;
    QPainter* painter = nullptr;
    Recording* recording = nullptr;
    std::optional<Rect> clip;
};
