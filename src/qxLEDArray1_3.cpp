// SPDX-License-Identifier: MIT
// TqxLEDArray and its palette. Sections, in file order:
//   (unnamed)                               type information; private helpers of the setters, the
//                                           limits and the row writers
//   TqxColor
//   TqxPalette
//   TqxLEDArray: class description and lifecycle
//   Property setters
//   Repaint requests
//   State operations                        reading and setting states, StateRow, Randomize, Scroll
//   Bitmap exchange
//   Geometry, auto-size and scaling
//   Click mapping
//   Painting                                background, then the LEDs through the fast or the shape path
#include "qxLEDArray1_3.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <tuple>
#include <utility>

#include "qxLEDLitSprites.h"
#include "qxMarquee.h"
#include "vcl/ByteWriter.h"
#include "vcl/ColorRows.h"
#include "vcl/Raster.h"
#include "vcl/ScopeGuard.h"
#include "vcl/SysUtils.h"

using namespace vcl;

const TTypeInfo qxled::TqxBevelTypeInfo{"TqxBevelType", {"btLowered", "btNone", "btRaised"}};
const TTypeInfo qxled::TqxShapeTypeInfo{"TqxShapeType", {"stEllipse", "stRectangle", "stRoundRect"}};
const TTypeInfo qxled::TqxLEDStyleInfo{"TqxLEDStyle", {"lsClassic", "lsLit"}};

