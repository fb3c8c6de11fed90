// Layouts are designed in twips (1/1440 inch) and placed in the pixels of the screen's
// resolution: 15 twips make a pixel only at 96 dots per inch.
#pragma once

#include <windows.h>

inline constexpr int kTwipsPerInch = 1440;

// A place in a layout: left, top, width and height in twips.
struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

// The screen's dots per inch, across and down.
struct ScreenScale {
    int dpiX;
    int dpiY;

    int X(int twips) const { return MulDiv(twips, dpiX, kTwipsPerInch); }
    int Y(int twips) const { return MulDiv(twips, dpiY, kTwipsPerInch); }
    // Sizes are converted on their own, so that equal sizes stay equal wherever they stand.
    RECT Place(const TwipRect& place) const {
        return {X(place.left), Y(place.top), X(place.left) + X(place.width),
                Y(place.top) + Y(place.height)};
    }
};

// The resolution of the screen the windows are on; 96 dots per inch when it cannot be learnt.
ScreenScale CurrentScreenScale();

// Tells the system that the program lays its windows out for the screen's resolution, so that
// it gets the real resolution and its windows are not stretched. Systems without the call
// (before Vista) start all the same.
void DeclareDpiAware();
