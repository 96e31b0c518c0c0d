/*
 * Converts between pixels, points and sixteenths of an inch with integer arithmetic; apart from
 * the two screen conversions, results follow the resolution in force at the call.
 */
#include "editor/view/resolution.h"

#include "base/text.h"

double UnitsToPixels(double units) { return units * wDpiX / kUnitsPerInch; }
// At 96 pixels to the inch, 100 pixels give 1600 / 96 = 16.
int PixelsToUnits(int pixels) { return pixels * kUnitsPerInch / wDpiX; }

int PointsToDeviceHeight(int points) { return MulDiv(points, wDpiY, kPointsPerInch); }
int PointsToDeviceWidth(int points) { return MulDiv(points, wDpiX, kPointsPerInch); }
int PointsToScreenHeight(int points) { return MulDiv(points, kScreenDpi, kPointsPerInch); }

int ScreenPixelsToPoints(int pixels) { return MulDiv(pixels, kPointsPerInch, kScreenDpi); }
int DevicePixelsToPointsX(int pixels) { return MulDiv(pixels, kPointsPerInch, wDpiX); }
int DevicePixelsToPointsY(int pixels) { return MulDiv(pixels, kPointsPerInch, wDpiY); }