namespace {

const char* const InvalidIndices = "TqxLEDArray: Invalid indices";

// The one shape of every setter: an equal value changes nothing; otherwise store and tell the caller.
template <class T> bool ChangeField(T& Field, T Value) {
    if (Field == Value) return false;
    Field = Value;
    return true;
}

// Refuses a grid that would exhaust memory before anything changes.
void CheckLEDCount(int Columns, int Rows) {
    if (int64_t(Columns) * Rows > TqxLEDArray::MaxLEDCount) throw Exception("TqxLEDArray: Too many LEDs");
}

// A natural size: never negative, at most INT_MAX.
int ClampToSize(int64_t Value) { return std::max(0, SaturatedInt(Value)); }

// The white highlight of a lit LED at (X, Y) of size W x H: one pixel, or two side by side on one
// row, that depend on the shape and the width alone. One span, clipped to the surface like any other.
void PaintHighlight(const TSpanFiller& Filler, uint32_t White, TqxShapeType Shape, int64_t X, int64_t Y,
                    int W, int H) {
    const bool Wide = W >= 9;
    int64_t Left = X + 2, Top = Y + 2;
    if (Shape == stEllipse || (Shape == stRoundRect && !Wide)) {
        Left = X + W / 3;
        Top = Y + H / 3;
    } else if (Shape == stRoundRect) {
        Left = X + W / 3 - 1;
        Top = Y + H / 3 - 1;
    }
    Filler.Fill(Top, Left, Left + (Wide ? 2 : 1), White);
}

// One channel dimmed: C * Brightness / 255, rounded.
uint32_t DimChannel(uint32_t C, int Brightness) { return (C * uint32_t(Brightness) + 127) / 255; }

// The three colour bytes of a pixel word (either byte order) dimmed; the fourth byte is kept.
uint32_t DimWord(uint32_t Word, int Brightness) {
    uint32_t Out = Word & 0xFF000000u;
    for (int Shift = 0; Shift < 24; Shift += 8)
        Out |= DimChannel((Word >> Shift) & 0xFF, Brightness) << Shift;
    return Out;
}

// The palette's colours resolved once, each turned into a pixel word by ToPixel, then the disabled
// colour: the last slot, which a state outside the palette takes.
template <class ToPixel>
std::vector<uint32_t> ResolvePalette(const TqxPalette& Palette, TColor Disabled, ToPixel Pixel) {
    std::vector<uint32_t> Table;
    Table.reserve(size_t(Palette.Count()) + 1);
    for (int K = 0; K < Palette.Count(); ++K) Table.push_back(Pixel(ColorToRGB(Palette.GetItem(K)->Value())));
    Table.push_back(Pixel(ColorToRGB(Disabled)));
    return Table;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// TqxColor

const TClassInfo& TqxColor::StaticClassInfo() {
    static const TClassInfo Info = [] {
        TClassInfo I{"TqxColor", &TCollectionItem::StaticClassInfo(), nullptr, {}, {}};
        I.Properties = {
            OrdProp("Value", TPropKind::Color, &TqxColor::Value, &TqxColor::SetValue, std::nullopt)};
        return I;
    }();
    return Info;
}

void TqxColor::SetValue(TColor AValue) {
    if (ChangeField(FValue, AValue)) TCollectionItem::Changed(false);
}

void TqxColor::Assign(const TPersistent* Source) {
    if (const auto* Other = dynamic_cast<const TqxColor*>(Source)) {
        SetValue(Other->Value());
        return;
    }
    TCollectionItem::Assign(Source);
}

// ---------------------------------------------------------------------------------------------------
// TqxPalette

const TClassInfo& TqxPalette::StaticClassInfo() {
    static const TClassInfo Info{"TqxPalette", &TCollection::StaticClassInfo(), nullptr, {}, {}};
    return Info;
}

TqxPalette::TqxPalette(TqxLEDArray* AOwner)
    : TCollection([](TCollection* C) { return std::make_unique<TqxColor>(C); }, TqxColor::StaticClassInfo()),
      FOwner(AOwner) {}

TqxColor* TqxPalette::GetItem(int Index) const {
    if (Index < 0 || Index >= Count()) throw Exception("Invalid palette index");
    return static_cast<TqxColor*>(ItemAt(Index));
}

void TqxPalette::SetItem(int Index, const TqxColor* Entry) {
    TqxColor* Target = GetItem(Index);
    if (Entry) Target->SetValue(Entry->Value());
}

TPersistent* TqxPalette::GetOwner() const { return FOwner; }

void TqxPalette::Update(TCollectionItem* Item) {
    TCollection::Update(Item);
    if (FOwner) FOwner->LEDPaletteChanged();
}

// ---------------------------------------------------------------------------------------------------
// TqxLEDArray: class description and lifecycle

const TClassInfo& TqxLEDArray::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using A = TqxLEDArray;
        TClassInfo I{"TqxLEDArray",
                     &TCustomControl::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TqxLEDArray(Owner); },
                     {},
                     {}};
        TPropInfo Background = ObjectProp("BackgroundBitmap", &A::BackgroundBitmapObject);
        TPropInfo Palette = ObjectProp("Palette", &A::PaletteObject);
        TPropInfo PopupMenu =
            ComponentProp("PopupMenu", &A::PopupMenu, &A::SetPopupMenu, &TPopupMenu::StaticClassInfo());
        I.Properties = {
            Background,
            OrdProp("BackgroundColor", TPropKind::Color, &A::BackgroundColor, &A::SetBackgroundColor,
                    clBtnFace),
            OrdProp("BevelType", TPropKind::Enumeration, &A::BevelType, &A::SetBevelType, btLowered,
                    &TqxBevelTypeInfo),
            OrdProp("BevelWidth", TPropKind::Integer, &A::BevelWidth, &A::SetBevelWidth, 1),
            OrdProp("BorderWidth", TPropKind::Integer, &A::BorderWidth, &A::SetBorderWidth, 3),
            OrdProp("Brightness", TPropKind::Integer, &A::Brightness, &A::SetBrightness, 255),
            OrdProp("DisabledColor", TPropKind::Color, &A::DisabledColor, &A::SetDisabledColor, clBtnFace),
            OrdProp("LEDHeight", TPropKind::Integer, &A::LEDHeight, &A::SetLEDHeight, 8),
            OrdProp("LEDStyle", TPropKind::Enumeration, &A::LEDStyle, &A::SetLEDStyle, lsClassic,
                    &TqxLEDStyleInfo),
            OrdProp("LEDWidth", TPropKind::Integer, &A::LEDWidth, &A::SetLEDWidth, 8),
            OrdProp("NumColumns", TPropKind::Integer, &A::NumColumns, &A::SetNumColumns, 4),
            OrdProp("NumRows", TPropKind::Integer, &A::NumRows, &A::SetNumRows, 4),
            EventProp("OnClick", &A::SetOnClick, TEventSignature::Click),
            OrdProp("OutlineColor", TPropKind::Color, &A::OutlineColor, &A::SetOutlineColor, clBlack),
            Palette,
            OrdProp("Shape", TPropKind::Enumeration, &A::Shape, &A::SetShape, stRectangle, &TqxShapeTypeInfo),
            OrdProp("ShowHighlight", TPropKind::Boolean, &A::ShowHighlight, &A::SetShowHighlight, 1),
            OrdProp("Spacing", TPropKind::Integer, &A::Spacing, &A::SetSpacing, 2),
            OrdProp("UsePalette", TPropKind::Boolean, &A::UsePalette, &A::SetUsePalette, 0),
            // Inherited properties and events published again.
            PublishedAnchors(),
            OrdProp("AutoSize", TPropKind::Boolean, &A::AutoSize, &A::SetAutoSize, 1),
            OrdProp("Enabled", TPropKind::Boolean, &A::Enabled, &A::SetEnabled, 1),
            PublishedHint(),
            PublishedShowHint(),
            PublishedParentShowHint(),
            PopupMenu,
            OrdProp("Visible", TPropKind::Boolean, &A::Visible, &A::SetVisible, 1),
        };
        for (TPropInfo& Event : PublishedInputEvents()) I.Properties.push_back(std::move(Event));
        I.Properties.push_back(EventProp("OnMouseDown", &A::SetOnMouseDown, TEventSignature::Mouse));
        I.Properties.push_back(EventProp("OnMouseMove", &A::SetOnMouseMove, TEventSignature::MouseMove));
        I.Properties.push_back(EventProp("OnMouseUp", &A::SetOnMouseUp, TEventSignature::Mouse));
        return I;
    }();
    return Info;
}

TqxLEDArray::TqxLEDArray(TComponent* AOwner) : TCustomControl(AOwner) {
    SetAutoSize(true);
    FControlStyle &= ~csCaptureMouse;
    FBackgroundBitmap = std::make_unique<TBitmap>();
    FBackgroundColor = clBtnFace;
    FBevelType = btLowered;
    FBevelWidth = 1;
    FBorderWidth = 3;
    FBrightness = 255;
    FDisabledColor = clBtnFace;
    FLEDHeight = 8;
    FLEDStyle = lsClassic;
    FLEDWidth = 8;
    FNumColumns = 4;
    FNumRows = 4;
    FOutlineColor = clBlack;
    FPalette = std::make_unique<TqxPalette>(this);
    FShape = stRectangle;
    FShowHighlight = true;
    FSpacing = 2;
    FUsePalette = false;
    FSizing = false;
    FUpdating = false;
    FStates.assign(16, 0);
    GridChanged();
}

