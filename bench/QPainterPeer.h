// SPDX-License-Identifier: MIT
// The peer of every shape benchmark: QPainter (raster engine, antialiasing off) drawing the same LED
// grid as an array (same size, positions, colours, outline and highlight pixels per LED) into a 32-bit
// QImage of the array's size, as a Qt developer would write it: row by row, so the scan lines of one
// row of LEDs stay in the caches; brushes and pens made once; each row's highlights drawn with one
// drawPoints call instead of a setPixel per pixel.
//
// SameLEDsAs compares the peer's pixels with the array's own surface, so a peer that drew less than
// the array is caught: every pixel of a rectangle must match, and for the curved shapes (whose edges
// QPainter rasterises its own way) every LED's centre and highlight pixels must match and at most a
// fifth of the pixels in the LED boxes may differ.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <cstring>
#include <string>
#include <vector>

#include "qxLEDArray1_3.h"
#include "vcl/Controls.h"

class TQPainterPeer {
  public:
    explicit TQPainterPeer(TqxLEDArray& LED)
        : FLED(LED), FImage(std::max(LED.Width(), 1), std::max(LED.Height(), 1), QImage::Format_RGB32) {
        LED.UpdateMargin();
        // The array's background, as the array's surface has it between the LEDs (a system colour
        // resolved).
        const vcl::TColor Back = vcl::ColorToRGB(LED.BackgroundColor());
        FImage.fill(QColor(vcl::GetRValue(Back), vcl::GetGValue(Back), vcl::GetBValue(Back)));
        // Small LEDs are outlined in their own colour, as the array draws them.
        const bool OwnOutline = LED.LEDWidth() <= 4 || LED.LEDHeight() <= 4;
        for (int J = 0; J < LED.NumRows(); ++J)
            for (int I = 0; I < LED.NumColumns(); ++I) {
                const vcl::TColor C = LED.GetColor(I, J);
                const QColor Colour(vcl::GetRValue(C), vcl::GetGValue(C), vcl::GetBValue(C));
                FBrushes.emplace_back(Colour);
                FPens.emplace_back(OwnOutline ? Colour : QColor(Qt::black), 0);
            }
    }

    // Draws every LED once.
    void Draw() {
        const int W = FLED.LEDWidth(), H = FLED.LEDHeight(), Pitch = W + FLED.Spacing(), M = FLED.Margin();
        const TqxShapeType Shape = FLED.Shape();
        const QPen Highlight(QColor(Qt::white), 0);
        QPainter P(&FImage);
        P.setRenderHint(QPainter::Antialiasing, false);
        QPolygon Points;
        size_t K = 0;
        for (int J = 0; J < FLED.NumRows(); ++J) {
            Points.clear();
            for (int I = 0; I < FLED.NumColumns(); ++I, ++K) {
                const int X = M + I * Pitch, Y = M + J * Pitch;
                P.setBrush(FBrushes[K]);
                P.setPen(FPens[K]);
                // QPainter's outline covers the rectangle's right and bottom edge: one pixel less.
                switch (Shape) {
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
                if (W > 6) AddHighlight(Points, Shape, X, Y, W, H);
            }
            if (!Points.isEmpty()) {
                P.setPen(Highlight);
                P.drawPoints(Points);
            }
        }
    }

    [[nodiscard]] const uchar* Bits() const { return FImage.constBits(); }

    // Empty when the peer's LEDs are the array's (see the top of this file), else what differs.
    [[nodiscard]] std::string SameLEDsAs(TqxLEDArray& LED) const {
        const vcl::TBitmap& Surface = LED.Handle()->Surface;
        const int W = FLED.LEDWidth(), H = FLED.LEDHeight(), Pitch = W + FLED.Spacing(), M = FLED.Margin();
        const bool Exact = FLED.Shape() == stRectangle;
        int64_t Differing = 0, Compared = 0;
        auto Same = [&](int X, int Y) {
            if (X >= Surface.Width() || Y >= Surface.Height() || X >= FImage.width() || Y >= FImage.height())
                return true;
            const uint32_t A = reinterpret_cast<const uint32_t*>(Surface.ScanLine(Y))[X] & 0xFFFFFF;
            const uint32_t B = reinterpret_cast<const uint32_t*>(FImage.constScanLine(Y))[X] & 0xFFFFFF;
            return A == B;
        };
        QPolygon Points;
        for (int J = 0; J < FLED.NumRows(); ++J)
            for (int I = 0; I < FLED.NumColumns(); ++I) {
                const int X = M + I * Pitch, Y = M + J * Pitch;
                for (int V = 0; V < H; ++V)
                    for (int U = 0; U < W; ++U) {
                        ++Compared;
                        if (!Same(X + U, Y + V)) ++Differing;
                    }
                Points.clear();
                if (W > 6) AddHighlight(Points, FLED.Shape(), X, Y, W, H);
                Points << QPoint(X + W / 2, Y + H / 2);
                for (const QPoint& Q : Points)
                    if (!Same(Q.x(), Q.y()))
                        return "LED " + std::to_string(I) + "," + std::to_string(J) +
                               " differs at its centre or highlight";
            }
        if ((Exact && Differing > 0) || Differing * 5 > Compared)
            return std::to_string(Differing) + " of " + std::to_string(Compared) + " LED pixels differ";
        return {};
    }

  private:
    // The array's highlight pixels of one LED (see PaintHighlight in the array).
    static void AddHighlight(QPolygon& Points, TqxShapeType Shape, int X, int Y, int W, int H) {
        const bool Wide = W >= 9;
        switch (Shape) {
        case stEllipse:
            Points << QPoint(X + W / 3, Y + H / 3);
            if (Wide) Points << QPoint(X + W / 3 + 1, Y + H / 3);
            break;
        case stRoundRect:
            if (Wide)
                Points << QPoint(X + W / 3 - 1, Y + H / 3 - 1) << QPoint(X + W / 3, Y + H / 3 - 1);
            else
                Points << QPoint(X + W / 3, Y + H / 3);
            break;
        default:
            Points << QPoint(X + 2, Y + 2);
            if (Wide) Points << QPoint(X + 3, Y + 2);
            break;
        }
    }

    TqxLEDArray& FLED;
    QImage FImage;
    std::vector<QBrush> FBrushes;
    std::vector<QPen> FPens;
};
