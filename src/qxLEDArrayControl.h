// SPDX-License-Identifier: MIT
// TqxLEDArray: a grid of simulated LEDs (ellipses, rectangles or rounded rectangles) inside an
// optional bevel, a border and a plain or bitmap background.
//
// Every LED holds a signed 32-bit state: with UsePalette on, an index into the control's own palette;
// with it off, an RGB TColor used as it is. States are kept row-major: column I, row J is element
// I + J * NumColumns.
//
// Section index
//   1. Enumerations and the palette (TqxColor, TqxPalette)
//   2. The control: properties (with defaults and ranges), state operations, geometry, painting
//
// Repaint requests. Operations never draw at once (except SetState outside an update bracket, which
// draws its one LED): they ask either for a full repaint (background, bevel and LEDs; Invalidate) or
// for an LED repaint (bevel and LEDs over what is on the screen; InvalidateRect).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/Classes.h"
#include "vcl/Controls.h"

// ---------------------------------------------------------------------------------------------------
// 1. Enumerations and the palette

// The enumerators and everything else that is not a documented class name live in namespace qxled,
// so that a Qt program including the widget's header keeps names like `stEllipse` or `Register` free.
// Ported programs include qxLEDArray1_3.h, which makes them reachable unqualified as before.
namespace qxled {
enum TqxBevelType : uint8_t { btLowered = 0, btNone = 1, btRaised = 2 };
enum TqxShapeType : uint8_t { stEllipse = 0, stRectangle = 1, stRoundRect = 2 };
// How an LED looks (see TqxLEDArray::LEDStyle).
enum TqxLEDStyle : uint8_t { lsClassic = 0, lsLit = 1 };

extern const vcl::TTypeInfo TqxBevelTypeInfo;
extern const vcl::TTypeInfo TqxShapeTypeInfo;
extern const vcl::TTypeInfo TqxLEDStyleInfo;

// Adds TqxLEDArray and TqxMarquee to the form designer's component palette.
void Register();
} // namespace qxled

// The type names are part of the control's documented interface (TqxShapeType::stEllipse works too).
using qxled::TqxBevelType;
using qxled::TqxLEDStyle;
using qxled::TqxShapeType;

class TqxLEDArray;
class TqxLEDFont;
class TqxLitSprites;

// One palette entry. Value has no declared default, so a form description always stores it.
class TqxColor : public vcl::TCollectionItem {
  public:
    static const vcl::TClassInfo& StaticClassInfo();
    const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TqxColor(vcl::TCollection* ACollection) : vcl::TCollectionItem(ACollection) {}

    [[nodiscard]] vcl::TColor Value() const { return FValue; }
    // Equal value: nothing. Otherwise store and report the change (the palette's Update with this entry).
    void SetValue(vcl::TColor AValue);
    void Assign(const vcl::TPersistent* Source) override;

  private:
    vcl::TColor FValue = vcl::clBlack;
};

// The palette of one control: entries 0 .. Count-1, the entry's number being the state that selects
// it. Every change makes the owning control repaint in full.
class TqxPalette : public vcl::TCollection {
  public:
    static const vcl::TClassInfo& StaticClassInfo();
    const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TqxPalette(TqxLEDArray* AOwner);

    // Index outside 0 .. Count-1: Exception "Invalid palette index".
    [[nodiscard]] TqxColor* GetItem(int Index) const;
    [[nodiscard]] TqxColor* Items(int Index) const { return GetItem(Index); }
    // Copies Entry's Value into entry Index (as setting that entry's Value does).
    void SetItem(int Index, const TqxColor* Entry);
    TqxColor* Add() { return static_cast<TqxColor*>(vcl::TCollection::Add()); }

    [[nodiscard]] vcl::TPersistent* GetOwner() const override;

  protected:
    void Update(vcl::TCollectionItem* Item) override;

  private:
    TqxLEDArray* FOwner;
};

// ---------------------------------------------------------------------------------------------------
// 2. The control

class TqxLEDArray : public vcl::TCustomControl {
  public:
    using TPaintProc = void (TqxLEDArray::*)(int I, int J);

    static const vcl::TClassInfo& StaticClassInfo();
    const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TqxLEDArray(vcl::TComponent* AOwner);
    ~TqxLEDArray() override;

    void Loaded() override;

    // --- Published properties. Setters: equal -> nothing; out of range -> ignored; else store, then
    // re-layout (UpdateSize) and the repaint request the property needs.

