// SPDX-License-Identifier: MIT
// Compressed picture files through Qt's image readers.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "vcl/native/NativeImages.h"

namespace vcl::native {

// Decodes any format Qt's image readers recognise and blends transparency over Background. It
// returns packed BGR rows of 3 bytes per pixel with no padding. It returns nullopt for unreadable
// data, an empty size or more than MaxPixels pixels.
std::optional<TDecodedImage> DecodeImage(std::span<const uint8_t> File, uint32_t Background,
                                         int64_t MaxPixels) {
    // fromRawData wraps File's bytes without copying, so File must stay alive while the buffer and
    // reader use it.
    QByteArray Bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(File.data()), qsizetype(File.size()));
    QBuffer Buffer(&Bytes);
    if (!Buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    QImageReader Reader(&Buffer);
    // The size is checked before any pixel is decoded, so a hostile header cannot ask for gigabytes.
    const QSize Size = Reader.size();
    // The area is multiplied in 64 bits, so a header of 70000 by 70000 cannot overflow int before
    // it is compared with MaxPixels.
    if (!Size.isValid() || Size.isEmpty() || int64_t(Size.width()) * Size.height() > MaxPixels)
        return std::nullopt;
    QImage Image = Reader.read();
    if (Image.isNull()) return std::nullopt;
    QImage Flat(Image.size(), QImage::Format_RGB888);
    // Background is read as 0x00BBGGRR: the low byte is red, the next is green, then blue.
    Flat.fill(QColor(int(Background & 0xFF), int((Background >> 8) & 0xFF), int((Background >> 16) & 0xFF)));
    {
        QPainter Painter(&Flat);
        Painter.drawImage(0, 0, Image);
    }
    TDecodedImage Out;
    Out.Width = Flat.width();
    Out.Height = Flat.height();
    Out.Bgr.resize(size_t(Out.Width) * size_t(Out.Height) * 3);
    for (int Y = 0; Y < Out.Height; ++Y) {
        const uchar* Row = Flat.constScanLine(Y);
        uint8_t* To = Out.Bgr.data() + size_t(Y) * size_t(Out.Width) * 3;
        for (int X = 0; X < Out.Width; ++X) {
            // Format_RGB888 stores R, G, B for each pixel, so swapping bytes 0 and 2 gives B, G,
            // R.
            To[3 * X] = Row[3 * X + 2];
            To[3 * X + 1] = Row[3 * X + 1];
            To[3 * X + 2] = Row[3 * X];
        }
    }
    return Out;
}

} // namespace vcl::native
