// SPDX-License-Identifier: MIT
#include "StateImages.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "qxLEDArray1_3.h"
#include "vcl/ColorRows.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Defined only on x86 targets; elsewhere the vector code below is not compiled and MaskedCopy runs
// the scalar loop alone.
#define LEDARRAY_SSE2 1
#endif

namespace qxledarray_widgets {

namespace {

constexpr uint32_t OpaqueX = 0xFF000000u; // the X byte of an RGBX8888 pixel, set
// Keeps the three colour bytes and clears the X byte, so an RGBX8888 pixel read as a uint32_t
// becomes a TColor 0x00BBGGRR again.
constexpr uint32_t ColorBits = 0x00FFFFFFu;

uint32_t ToRGBX(const QColor& Color) {
    // Red goes to the lowest byte and blue to the third, the same order as a TColor, with the X
    // byte set on top.
    return OpaqueX | uint32_t(Color.red()) | uint32_t(Color.green()) << 8 | uint32_t(Color.blue()) << 16;
}

// To[k] = (From[k] & And) | Or for k < Count, at copying speed; returns the OR of all From[k]. By
// hand (SSE2, or AVX2 where the processor has it), as the compiler does not vectorise this at -O2.
uint32_t MaskedCopyTail(const uint32_t* From, uint32_t* To, size_t Count, uint32_t And, uint32_t Or) {
    // Seen gathers the source values before masking, so callers can test bits that And would drop,
    // such as bit 31 in StatesToImage.
    uint32_t Seen = 0;
    for (size_t K = 0; K < Count; ++K) {
        Seen |= From[K];
        To[K] = (From[K] & And) | Or;
    }
    return Seen;
}

#ifdef LEDARRAY_SSE2
// The target attribute lets this one function use AVX2 while the rest of the file is built without
// it; it is reached only after MaskedCopy's processor check.
__attribute__((target("avx2"))) uint32_t MaskedCopyAvx2(const uint32_t* From, uint32_t* To, size_t Count,
                                                        uint32_t And, uint32_t Or) {
    const __m256i AndV = _mm256_set1_epi32(int32_t(And)), OrV = _mm256_set1_epi32(int32_t(Or));
    __m256i SeenV = _mm256_setzero_si256();
    size_t K = 0;
    // Sixteen values per pass as two 8-lane vectors; for Count 37, two passes cover 32 and the
    // tail loop does the last 5.
    for (; K + 16 <= Count; K += 16) {
        const __m256i A = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(From + K));
        const __m256i B = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(From + K + 8));
        SeenV = _mm256_or_si256(SeenV, _mm256_or_si256(A, B));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(To + K),
                            _mm256_or_si256(_mm256_and_si256(A, AndV), OrV));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(To + K + 8),
                            _mm256_or_si256(_mm256_and_si256(B, AndV), OrV));
    }
    // The lanes need 32-byte alignment for the aligned store below; their OR folds the vector Seen
    // into one word.
    alignas(32) uint32_t Lanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(Lanes), SeenV);
    uint32_t Seen = 0;
    for (const uint32_t L : Lanes) Seen |= L;
    return Seen | MaskedCopyTail(From + K, To + K, Count - K, And, Or);
}
#endif

uint32_t MaskedCopy(const uint32_t* From, uint32_t* To, size_t Count, uint32_t And, uint32_t Or) {
    size_t K = 0;
    uint32_t Seen = 0;
#ifdef LEDARRAY_SSE2
    // A function-local static, so the processor is queried once on the first call and the answer
    // is reused.
    static const bool Avx2 = __builtin_cpu_supports("avx2");
    if (Avx2) return MaskedCopyAvx2(From, To, Count, And, Or);
    const __m128i AndV = _mm_set1_epi32(int32_t(And)), OrV = _mm_set1_epi32(int32_t(Or));
    __m128i SeenV = _mm_setzero_si128();
    // Eight values per pass; for Count 13, one pass covers 8 and the tail does 5. Without SSE2, K
    // and Seen stay 0 and the tail does everything.
    for (; K + 8 <= Count; K += 8) {
        const __m128i A = _mm_loadu_si128(reinterpret_cast<const __m128i*>(From + K));
        const __m128i B = _mm_loadu_si128(reinterpret_cast<const __m128i*>(From + K + 4));
        SeenV = _mm_or_si128(SeenV, _mm_or_si128(A, B));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(To + K), _mm_or_si128(_mm_and_si128(A, AndV), OrV));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(To + K + 4), _mm_or_si128(_mm_and_si128(B, AndV), OrV));
    }
    alignas(16) uint32_t Lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(Lanes), SeenV);
    Seen = Lanes[0] | Lanes[1] | Lanes[2] | Lanes[3];