// The palette goes first: destroying it asks nothing of the control (collections send no Update then).
TqxLEDArray::~TqxLEDArray() {
    FBackgroundBitmap.reset();
    FPalette.reset();
}

void TqxLEDArray::Loaded() { TCustomControl::Loaded(); }

TPersistent* TqxLEDArray::BackgroundBitmapObject() { return FBackgroundBitmap.get(); }
TPersistent* TqxLEDArray::PaletteObject() { return FPalette.get(); }

void qxled::Register() {
    RegisterComponents("qx", {&TqxLEDArray::StaticClassInfo(), &TqxMarquee::StaticClassInfo()});
}

// ---------------------------------------------------------------------------------------------------
// Property setters

void TqxLEDArray::SetBackgroundBitmap(const TBitmap* Value) {
    FBackgroundBitmap->Assign(Value);
    Invalidate();
}

void TqxLEDArray::SetBackgroundColor(TColor Value) {
    if (ChangeField(FBackgroundColor, Value)) Invalidate();
}

void TqxLEDArray::SetBevelType(TqxBevelType Value) {
    if (Value > btRaised || !ChangeField(FBevelType, Value)) return; // not a bevel type: ignored
    UpdateSize();
    Invalidate();
}

void TqxLEDArray::SetBevelWidth(int Value) {
    if (Value <= 0 || !ChangeField(FBevelWidth, Value)) return;
    UpdateSize();
    Invalidate();
}

void TqxLEDArray::SetBorderWidth(int Value) {
    if (!ChangeField(FBorderWidth, Value)) return;
    UpdateSize();
    Invalidate();
}

void TqxLEDArray::SetBrightness(int Value) {
    if (Value < 0 || Value > 255 || !ChangeField(FBrightness, Value)) return;
    InvalidateRect();
}

void TqxLEDArray::SetLEDStyle(TqxLEDStyle Value) {
    if (Value > lsLit) return; // not a style: ignored
    if (ChangeField(FLEDStyle, Value)) Invalidate();
}

void TqxLEDArray::SetDisabledColor(TColor Value) {
    if (ChangeField(FDisabledColor, Value)) InvalidateRect();
}

void TqxLEDArray::SetLEDHeight(int Value) {
    if (!ChangeField(FLEDHeight, Value)) return;
    UpdateSize();
    Invalidate();
}

void TqxLEDArray::SetLEDWidth(int Value) {
    if (!ChangeField(FLEDWidth, Value)) return;
    UpdateSize();
    Invalidate();
}

void TqxLEDArray::SetNumColumns(int Value) {
    if (Value <= 0 || Value == FNumColumns) return;
    CheckLEDCount(Value, FNumRows);
    const int OldColumns = FNumColumns;
    FNumColumns = Value;
    // A grid that cannot be allocated leaves everything as it was.
    auto Undo = ScopeFail([&] { FNumColumns = OldColumns; });
    ReAllocate(OldColumns, FNumRows);
    Undo.Dismiss();
    RandomizeDesign();
    UpdateSize();
    Invalidate();
}

void TqxLEDArray::SetNumRows(int Value) {
    if (Value <= 0 || Value == FNumRows) return;
    CheckLEDCount(FNumColumns, Value);
    const int OldRows = FNumRows;
    FNumRows = Value;
    auto Undo = ScopeFail([&] { FNumRows = OldRows; });
    ReAllocate(FNumColumns, OldRows);
    Undo.Dismiss();
    RandomizeDesign();
    UpdateSize();
    Invalidate();
}

void TqxLEDArray::SetOutlineColor(TColor Value) {
    if (ChangeField(FOutlineColor, Value)) InvalidateRect();
}

void TqxLEDArray::SetPalette(const TqxPalette* Value) {
    FPalette->Assign(Value);
    InvalidateRect();
}

void TqxLEDArray::SetShape(TqxShapeType Value) {
    if (Value > stRoundRect) return;
    if (ChangeField(FShape, Value)) Invalidate();
}

void TqxLEDArray::SetShowHighlight(bool Value) {
    if (ChangeField(FShowHighlight, Value)) Invalidate();
}

void TqxLEDArray::SetSpacing(int Value) {
    if (Value < 0 || !ChangeField(FSpacing, Value)) return;
    UpdateSize();
    Invalidate();
}

void TqxLEDArray::SetUsePalette(bool Value) {
    if (!ChangeField(FUsePalette, Value)) return;
    std::fill(FStates.begin(), FStates.end(), 0);
    RandomizeDesign();
    InvalidateRect();
}

// ---------------------------------------------------------------------------------------------------
// Repaint requests

void TqxLEDArray::InvalidateRect() {
    const TRect Client{0, 0, Width(), Height()};
    vcl::InvalidateRect(Handle(), &Client, false);
}

void TqxLEDArray::LEDPaletteChanged() {
    RandomizeDesign();
    Invalidate();
}

