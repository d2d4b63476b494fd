// SPDX-License-Identifier: MIT
// The peer of every shape benchmark: QPainter (raster engine, antialiasing off) drawing the same LED
// grid as an array (same size, positions, colours, outline and two highlight pixels per LED) into a
// 32-bit QImage of the array's size. Brushes and pens are made once, so the loop pays for drawing only.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <vector>

#include "qxLEDArray1_3.h"

class TQPainterPeer {
  public:
    explicit TQPainterPeer(TqxLEDArray& LED)
        : FLED(LED), FImage(std::max(LED.Width(), 1), std::max(LED.Height(), 1), QImage::Format_RGB32) {
        LED.UpdateMargin();
        // Small LEDs are outlined in their own colour, as the array draws them.
        const bool OwnOutline = LED.LEDWidth() <= 4 || LED.LEDHeight() <= 4;
        for (int I = 0; I < LED.NumColumns(); ++I)
            for (int J = 0; J < LED.NumRows(); ++J) {
                const vcl::TColor C = LED.GetColor(I, J);
                const QColor Colour(vcl::GetRValue(C), vcl::GetGValue(C), vcl::GetBValue(C));
                FBrushes.emplace_back(Colour);
                FPens.emplace_back(OwnOutline ? Colour : QColor(Qt::black), 0);
            }
    }

    // Draws every LED once.
    void Draw() {
        const int W = FLED.LEDWidth(), H = FLED.LEDHeight(), Pitch = W + FLED.Spacing(), M = FLED.Margin();
        QPainter P(&FImage);
        P.setRenderHint(QPainter::Antialiasing, false);
        size_t K = 0;
        for (int I = 0; I < FLED.NumColumns(); ++I)
            for (int J = 0; J < FLED.NumRows(); ++J, ++K) {
                const int X = M + I * Pitch, Y = M + J * Pitch;
                P.setBrush(FBrushes[K]);
                P.setPen(FPens[K]);
                // QPainter's outline covers the rectangle's right and bottom edge: one pixel less.
                switch (FLED.Shape()) {
                case stEllipse:
                    P.drawEllipse(X, Y, W - 1, H - 1);
                    break;
                case stRoundRect:
                    P.drawRoundedRect(X, Y, W - 1, H - 1, W / 4.0, H / 4.0);
                    break;
                default:
                    P.drawRect(X, Y, W - 1, H - 1);
                    break;
                }
                if (W > 6 && X + W / 3 + 1 < FImage.width() && Y + H / 3 < FImage.height()) {
                    FImage.setPixel(X + W / 3, Y + H / 3, 0xFFFFFFFF);
                    FImage.setPixel(X + W / 3 + 1, Y + H / 3, 0xFFFFFFFF);
                }
            }
    }
    [[nodiscard]] const uchar* Bits() const { return FImage.constBits(); }

  private:
    TqxLEDArray& FLED;
    QImage FImage;
    std::vector<QBrush> FBrushes;
    std::vector<QPen> FPens;
};