    // Background picture, stretched over the client area; empty (default) -> BackgroundColor. Copied.
    [[nodiscard]] vcl::TBitmap* BackgroundBitmap() const { return FBackgroundBitmap.get(); }
    void SetBackgroundBitmap(const vcl::TBitmap* Value);
    // Default clBtnFace.
    [[nodiscard]] vcl::TColor BackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(vcl::TColor Value);
    // Default btLowered.
    [[nodiscard]] TqxBevelType BevelType() const { return FBevelType; }
    void SetBevelType(TqxBevelType Value);
    // Default 1; values <= 0 are ignored.
    [[nodiscard]] int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    // Gap between bevel and LEDs; default 3; any value.
    [[nodiscard]] int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);
    // A dimmer for the whole array, 0 .. 255 (default 255, full light); other values are ignored. It
    // acts at paint time only: states, GetColor and SaveToBitmap keep the states' own colours.
    //   lsClassic  every LED whose colour comes from its state (an RGB state or a palette entry) is
    //              filled with that colour scaled by Brightness / 255, rounded; outline, highlight
    //              and disabled LEDs (DisabledColor) are not light and stay as they are.
    //   lsLit      Brightness / 255 of each lamp's light and glow is added to its unlit tint; 0 shows
    //              the unlit display (every lamp as the dark tint of its colour, no glow).
    //   1 x 1 LEDs with no spacing (the fast path, which ignores LEDStyle) are scaled as in lsClassic.
    // LED repaint.
    [[nodiscard]] int Brightness() const { return FBrightness; }
    void SetBrightness(int Value);
    // Colour of LEDs whose palette index is out of range; default clBtnFace.
    [[nodiscard]] vcl::TColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(vcl::TColor Value);
    // Default 8; any value.
    [[nodiscard]] int LEDHeight() const { return FLEDHeight; }
    void SetLEDHeight(int Value);
    // How every LED is drawn; default lsClassic; other values are ignored. Full repaint.
    //   lsClassic  the flat shape: outline in OutlineColor, filled with the LED's colour, white highlight
    //              pixels (ShowHighlight).
    //   lsLit      a lit lamp: the shape anti-aliased, lit from a bright centre that falls off towards
    //              its edge, and a faint glow into the gap around it reaching at most Spacing / 2 pixels
    //              (so it never touches a neighbour), all blended over the background. OutlineColor
    //              and ShowHighlight do not apply. A disabled LED (DisabledColor) is an unlit lamp.
    //              Each lamp is one pre-rendered sprite per colour, kept in a bounded cache (cleared
    //              when the size, shape, spacing or brightness change, and whenever it is full), so
    //              every LED of one colour looks exactly alike. LEDs larger than MaxLitSide pixels on
    //              either side are drawn classic.
    //   The fast path for 1 x 1 LEDs without spacing ignores the style: such an LED is one pixel.
    [[nodiscard]] TqxLEDStyle LEDStyle() const { return FLEDStyle; }
    void SetLEDStyle(TqxLEDStyle Value);
    static constexpr int MaxLitSide = 256;
    // Default 8; any value.
    [[nodiscard]] int LEDWidth() const { return FLEDWidth; }
    void SetLEDWidth(int Value);
    // The grid holds at most this many states (256 MiB), as many as the largest bitmap has pixels, so
    // every grid can be saved with SaveToBitmap: a column or row count that would go beyond it raises
    // Exception "TqxLEDArray: Too many LEDs" and changes nothing.
    static constexpr int64_t MaxLEDCount = vcl::MaxBitmapPixels;
    // Default 4; values <= 0 are ignored. Existing states keep their column and row.
    [[nodiscard]] int NumColumns() const { return FNumColumns; }
    void SetNumColumns(int Value);
    // Default 4; values <= 0 are ignored.
    [[nodiscard]] int NumRows() const { return FNumRows; }
    void SetNumRows(int Value);
    // Left-button release over an LED: (Sender, column, row). Empty by default.
    [[nodiscard]] const vcl::TClickEvent& OnClick() const { return FOnClick; }
    void SetOnClick(vcl::TClickEvent Value) { FOnClick = std::move(Value); }
    // Default clBlack.
    [[nodiscard]] vcl::TColor OutlineColor() const { return FOutlineColor; }
    void SetOutlineColor(vcl::TColor Value);
    // The owned palette; the setter copies the given palette's entries.
    [[nodiscard]] TqxPalette* Palette() const { return FPalette.get(); }
    void SetPalette(const TqxPalette* Value);
    // Default stRectangle.
    [[nodiscard]] TqxShapeType Shape() const { return FShape; }
    void SetShape(TqxShapeType Value);
    // White highlight pixels; default true.
    [[nodiscard]] bool ShowHighlight() const { return FShowHighlight; }
    void SetShowHighlight(bool Value);
    // Gap between neighbouring LEDs; default 2; negative values are ignored.
    [[nodiscard]] int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);
    // States are palette indices (true) or RGB colours (false, default). Changing it zeroes every state.
    [[nodiscard]] bool UsePalette() const { return FUsePalette; }
    void SetUsePalette(bool Value);

    // --- State operations

    // Opens the update bracket (a flag, not a counter): SetState neither checks nor draws inside it.
    void BeginUpdate() {
        FUpdating = true;
        FBracketColumns = size_t(FNumColumns);
    }
    // Closes the bracket however often it was opened, and asks for one LED repaint.
    void EndUpdate();
    [[nodiscard]] bool Updating() const { return FUpdating; }
    [[nodiscard]] bool ValidIndices(int I, int J) const {
        return I >= 0 && I < FNumColumns && J >= 0 && J < FNumRows;
    }
    // Outside a bracket, invalid indices raise Exception "TqxLEDArray: Invalid indices". Inside one
    // no check runs; indices outside the grid then read 0 and write nothing.
    [[nodiscard]] int GetState(int I, int J) const;
    // Stores the state; outside a bracket also draws that LED at once.
    void SetState(int I, int J, int Value) {
        // Inside a bracket a valid write is a plain store, inlined for bulk updates (a contour frame
        // sets 37,500 states): one test against the bracket's column count (0 outside a bracket) and
        // the row count, read from fields an int store cannot alias. Everything else takes the
        // checked path.
        const size_t Column = unsigned(I), Row = unsigned(J);
        if (Column < FBracketColumns && Row < FGridRows) [[likely]] {
            FStates.data()[Column + Row * FBracketColumns] = Value;
            return;
        }
        SetStateChecked(I, J, Value);
    }
    // Row J's NumColumns states for writing, for bulk updates. Allowed only inside an update bracket
    // (else Exception "TqxLEDArray: StateRow outside an update bracket"); J outside 0 .. NumRows-1
    // raises "TqxLEDArray: Invalid indices". The span stays valid until the grid changes (NumColumns,
    // NumRows, Scroll); EndUpdate repaints as usual.
    [[nodiscard]] std::span<int32_t> StateRow(int J);
    // Every state, row-major (column I, row J at I + J * NumColumns), for reading in bulk; valid until
    // the grid changes (NumColumns, NumRows, Scroll).
    [[nodiscard]] std::span<const int32_t> States() const { return FStates; }
    // The LED's colour: the state itself without palette; with it the entry's RGB, or the RGB of
    // DisabledColor for a state outside the palette.
    [[nodiscard]] vcl::TColor GetColor(int I, int J) const;
    // Random states (palette indices, or colours 0 .. 0xFFFFFE), re-seeding from the clock; LED repaint.
    void Randomize();
    // Rotates the grid by DX columns and DY rows with wrap-around: positive DX moves the picture left,
    // positive DY moves it up. LED repaint, also when nothing moved.
    void Scroll(int DX, int DY);

    // --- Text (qxLEDFont.h; a null font is the built-in 5 x 7 font)

    // Sets the LEDs under the lit pixels of Text (UTF-8) to State, the glyph cell's top-left at column
    // I, row J; clips at every edge and leaves unlit LEDs as they are. Returns the text's width in
    // columns (as TextWidth, also where clipped). Outside an update bracket: one LED repaint; inside
    // one: nothing is drawn until EndUpdate.
    int DrawText(int I, int J, const std::string& Text, int State, const TqxLEDFont* Font = nullptr);
    // Width of Text in columns: its glyphs plus one blank column between neighbours; clamped to int.
    [[nodiscard]] static int TextWidth(const std::string& Text, const TqxLEDFont* Font = nullptr);

    // --- Bitmap exchange (24-bit, one pixel per LED, scan line 0 = row 0)

    // No bitmap: Exception "Invalid bitmap".
    void SaveToBitmap(vcl::TBitmap* Bitmap) const;
    // With UsePalette on: Exception (two lines). Converts the caller's bitmap to pf24bit in place and
    // takes its top-left block; LED repaint. No bitmap: Exception "Invalid bitmap".
    void LoadFromBitmap(vcl::TBitmap* Bitmap);

    // --- Geometry

    [[nodiscard]] int Margin() const { return FMargin; }
    // Recomputes the margin: BorderWidth, plus BevelWidth unless the bevel type is btNone (computed
    // in 64 bits; Margin() holds it clamped to the int range).
    void UpdateMargin();
    // The natural size: the bevel, the border and the LEDs with spacing between them (none after the
    // last). Computed in 64 bits and clamped to 0 .. INT_MAX: a size is never negative.
    void GetUpdateSize(int& AWidth, int& AHeight);
    // Applies the natural size when AutoSize is on and the control is not being loaded.
    void UpdateSize();
    // The click rule without the click: the LED whose column and row a release at client point (X, Y)
    // reports (the first pixel right of or below an LED still counts), or false over the bevel, the
    // border, a gap or beyond the grid. Recomputes the margin.
    bool LEDAt(int X, int Y, int& Column, int& Row);

    // --- Scaling

    void ChangeScale(int M, int D) override;

    // --- Painting (the painters are public so tests and benchmarks can drive them directly)
    void PaintCircle(int I, int J);
    void PaintSquare(int I, int J);
    void PaintRoundSquare(int I, int J);
    [[nodiscard]] TPaintProc ShapePainter() const;

  protected:
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;
    void Paint() override;
    void MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) override;
    void WMEraseBkgnd(vcl::TWMEraseBkgnd& Message) override;

  private:
    friend class TqxPalette;
    // Called by the palette whenever it changes: new random states in the designer, full repaint.
    void LEDPaletteChanged();
    void SetStateChecked(int I, int J, int Value);
    void RandomizeDesign();
    // Rebuilds the grid for new counts, keeping the top-left block.
    void ReAllocate(int OldColumns, int OldRows);
    // The LED repaint: the whole client area, without erasing; creates the window if needed.
    void InvalidateRect();
    void FastBlit();
    // FastBlit's direct way: the visible block of LED colours converted straight into a 32-bit surface.
    void FastBlitInto(vcl::TBitmap& Surface);
    // Paint's LED loop, limited to the LEDs that can change a pixel of the surface.
    void PaintVisibleLEDs();
    // Refreshes the copies of the grid's shape that SetState reads (after the grid is rebuilt).
    void GridChanged();
    // One LED in the given shape: outline, fill and highlight. Paint, SetState and the three
    // painters all draw through it. Highlight: the highlight's filler and colour, made once by a
    // caller that paints many LEDs; nullptr makes them for this LED.
    struct THighlight;
    void PaintLED(int I, int J, TqxShapeType Shape, const THighlight* Highlight = nullptr);
    // The lit style: whether it applies (not to the fast path, nor to LEDs larger than MaxLitSide), the
    // lamp of one LED, and the background
    // it is blended over (a lamp is not opaque, so what it covers is restored first).
    [[nodiscard]] bool LitApplies() const;
    // Glow pixels around a lamp: half the spacing, so a glow never reaches the neighbour's.
    [[nodiscard]] int LitReach() const;
    // The lamp's box: the LED's rectangle grown by LitReach.
    [[nodiscard]] vcl::TRect LitBox(int I, int J) const;
    // RestorePicture: put back the background picture under the lamp first (a lamp drawn alone).
    void PaintLitLED(int I, int J, bool RestorePicture);
    void RestoreBackground(const vcl::TRect& Box);
    void EraseBackground(vcl::TCanvas& Target);
    // The area inside the bevel, which no lamp's glow may leave.
    [[nodiscard]] vcl::TRect InnerRect() const;
    [[nodiscard]] bool FastPathApplies() const;
    // Brightness applied to a colour, to a row of RGB states turned into surface pixels, and to a
    // 24-bit bitmap of saved colours.
    [[nodiscard]] vcl::TColor DimmedColor(vcl::TColor Color) const;
    void DimRGBRow(const int32_t* States, uint32_t* Pixels, size_t Count) const;
    void DimSavedColors(vcl::TBitmap& Image) const;
    [[nodiscard]] vcl::TRect LEDRect(int I, int J) const;
    // Geometry in 64 bits, so no sum of extreme sizes can overflow before it is clamped to an int.
    [[nodiscard]] int64_t MarginWide() const;
    [[nodiscard]] int64_t LEDLeft(int I) const;
    [[nodiscard]] int64_t LEDTop(int J) const;
    // The sub-objects a form description streams by their own properties.
    vcl::TPersistent* BackgroundBitmapObject();
    vcl::TPersistent* PaletteObject();

    std::unique_ptr<vcl::TBitmap> FBackgroundBitmap;
    vcl::TColor FBackgroundColor;
    TqxBevelType FBevelType;
    int FBevelWidth;
    int FBorderWidth;
    int FBrightness;
    vcl::TColor FDisabledColor;
    int FLEDHeight;
    TqxLEDStyle FLEDStyle;
    int FLEDWidth;
    int FNumColumns;
    int FNumRows;
    vcl::TClickEvent FOnClick;
    vcl::TColor FOutlineColor;
    std::unique_ptr<TqxPalette> FPalette;
    TqxShapeType FShape;
    bool FShowHighlight;
    int FSpacing;
    bool FUsePalette;
    int FMargin = 0;
    bool FSizing;
    bool FUpdating;
    std::vector<int32_t> FStates;
    std::vector<int32_t> FScratch;              // one row, for Scroll
    std::unique_ptr<TqxLitSprites> FLitSprites; // made on the first lit paint
    size_t FGridRows = 0;                       // NumRows
    size_t FBracketColumns = 0;                 // NumColumns inside an update bracket, else 0
};