// ---------------------------------------------------------------------------------------------------
// State operations

void TqxLEDArray::EndUpdate() {
    FUpdating = false;
    FBracketColumns = 0;
    InvalidateRect();
}

int TqxLEDArray::GetState(int I, int J) const {
    if (!ValidIndices(I, J)) {
        if (!FUpdating) throw Exception(InvalidIndices);
        return 0;
    }
    return FStates[size_t(I) + size_t(J) * size_t(FNumColumns)];
}

void TqxLEDArray::SetStateChecked(int I, int J, int Value) {
    if (!ValidIndices(I, J)) {
        if (!FUpdating) throw Exception(InvalidIndices);
        return; // inside a bracket a write outside the grid is dropped
    }
    if (!FUpdating) HandleNeeded(); // drawing needs the window: raise before the state changes
    FStates[size_t(I) + size_t(J) * size_t(FNumColumns)] = Value;
    if (FUpdating) return;
    PaintLED(I, J, FShape);
    PresentSurface(LitApplies() ? LitBox(I, J) : LEDRect(I, J));
}

TColor TqxLEDArray::GetColor(int I, int J) const {
    const int State = GetState(I, J);
    if (!FUsePalette) return State;
    if (State >= 0 && State < FPalette->Count()) return ColorToRGB(FPalette->GetItem(State)->Value());
    return ColorToRGB(FDisabledColor);
}

void TqxLEDArray::ReAllocate(int OldColumns, int OldRows) {
    // A grid of its own, and the old one freed on the way out (a cleared vector would keep it).
    std::vector<int32_t> Grid(size_t(FNumColumns) * size_t(FNumRows), 0);
    const int Columns = std::min(FNumColumns, OldColumns);
    const int Rows = std::min(FNumRows, OldRows);
    for (int R = 0; R < Rows; ++R)
        std::copy_n(FStates.begin() + ptrdiff_t(R) * OldColumns, Columns,
                    Grid.begin() + ptrdiff_t(R) * FNumColumns);
    FStates.swap(Grid);
    GridChanged();
}

void TqxLEDArray::GridChanged() {
    FGridRows = size_t(FNumRows);
    FBracketColumns = FUpdating ? size_t(FNumColumns) : 0;
}

std::span<int32_t> TqxLEDArray::StateRow(int J) {
    if (!FUpdating) throw Exception("TqxLEDArray: StateRow outside an update bracket");
    if (J < 0 || J >= FNumRows) throw Exception(InvalidIndices);
    return {FStates.data() + size_t(J) * size_t(FNumColumns), size_t(FNumColumns)};
}

void TqxLEDArray::Randomize() {
    vcl::Randomize();
    if (FUsePalette) {
        const int Count = FPalette->Count();
        for (auto& State : FStates) State = Random(Count);
    } else {
        for (auto& State : FStates) State = Random(0xFFFFFF);
    }
    InvalidateRect();
}

void TqxLEDArray::RandomizeDesign() {
    if (ComponentState() & csDesigning) Randomize();
}

namespace {

// The rotation amount of one axis: |D| beyond Count is reduced modulo Count (keeping the sign), a
// negative amount becomes Count + D. +Count survives and rotates by a whole turn.
int NormalisedShift(int D, int Count) {
    int64_t Shift = D;
    const int64_t Magnitude = Shift < 0 ? -Shift : Shift;
    if (Magnitude > Count) Shift = (Shift < 0 ? -1 : 1) * (Magnitude % Count);
    if (Shift < 0) Shift += Count;
    return int(Shift % Count); // a whole turn moves nothing
}

} // namespace

void TqxLEDArray::Scroll(int DX, int DY) {
    const int Columns = FNumColumns;
    const int Rows = FNumRows;
    const int ShiftX = NormalisedShift(DX, Columns);
    const int ShiftY = NormalisedShift(DY, Rows);
    HandleNeeded(); // the repaint request needs the window: raise before anything moves
    if (ShiftX != 0 || ShiftY != 0) {
        // In place, with one row of scratch: new row r is old row (r + ShiftY) mod Rows rotated left
        // by ShiftX. The rows move along the cycles of that permutation, each copied once (two block
        // copies for the rotation); the first row of each cycle waits in the scratch row.
        const size_t Width = size_t(Columns);
        const size_t Head = Width - size_t(ShiftX);
        FScratch.resize(Width);
        auto Row = [&](int R) { return FStates.data() + size_t(R) * Width; };
        auto RotatedCopy = [&](int32_t* Target, const int32_t* Source) {
            std::memcpy(Target, Source + ShiftX, Head * sizeof(int32_t));
            std::memcpy(Target + Head, Source, size_t(ShiftX) * sizeof(int32_t));
        };
        const int Cycles = std::gcd(Rows, ShiftY == 0 ? Rows : ShiftY);
        for (int Start = 0; Start < Cycles; ++Start) {
            std::memcpy(FScratch.data(), Row(Start), Width * sizeof(int32_t));
            int R = Start;
            for (int Next = (R + ShiftY) % Rows; Next != Start; R = Next, Next = (R + ShiftY) % Rows)
                RotatedCopy(Row(R), Row(Next));
            RotatedCopy(Row(R), FScratch.data());
        }
        GridChanged();
    }
    InvalidateRect();
}