#endif
    return Seen | MaskedCopyTail(From + K, To + K, Count - K, And, Or);
}

// The palette's colours as shown, the disabled colour after them.
std::vector<QColor> PaletteColors(const TqxLEDArray& Leds, const TColorResolver& Shown) {
    const TqxPalette& Palette = *Leds.Palette();
    std::vector<QColor> Colors;
    Colors.reserve(size_t(Palette.Count()) + 1);
    // Colour K is palette entry K, so a state that is a valid palette index is also its own
    // colour-table index, and the disabled colour sits at index Count.
    for (int K = 0; K < Palette.Count(); ++K) Colors.push_back(Shown(Palette.GetItem(K)->Value()));
    Colors.push_back(Shown(Leds.DisabledColor()));
    return Colors;
}

// Runs Fill inside an update bracket, leaving a bracket the caller opened open.
template <typename Action> void InBracket(TqxLEDArray& Leds, Action&& Fill) {
    // If the caller is already updating, Begin/EndUpdate are skipped, so their bracket is not
    // closed early.
    const bool Opened = !Leds.Updating();
    if (Opened) Leds.BeginUpdate();
    Fill();
    if (Opened) Leds.EndUpdate();
}

} // namespace

QImage StatesToImage(const TqxLEDArray& Leds, const TColorResolver& Shown) {
    const int Columns = Leds.NumColumns(), Rows = Leds.NumRows();
    const std::span<const int32_t> States = Leds.States();
    if (!Leds.UsePalette()) {
        QImage Image(Columns, Rows, QImage::Format_RGBX8888);
        if (Image.isNull()) return Image;
        uint32_t Any = 0; // the OR of all states: bit 31 set when a system colour is among them
        for (int J = 0; J < Rows; ++J)
            Any |= MaskedCopy(reinterpret_cast<const uint32_t*>(States.data()) + size_t(J) * size_t(Columns),
                              reinterpret_cast<uint32_t*>(Image.scanLine(J)), size_t(Columns), ~0u, OpaqueX);
        if (Any & 0x80000000u) // rare: system colours show as the palette's colours
            for (int J = 0; J < Rows; ++J) {
                const int32_t* Row = States.data() + size_t(J) * size_t(Columns);
                auto* Pixels = reinterpret_cast<uint32_t*>(Image.scanLine(J));
                for (int I = 0; I < Columns; ++I)
                    if (Row[I] < 0) Pixels[I] = ToRGBX(Shown(Row[I]));
            }
        return Image;
    }
    const std::vector<QColor> Colors = PaletteColors(Leds, Shown);
    const auto Last = uint32_t(Colors.size() - 1); // the disabled colour's index
    // Up to 255 palette entries plus the disabled colour fit 8-bit indices.
    if (Colors.size() <= 256) {
        QImage Image(Columns, Rows, QImage::Format_Indexed8);
        if (Image.isNull()) return Image;
        QList<QRgb> Table;
        for (const QColor& C : Colors) Table << C.rgb();
        Image.setColorTable(Table);
        for (int J = 0; J < Rows; ++J) {
            const int32_t* Row = States.data() + size_t(J) * size_t(Columns);
            uchar* Pixels = Image.scanLine(J);
            // A negative state cast to uint32_t is huge, so min sends it to Last too; with 3
            // entries Last is 3, and states 7 and -1 both show index 3.
            for (int I = 0; I < Columns; ++I) Pixels[I] = uchar(std::min(uint32_t(Row[I]), Last));
        }
        return Image;
    }
    QImage Image(Columns, Rows, QImage::Format_RGBX8888);
    if (Image.isNull()) return Image;
    std::vector<uint32_t> Table;
    Table.reserve(Colors.size());
    // Same lookup as the indexed case, but the table holds finished RGBX pixels written straight
    // into the rows.
    for (const QColor& C : Colors) Table.push_back(ToRGBX(C));
    for (int J = 0; J < Rows; ++J)
        vcl::IndicesToPixels32(States.data() + size_t(J) * size_t(Columns),
                               reinterpret_cast<uint32_t*>(Image.scanLine(J)), size_t(Columns), Table.data(),
                               Last);
    return Image;
}

