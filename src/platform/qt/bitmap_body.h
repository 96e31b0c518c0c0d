#pragma once

#include <QImage>

#include "platform/bitmap.h"

struct Bitmap::Body {
    QImage image;  // always Format_RGB32
};

// What is transparent becomes white, as on paper.
Bitmap BitmapFromImage(const QImage& image);