// ---------------------------------------------------------------------------------------------------
// Bitmap exchange

void TqxLEDArray::SaveToBitmap(TBitmap* Bitmap) const {
    if (!Bitmap) throw Exception("Invalid bitmap");
    // The bitmap becomes NumColumns x NumRows pixels of 24 bits, every one of them written below, so
    // it is remade at that size and format at once instead of resized and converted pixel by pixel.
    Bitmap->ResetForWriting(FNumColumns, FNumRows, pf24bit, {});
    // The palette's colours are resolved once instead of once per LED; a state outside the palette
    // takes the last slot, the disabled colour.
    std::vector<uint32_t> Resolved;
    if (FUsePalette) Resolved = ResolvePalette(*FPalette, FDisabledColor, ColorToPixel32);
    const auto Columns = size_t(FNumColumns);
    for (int R = 0; R < FNumRows; ++R) {
        uint8_t* Line = Bitmap->ScanLine(R);
        const int32_t* States = FStates.data() + size_t(R) * Columns;
        if (FUsePalette)
            IndicesToBgr24(States, Line, Columns, Resolved.data(), uint32_t(Resolved.size() - 1));
        else
            ColorsToBgr24(States, Line, Columns);
    }
}

void TqxLEDArray::LoadFromBitmap(TBitmap* Bitmap) {
    if (FUsePalette)
        throw Exception("LoadFromBitmap can only be used with LED arrays not using a Palette\r\nSet "
                        "UsePalette to false!");
    if (!Bitmap) throw Exception("Invalid bitmap");
    if (Bitmap->PixelFormat() != pf24bit) Bitmap->SetPixelFormat(pf24bit);
    const int Columns = std::min(FNumColumns, Bitmap->Width());
    const int Rows = std::min(FNumRows, Bitmap->Height());
    for (int R = 0; R < Rows; ++R) {
        const uint8_t* Line = Bitmap->ScanLine(R);
        int32_t* States = FStates.data() + size_t(R) * size_t(FNumColumns);
        for (int C = 0; C < Columns; ++C, Line += 3) States[C] = RGB(Line[2], Line[1], Line[0]);
    }
    InvalidateRect();
}

// ---------------------------------------------------------------------------------------------------
// Geometry, auto-size and scaling

int64_t TqxLEDArray::MarginWide() const {
    return int64_t(FBorderWidth) + (FBevelType == btNone ? 0 : FBevelWidth);
}

void TqxLEDArray::UpdateMargin() { FMargin = SaturatedInt(MarginWide()); }

void TqxLEDArray::GetUpdateSize(int& AWidth, int& AHeight) {
    UpdateMargin();
    // 64-bit arithmetic: border and LED sizes accept any value, so the sum may leave the int range.
    const int64_t Margin = MarginWide();
    AWidth = ClampToSize(2 * Margin + int64_t(FNumColumns) * FLEDWidth + int64_t(FNumColumns - 1) * FSpacing);
    AHeight = ClampToSize(2 * Margin + int64_t(FNumRows) * FLEDHeight + int64_t(FNumRows - 1) * FSpacing);
}

bool TqxLEDArray::CanAutoSize(int& NewWidth, int& NewHeight) {
    if (!FSizing) GetUpdateSize(NewWidth, NewHeight);
    return true;
}

void TqxLEDArray::UpdateSize() {
    if (!AutoSize() || (ComponentState() & csLoading)) return;
    int W = 0, H = 0;
    FSizing = true;
    const auto Reset = ScopeExit([&] { FSizing = false; });
    GetUpdateSize(W, H);
    SetWidth(W);
    SetHeight(H);
}

void TqxLEDArray::ChangeScale(int M, int D) {
    if (!AutoSize()) {
        TCustomControl::ChangeScale(M, D);
        return;
    }
    // An auto-sized array keeps its natural size: only its position scales.
    if (M != D) {
        const TScalingFlags Flags =
            (ComponentState() & csLoading) ? ScalingFlags() : TScalingFlags(sfLeft | sfTop);
        const int L = (Flags & sfLeft) ? MulDiv(Left(), M, D) : Left();
        const int T = (Flags & sfTop) ? MulDiv(Top(), M, D) : Top();
        SetBounds(L, T, Width(), Height());
    }
    SetScalingFlags(0);
}

// ---------------------------------------------------------------------------------------------------
// Click mapping

void TqxLEDArray::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (!FOnClick || Button != mbLeft) return;
    int Column = 0, Row = 0;
    if (LEDAt(X, Y, Column, Row)) CallHandler(FOnClick, this, Column, Row); // last: it may free the array
}