bool ImageToStates(TqxLEDArray& Leds, const QImage& Image, const TColorResolver& Shown, QString& Error) {
    if (Image.isNull()) {
        Error = QStringLiteral("null image");
        return false;
    }
    // Only the overlap is written; a 100 x 10 image on 64 x 16 LEDs sets 64 columns of 10 rows and
    // leaves the rest as they were.
    const int Columns = std::min(Image.width(), Leds.NumColumns());
    const int Rows = std::min(Image.height(), Leds.NumRows());
    if (!Leds.UsePalette()) {
        const QImage Source = Image.convertToFormat(QImage::Format_RGBX8888);
        if (Source.isNull()) {
            Error = QStringLiteral("image cannot be converted to RGB");
            return false;
        }
        InBracket(Leds, [&] {
            for (int J = 0; J < Rows; ++J)
                MaskedCopy(reinterpret_cast<const uint32_t*>(Source.constScanLine(J)),
                           reinterpret_cast<uint32_t*>(Leds.StateRow(J).data()), size_t(Columns), ColorBits,
                           0);
        });
        return true;
    }
    QImage Indexed = Image;
    if (Image.format() != QImage::Format_Indexed8) {
        std::vector<QColor> Colors = PaletteColors(Leds, Shown);
        Colors.pop_back(); // the disabled colour is no palette entry
        if (Colors.empty()) {
            Error = QStringLiteral("a colour image needs a palette to match its colours to");
            return false;
        }
        QList<QRgb> Table;
        for (const QColor& C : Colors) Table << C.rgb();
        if (Table.size() > 256) Table.resize(256); // an indexed image has no more entries
        Indexed =
            Image.convertToFormat(QImage::Format_Indexed8, Table, Qt::ThresholdDither | Qt::AvoidDither);
        if (Indexed.isNull()) {
            Error = QStringLiteral("image cannot be matched to the palette");
            return false;
        }
    }
    InBracket(Leds, [&] {
        for (int J = 0; J < Rows; ++J) {
            const uchar* Pixels = Indexed.constScanLine(J);
            int32_t* States = Leds.StateRow(J).data();
            // Indices are stored as they are; those of an Indexed8 source may exceed the palette,
            // and StatesToImage then shows the disabled colour.
            for (int I = 0; I < Columns; ++I) States[I] = Pixels[I];
        }
    });
    return true;
}

int32_t StateForColor(const TqxLEDArray& Leds, const QColor& Color, const TColorResolver& Shown) {
    const QColor Wanted = Color.toRgb();
    if (!Leds.UsePalette()) return vcl::RGB(Wanted.red(), Wanted.green(), Wanted.blue());
    const TqxPalette& Palette = *Leds.Palette();
    int32_t Best = -1;
    int64_t BestDistance = INT64_MAX;
    // The loop stops at the first exact match, since no distance can be below 0.
    for (int K = 0; K < Palette.Count() && BestDistance > 0; ++K) {
        const QColor C = Shown(Palette.GetItem(K)->Value());
        const int64_t R = C.red() - Wanted.red(), G = C.green() - Wanted.green(),
                      B = C.blue() - Wanted.blue();
        // Squared distance in RGB: entry (12, 20, 27) against wanted (10, 20, 30) gives 4 + 0 + 9
        // = 13.
        const int64_t Distance = R * R + G * G + B * B;
        // A strict comparison, so on a tie the lower index is kept.
        if (Distance < BestDistance) BestDistance = Distance, Best = K;
    }
    return Best;
}

} // namespace qxledarray_widgets
