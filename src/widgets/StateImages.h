// SPDX-License-Identifier: MIT
// The control's states as a QImage and back, one LED a pixel, row by row at copying speed.
//
// Without palette the image is Format_RGBX8888: its bytes R, G, B, X are the bytes of a TColor
// 0x00BBGGRR in memory, so a state becomes a pixel by setting one byte and back by clearing it. With
// the palette the image is Format_Indexed8 holding the states as indices, its colour table the LED
// palette with the disabled colour last (for every state outside the palette); a palette of more than
// 255 entries does not fit that, and the image is then the LEDs' colours in Format_RGBX8888.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>

class TqxLEDArray;

namespace qxledarray_widgets {

// How a TColor shows (system colours through the widget's palette).
using TColorResolver = std::function<QColor(int32_t Color)>;

// The states as an image of NumColumns x NumRows pixels (see above); a null image when Qt cannot
// allocate one that large.
QImage StatesToImage(const TqxLEDArray& Leds, const TColorResolver& Shown);

// Sets the states of the image's top-left block (the LEDs it covers) from its pixels, in one update
// bracket. Any format is converted first: to RGB without palette, with the palette an indexed
// image's indices are taken as states and any other image is matched to the nearest palette colour.
// Refused, with nothing changed, for a null image or a non-indexed image on an empty palette: then
// Error says why.
bool ImageToStates(TqxLEDArray& Leds, const QImage& Image, const TColorResolver& Shown, QString& Error);

// The state that shows Color: the colour itself without palette, the nearest palette entry with it
// (-1 for an empty palette).
int32_t StateForColor(const TqxLEDArray& Leds, const QColor& Color, const TColorResolver& Shown);

} // namespace qxledarray_widgets