bool TqxLEDArray::LEDAt(int X, int Y, int& Column, int& Row) {
    UpdateMargin();
    const int64_t Margin = MarginWide();
    if (X < Margin || Y < Margin) return false;
    const int64_t PX = int64_t(X) - Margin;
    const int64_t PY = int64_t(Y) - Margin;
    const int64_t PitchX = int64_t(FLEDWidth) + FSpacing;
    const int64_t PitchY = int64_t(FLEDHeight) + FSpacing;
    if (PitchX == 0 || PitchY == 0) return false; // no pitch, no LED to hit
    const int64_t C = PX / PitchX;
    const int64_t R = PY / PitchY;
    // Strict comparisons: the first pixel right of (or below) an LED still counts as a hit on it.
    if (PX > C * PitchX + FLEDWidth || PY > R * PitchY + FLEDHeight) return false;
    if (C > std::numeric_limits<int>::max() || R > std::numeric_limits<int>::max()) return false;
    if (!ValidIndices(int(C), int(R))) return false;
    Column = int(C);
    Row = int(R);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Painting

void TqxLEDArray::WMEraseBkgnd(TWMEraseBkgnd& Message) {
    TCanvas Temporary;
    Temporary.SetHandle(Message.DC);
    // The canvas only borrows the message's surface: it lets go of it on every way out.
    const auto Unbind = ScopeExit([&] { Temporary.SetHandle(nullptr); });
    EraseBackground(Temporary);
}

// The background of the client area: the stretched picture, or the plain colour.
void TqxLEDArray::EraseBackground(TCanvas& Target) {
    const TRect Client = ClientRect();
    if (FBackgroundBitmap->Empty()) {
        Target.Brush().SetColor(FBackgroundColor);
        // On the image path the paint that follows writes every pixel of the LED block (FastBlit):
        // only the frame around the block is filled, so those pixels are not written twice.
        const int64_t Margin = MarginWide();
        const TRect Block{SaturatedInt(Margin), SaturatedInt(Margin), SaturatedInt(Margin + FNumColumns),
                          SaturatedInt(Margin + FNumRows)};
        const TRect Covered = Block.Intersected(Client);
        if (!FastPathApplies() || Covered.Left >= Covered.Right || Covered.Top >= Covered.Bottom) {
            Target.FillRect(Client);
            return;
        }
        for (const TRect& Band : {TRect{Client.Left, Client.Top, Client.Right, Covered.Top},
                                  TRect{Client.Left, Covered.Bottom, Client.Right, Client.Bottom},
                                  TRect{Client.Left, Covered.Top, Covered.Left, Covered.Bottom},
                                  TRect{Covered.Right, Covered.Top, Client.Right, Covered.Bottom}})
            if (Band.Left < Band.Right && Band.Top < Band.Bottom) Target.FillRect(Band);
    } else {
        Target.CopyRect(Client, FBackgroundBitmap->Canvas(),
                        Rect(0, 0, FBackgroundBitmap->Width(), FBackgroundBitmap->Height()));
    }
}

void TqxLEDArray::Paint() {
    TRect Client = ClientRect();
    // Lamps are blended, not drawn over: on a picture the whole background is restored first (one
    // stretch); over a plain colour each lamp comes composed with it and covers its whole box.
    if (LitApplies() && !FBackgroundBitmap->Empty()) EraseBackground(Canvas());
    if (FBevelType == btRaised)
        Frame3D(Canvas(), Client, clBtnHighlight, clBtnShadow, FBevelWidth);
    else if (FBevelType == btLowered)
        Frame3D(Canvas(), Client, clBtnShadow, clBtnHighlight, FBevelWidth);
    UpdateMargin();
    if (FastPathApplies()) {
        FastBlit();
        return;
    }
    PaintVisibleLEDs();
}

namespace {

int64_t FloorDiv(int64_t A, int64_t B) { return A / B - (A % B != 0 && (A < 0) != (B < 0)); }

// The LEDs K (0 .. Count-1) along one axis whose pixels can reach 0 .. Extent-1, as [First, End):
// LED K may set pixels from Margin + K * Pitch - Before up to, not including, Margin + K * Pitch + After.
std::pair<int, int> ReachingRange(int64_t Margin, int64_t Pitch, int64_t Before, int64_t After, int Count,
                                  int64_t Extent) {
    const int64_t First = FloorDiv(-Margin - After, Pitch) + 1; // first with Start + After > 0
    const int64_t End =
        FloorDiv(Extent - 1 - Margin + Before, Pitch) + 1; // last with Start - Before < Extent
    return {int(std::clamp<int64_t>(First, 0, Count)), int(std::clamp<int64_t>(End, 0, Count))};
}

} // namespace

// The highlight's filler and its white for one surface: made once per paint, not once per LED.
struct TqxLEDArray::THighlight {
    explicit THighlight(TBitmap& Surface) : Filler(Surface), White(Filler.Code(clWhite)) {}
    TSpanFiller Filler;
    uint32_t White;
};

void TqxLEDArray::PaintVisibleLEDs() {
    const HDC Surface = Canvas().RequiredHandle();
    const int64_t PitchX = int64_t(FLEDWidth) + FSpacing, PitchY = int64_t(FLEDHeight) + FSpacing;
    int FirstI = 0, EndI = FNumColumns, FirstJ = 0, EndJ = FNumRows;
    // LEDs of different columns never share a pixel, so leaving out those that cannot reach the
    // surface changes no pixel. An LED keeps to its rectangle, except that the highlight of a flat one
    // may land one row above it or up to three rows below its top. Degenerate sizes keep every LED.
    if (LitApplies()) {
        // A lamp reaches LitReach pixels beyond its box on every side.
        const int Reach = LitReach();
        std::tie(FirstI, EndI) =
            ReachingRange(FMargin, PitchX, Reach, FLEDWidth + Reach, FNumColumns, Surface->Width());
        std::tie(FirstJ, EndJ) =
            ReachingRange(FMargin, PitchY, Reach, FLEDHeight + Reach, FNumRows, Surface->Height());
        for (int J = FirstJ; J < EndJ; ++J) // a picture behind them was restored whole by Paint
            for (int I = FirstI; I < EndI; ++I) PaintLitLED(I, J, false);
        return;
    }
    if (FLEDWidth > 0 && FLEDHeight > 0) {
        std::tie(FirstI, EndI) = ReachingRange(FMargin, PitchX, 0, FLEDWidth, FNumColumns, Surface->Width());
        std::tie(FirstJ, EndJ) =
            ReachingRange(FMargin, PitchY, 1, std::max(FLEDHeight, 3), FNumRows, Surface->Height());
    }
    // Row by row: the scan lines of one row of LEDs stay in the caches and the TLB, where a column
    // of a large grid spans megabytes. Each column is still drawn from top to bottom, so where a
    // flat LED's highlight lands on its neighbour the result is that of the column-by-column order.
    const THighlight Highlight(*Surface);
    for (int J = FirstJ; J < EndJ; ++J)
        for (int I = FirstI; I < EndI; ++I) PaintLED(I, J, FShape, &Highlight);
}

void TqxLEDArray::FastBlit() {
    HDC Surface = Canvas().RequiredHandle();
    if (BitsPerPixel(Surface->PixelFormat()) == 32) {
        FastBlitInto(*Surface);
        return;
    }
    TBitmap Image; // released on every way out
    SaveToBitmap(&Image);
    if (FBrightness < 255) DimSavedColors(Image);
    BitBlt(Surface, FMargin, FMargin, FNumColumns, FNumRows, Image.Canvas().RequiredHandle(), 0, 0, SRCCOPY);
}

void TqxLEDArray::FastBlitInto(TBitmap& Surface) {
    // Only the block of LEDs that lands on the surface is converted: any grid the control accepts
    // draws, however far it reaches past the window.
    const int64_t Margin = FMargin;
    // Each LED is the one pixel at Margin + its index.
    const auto [FirstI, EndI] = ReachingRange(Margin, 1, 0, 1, FNumColumns, Surface.Width());
    const auto [FirstJ, EndJ] = ReachingRange(Margin, 1, 0, 1, FNumRows, Surface.Height());
    if (FirstI >= EndI || FirstJ >= EndJ) return;
    // The palette is resolved once per paint; a state outside it takes the last entry, the disabled colour.
    std::vector<uint32_t> Table;
    if (FUsePalette) Table = ResolvePalette(*FPalette, FDisabledColor, ColorToPixel32);
    const bool Dimmed = FBrightness < 255;
    if (Dimmed && !Table.empty())
        for (size_t K = 0; K + 1 < Table.size(); ++K) Table[K] = DimWord(Table[K], FBrightness);
    const size_t Count = size_t(EndI - FirstI);
    for (int J = FirstJ; J < EndJ; ++J) {
        auto* Pixels = reinterpret_cast<uint32_t*>(Surface.ScanLine(int(Margin + J))) + (Margin + FirstI);
        const int32_t* States = FStates.data() + size_t(J) * size_t(FNumColumns) + size_t(FirstI);
        if (FUsePalette) {
            IndicesToPixels32(States, Pixels, Count, Table.data(), uint32_t(Table.size() - 1));
        } else {
            ColorsToPixels32(States, Pixels, Count);
            if (Dimmed) DimRGBRow(States, Pixels, Count);
        }
    }
}

TqxLEDArray::TPaintProc TqxLEDArray::ShapePainter() const {
    switch (FShape) {
    case stEllipse:
        return &TqxLEDArray::PaintCircle;
    case stRoundRect:
        return &TqxLEDArray::PaintRoundSquare;
    default:
        return &TqxLEDArray::PaintSquare;
    }
}

int64_t TqxLEDArray::LEDLeft(int I) const { return int64_t(I) * (int64_t(FLEDWidth) + FSpacing) + FMargin; }
int64_t TqxLEDArray::LEDTop(int J) const { return int64_t(J) * (int64_t(FLEDHeight) + FSpacing) + FMargin; }

TRect TqxLEDArray::LEDRect(int I, int J) const {
    const int64_t X = LEDLeft(I), Y = LEDTop(J);
    return {SaturatedInt(X), SaturatedInt(Y), SaturatedInt(X + FLEDWidth), SaturatedInt(Y + FLEDHeight)};
}

void TqxLEDArray::PaintCircle(int I, int J) { PaintLED(I, J, stEllipse); }
void TqxLEDArray::PaintSquare(int I, int J) { PaintLED(I, J, stRectangle); }
void TqxLEDArray::PaintRoundSquare(int I, int J) { PaintLED(I, J, stRoundRect); }

void TqxLEDArray::PaintLED(int I, int J, TqxShapeType Shape, const THighlight* Highlight) {
    if (LitApplies()) {
        PaintLitLED(I, J, true);
        return;
    }
    const TRect R = LEDRect(I, J);
    const int W = FLEDWidth, H = FLEDHeight;
    TCanvas& C = Canvas();
    const TColor Color = GetColor(I, J);
    // A disabled LED is recognised by the stored value, not by its RGB conversion.
    const bool Disabled = Color == FDisabledColor;
    C.Brush().SetColor(FBrightness == 255 || Disabled ? Color : DimmedColor(Color));
    C.Pen().SetColor(Disabled ? clGray : FOutlineColor);
    if (W <= 4 || H <= 4) C.Pen().SetColor(C.Brush().Color()); // too small for a visible outline
    if (W == 1 && H == 1) {
        C.FillRect(R);
    } else {
        switch (Shape) {
        case stEllipse:
            C.Ellipse(R.Left, R.Top, R.Right, R.Bottom);
            break;
        case stRoundRect:
            C.RoundRect(R.Left, R.Top, R.Right, R.Bottom, W / 2, H / 2);
            break;
        default:
            C.Rectangle(R);
            break;
        }
    }
    if (!FShowHighlight || Disabled || W <= 6) return;
    if (Highlight) {
        PaintHighlight(Highlight->Filler, Highlight->White, Shape, LEDLeft(I), LEDTop(J), W, H);
        return;
    }
    const THighlight Own(*C.RequiredHandle());
    PaintHighlight(Own.Filler, Own.White, Shape, LEDLeft(I), LEDTop(J), W, H);
}

// ---------------------------------------------------------------------------------------------------
// Brightness and the lit style

bool TqxLEDArray::FastPathApplies() const { return FLEDWidth == 1 && FLEDHeight == 1 && FSpacing == 0; }

TColor TqxLEDArray::DimmedColor(TColor Color) const {
    return TColor(DimWord(uint32_t(ColorToRGB(Color)) & 0xFFFFFF, FBrightness));
}

void TqxLEDArray::DimRGBRow(const int32_t* States, uint32_t* Pixels, size_t Count) const {
    for (size_t K = 0; K < Count; ++K) Pixels[K] = DimWord(ColorToPixel32(States[K]), FBrightness);
}

void TqxLEDArray::DimSavedColors(TBitmap& Image) const {
    for (int R = 0; R < Image.Height(); ++R) {
        uint8_t* Line = Image.ScanLine(R);
        for (int K = 0; K < 3 * Image.Width(); ++K) Line[K] = uint8_t(DimChannel(Line[K], FBrightness));
    }
}

bool TqxLEDArray::LitApplies() const {
    return FLEDStyle == lsLit && !FastPathApplies() && FLEDWidth >= 1 && FLEDHeight >= 1 &&
           FLEDWidth <= MaxLitSide && FLEDHeight <= MaxLitSide;
}

int TqxLEDArray::LitReach() const { return std::min(FSpacing / 2, MaxLitSide / 2); }

TRect TqxLEDArray::LitBox(int I, int J) const {
    const int64_t Reach = LitReach(), X = LEDLeft(I) - Reach, Y = LEDTop(J) - Reach;
    return {SaturatedInt(X), SaturatedInt(Y), SaturatedInt(X + FLEDWidth + 2 * Reach),
            SaturatedInt(Y + FLEDHeight + 2 * Reach)};
}

TRect TqxLEDArray::InnerRect() const {
    const int64_t Bevel = FBevelType == btNone ? 0 : FBevelWidth;
    return {SaturatedInt(Bevel), SaturatedInt(Bevel), SaturatedInt(int64_t(Width()) - Bevel),
            SaturatedInt(int64_t(Height()) - Bevel)};
}

void TqxLEDArray::PaintLitLED(int I, int J, bool RestorePicture) {
    TBitmap& Surface = *Canvas().RequiredHandle();
    if (!FLitSprites) FLitSprites = std::make_unique<TqxLitSprites>();
    // Over a plain colour the lamps come composed with it, opaque: nothing under them needs restoring.
    const bool Plain = FBackgroundBitmap->Empty();
    const int64_t Background = Plain ? int64_t(ColorToBGR(ColorToRGB(FBackgroundColor))) : -1;
    FLitSprites->SetGeometry({FShape, FLEDWidth, FLEDHeight, LitReach(), FBrightness, Background});
    const TRect Box = LitBox(I, J), Inner = InnerRect();
    if (RestorePicture && !Plain) RestoreBackground(Box.Intersected(Inner));
    const TColor Color = GetColor(I, J);
    const bool Disabled = Color == FDisabledColor;
    FLitSprites->Blend(Surface, LEDLeft(I) - LitReach(), LEDTop(J) - LitReach(), ColorToRGB(Color), Disabled,
                       Inner);
}

void TqxLEDArray::RestoreBackground(const TRect& Box) {
    TCanvas& C = Canvas();
    // The picture's pixels that the stretch over the client area puts here (nearest neighbour, the
    // canvas's own mapping), so a lamp drawn alone matches one drawn in a full repaint.
    const int64_t W = Width(), H = Height(), SW = FBackgroundBitmap->Width(),
                  SH = FBackgroundBitmap->Height();
    TCanvas& Source = FBackgroundBitmap->Canvas();
    const int Top = std::max(Box.Top, 0), Bottom = std::min<int>(Box.Bottom, int(H));
    const int Left = std::max(Box.Left, 0), Right = std::min<int>(Box.Right, int(W));
    for (int Y = Top; Y < Bottom; ++Y)
        for (int X = Left; X < Right; ++X)
            C.SetPixels(X, Y,
                        Source.Pixels(int((2 * X + 1) * SW / (2 * W)), int((2 * Y + 1) * SH / (2 * H))));
}
