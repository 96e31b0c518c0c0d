#pragma once

#include "platform/geometry.h"

// The resolutions that every size of the view is computed from: the screen's times the zoom, or the printer's while it
// prints. Fonts are cached by their size in pixels, so these may be changed at any time.
inline int wDpiX = kScreenDpi;
inline int wDpiY = kScreenDpi;

// Margins and tab stops are counted in sixteenths of an inch.
constexpr int kUnitsPerInch = 16;
constexpr int kPointsPerInch = 72;

double UnitsToPixels(double units);
int PixelsToUnits(int pixels);  // truncated

// Sizes are positive, and rounded to the nearest.
int PointsToDeviceHeight(int points);
int PointsToDeviceWidth(int points);
int PointsToScreenHeight(int points);
int ScreenPixelsToPoints(int pixels);
int DevicePixelsToPointsX(int pixels);
int DevicePixelsToPointsY(int pixels);
