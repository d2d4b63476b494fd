// SPDX-License-Identifier: MIT
#include "LEDArrayQtProperties.h"

#include <QScopeGuard>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

using namespace vcl;

namespace qxledarray_widgets {

// The length is rounded to the nearest int, halves away from zero, and clamped to the int range.
// For example, 5 at scale 1.5 gives 7.5, which becomes 8, and 3 at 1.25 gives 3.75, which becomes
// 4.
int Scaled(int Length, double Scale) {
    const double V = std::round(double(Length) * Scale);
    return int(std::clamp(V, double(INT_MIN), double(INT_MAX)));
}

// Leds binds to the object the pointer owns, which stays where it is when the pointer moves into
// FControl. Reported and Logical read through Leds, so Leds must be declared before them: members
// initialise in declaration order, not in this list's order.
TLEDArrayQtProperties::TLEDArrayQtProperties(std::unique_ptr<TqxLEDArray> Control, QObject& Owner,
                                             const char* Prefix)
    : Leds(*Control), Reported(Read()), Logical{Leds.LEDWidth(), Leds.LEDHeight(), Leds.Spacing(),
                                                Leds.BorderWidth(), Leds.BevelWidth()},
      FControl(std::move(Control)), FOwner(Owner), FPrefix(Prefix) {}

TLEDArrayQtProperties::~TLEDArrayQtProperties() = default;

// ---------------------------------------------------------------------------------------------------
// Properties

void TLEDArrayQtProperties::SetNumColumns(int Value) {
    Set("setNumColumns", [&](TqxLEDArray& L) { L.SetNumColumns(Value); });
}
void TLEDArrayQtProperties::SetNumRows(int Value) {
    Set("setNumRows", [&](TqxLEDArray& L) { L.SetNumRows(Value); });
}
// Size setters hold logical values in Logical. SetSize turns them into device pixels for the
// control.
void TLEDArrayQtProperties::SetLEDWidth(int Value) { SetSize("setLedWidth", &Sizes::LEDWidth, Value); }
void TLEDArrayQtProperties::SetLEDHeight(int Value) { SetSize("setLedHeight", &Sizes::LEDHeight, Value); }
void TLEDArrayQtProperties::SetSpacing(int Value) { SetSize("setSpacing", &Sizes::Spacing, Value); }
void TLEDArrayQtProperties::SetBorderWidth(int Value) {
    SetSize("setBorderWidth", &Sizes::BorderWidth, Value);
}
void TLEDArrayQtProperties::SetBevelWidth(int Value) { SetSize("setBevelWidth", &Sizes::BevelWidth, Value); }

// The enumerations are checked before narrowing to the control's byte-sized types, where 256 would
// read as the first value.
void TLEDArrayQtProperties::SetBevelType(int Value) {
    // Out-of-range values return silently, without a warning or a call into the control.
    if (Value < qxled::btLowered || Value > qxled::btRaised) return;
    Set("setBevelType", [&](TqxLEDArray& L) { L.SetBevelType(TqxBevelType(Value)); });
}
void TLEDArrayQtProperties::SetShape(int Value) {
    if (Value < qxled::stEllipse || Value > qxled::stRoundRect) return;
    Set("setShape", [&](TqxLEDArray& L) { L.SetShape(TqxShapeType(Value)); });
}
void TLEDArrayQtProperties::SetLEDStyle(int Value) {
    if (Value < qxled::lsClassic || Value > qxled::lsLit) return;
    Set("setLedStyle", [&](TqxLEDArray& L) { L.SetLEDStyle(TqxLEDStyle(Value)); });
}

void TLEDArrayQtProperties::SetUsePalette(bool Value) {
    Set("setUsePalette", [&](TqxLEDArray& L) { L.SetUsePalette(Value); });
}
void TLEDArrayQtProperties::SetShowHighlight(bool Value) {
    Set("setShowHighlight", [&](TqxLEDArray& L) { L.SetShowHighlight(Value); });
}
void TLEDArrayQtProperties::SetAutoSize(bool Value) {
    Set("setAutoSize", [&](TqxLEDArray& L) {
        L.SetAutoSize(Value);
        if (!Value) SyncControlSize(); // switched off, the control takes the owner's size again
    });
}
void TLEDArrayQtProperties::SetBrightness(int Value) {
    Set("setBrightness", [&](TqxLEDArray& L) { L.SetBrightness(Value); });
}

bool TLEDArrayQtProperties::SetSizeUnit(int Value) {
    // False means nothing happened: either the value is unchanged or it is not one of the two
    // units. The sizes are applied before the bounds, because the fitted bounds are read from
    // them.
    if (Value == Unit || (Value != LogicalPixels && Value != DevicePixels)) return false;
    Unit = Value;
    Set("setSizeUnit", [&](TqxLEDArray&) {
        ApplySizes();
        SyncControlSize();
    });
    return true;
}

bool TLEDArrayQtProperties::SetFitToSize(bool Value) {
    // This uses the same pattern as SetSizeUnit: a same-value write returns false and touches
    // nothing.
    if (Value == Fit) return false;
    Fit = Value;
    Set("setFitToSize", [&](TqxLEDArray&) {
        ApplySizes(); // off: the LEDs take their own sizes again
        SyncControlSize();
    });
    return true;
}

bool TLEDArrayQtProperties::SetPreviewPattern(int Value) {
    // Only the stored choice changes. The control is never called here.
    if (Value == Preview || Value < NoPreview || Value > TextPreview) return false;
    Preview = Value;
    return true;
}

void TLEDArrayQtProperties::SetSize(const char* Where, int Sizes::*Field, int Value) {
    // The comparison is against the logical value, so rewriting the same number does nothing.
    // Spacing may be zero but not negative, and bevel width must be at least 1. The other fields
    // are not checked here.
    if (Logical.*Field == Value) return;
    if ((Field == &Sizes::Spacing && Value < 0) || (Field == &Sizes::BevelWidth && Value <= 0)) return;
    Logical.*Field = Value;
    // ApplySizes recomputes every device size, not only the changed field.
    Set(Where, [&](TqxLEDArray&) { ApplySizes(); });
}

void TLEDArrayQtProperties::SetBackgroundColor(const QColor& Value) {
    SetColor("setBackgroundColor", Leds.BackgroundColor(), Value, &TqxLEDArray::SetBackgroundColor);
}
void TLEDArrayQtProperties::SetOutlineColor(const QColor& Value) {
    SetColor("setOutlineColor", Leds.OutlineColor(), Value, &TqxLEDArray::SetOutlineColor);
}
void TLEDArrayQtProperties::SetDisabledColor(const QColor& Value) {
    SetColor("setDisabledColor", Leds.DisabledColor(), Value, &TqxLEDArray::SetDisabledColor);
}

void TLEDArrayQtProperties::SetColor(const char* Where, TColor Current, const QColor& Value,
                                     void (TqxLEDArray::*Setter)(TColor)) {
    // An invalid colour is ignored silently. Only red, green and blue reach the control, so
    // QColor(255, 0, 0, 128) sets the same value as opaque red.
    if (!Value.isValid() || Shown(Current) == Value.toRgb()) return;
    Set(Where, [&](TqxLEDArray& L) { (L.*Setter)(RGB(Value.red(), Value.green(), Value.blue())); });
}

// Each entry goes through Shown, so the list compares equal to one that SetLEDPalette would store.
QList<QColor> TLEDArrayQtProperties::LEDPalette() const {
    QList<QColor> Colors;
    const TqxPalette& Palette = *Leds.Palette();
    for (int K = 0; K < Palette.Count(); ++K) Colors << Shown(Palette.GetItem(K)->Value());
    return Colors;
}

void TLEDArrayQtProperties::SetLEDPalette(const QList<QColor>& Value) {
    // An equal list changes nothing. A single invalid colour rejects the whole list with a warning
    // and leaves the palette as it was.
    if (Value == LEDPalette()) return;
    if (std::any_of(Value.begin(), Value.end(), [](const QColor& C) { return !C.isValid(); })) {
        qWarning("%ssetLedPalette: invalid colour in the list", FPrefix);
        return;
    }
    Set("setLedPalette", [&](TqxLEDArray& L) {
        TqxPalette& Palette = *L.Palette();
        Palette.BeginUpdate(); // one change reported, one repaint
        // The guard runs EndUpdate on every way out of the lambda, so each BeginUpdate is closed.
        const auto End = qScopeGuard([&] { Palette.EndUpdate(); });
        while (Palette.Count() > Value.size()) Palette.Delete(Palette.Count() - 1);
        while (Palette.Count() < Value.size()) Palette.Add();
        // After trimming or growing from the end, Count equals the list's size. Kept entries only
        // get new values.
        for (int K = 0; K < Palette.Count(); ++K) {
            const QColor& C = Value[K];
            Palette.GetItem(K)->SetValue(RGB(C.red(), C.green(), C.blue()));
        }
    });
}

// ---------------------------------------------------------------------------------------------------
// The states in Qt types

QColor TLEDArrayQtProperties::LED(int Column, int Row) const {
    // Out-of-range indices give an invalid QColor.
    if (!Leds.ValidIndices(Column, Row)) return {};
    // States are stored row by row in size_t arithmetic. With 10 columns, column 3 in row 2 is
    // index 3 + 2 * 10 = 23.
    const int32_t State = Leds.States()[size_t(Column) + size_t(Row) * size_t(Leds.NumColumns())];
    // Without a palette, a non-negative state keeps only its low 24 bits, so 0x01FF0000 shows as
    // 0xFF0000. Negative states go to Shown unchanged.
    if (!Leds.UsePalette()) return State < 0 ? Shown(State) : Shown(State & 0xFFFFFF);
    const TqxPalette& Palette = *Leds.Palette();
    // With a palette, the state is an index. An index outside the palette shows the disabled
    // colour.
    return Shown(State >= 0 && State < Palette.Count() ? Palette.GetItem(State)->Value()
                                                       : Leds.DisabledColor());
}

bool TLEDArrayQtProperties::SetLED(int Column, int Row, const QColor& Color) {
    if (!Leds.ValidIndices(Column, Row)) return false; // the control's rule: out of range is ignored
    const std::optional<int32_t> State = StateFor("setLed", Color);
    // Call is not reached when StateFor rejects the colour.
    return State && Call("setLed", [&] { Leds.SetState(Column, Row, *State); });
}

bool TLEDArrayQtProperties::SetLEDs(const QImage& Image) {
    QString Error;
    bool Done = false;
    // ImageToStates reports its problem through Error. A non-empty Error is warned about whether
    // or not Done is set.
    Call("setLeds", [&] { Done = ImageToStates(Leds, Image, Resolver(), Error); });
    if (!Error.isEmpty()) qWarning("%ssetLeds: %s", FPrefix, qUtf8Printable(Error));
    return Done;
}

int TLEDArrayQtProperties::DrawText(int Column, int Row, const QString& Text, const QColor& Color) {
    // The width stays 0 when the colour is rejected.
    const std::optional<int32_t> State = StateFor("drawText", Color);
    int Width = 0;
    if (State) Call("drawText", [&] { Width = Leds.DrawText(Column, Row, Text.toStdString(), *State); });
    return Width;
}

void TLEDArrayQtProperties::Scroll(int DX, int DY) {
    Call("scroll", [&] { Leds.Scroll(DX, DY); });
}

// StateForColor gives a negative state only for an empty palette. Both rejections warn, naming the
// caller through Where.
std::optional<int32_t> TLEDArrayQtProperties::StateFor(const char* Where, const QColor& Color) const {
    if (!Color.isValid()) {
        qWarning("%s%s: invalid colour", FPrefix, Where);
        return std::nullopt;
    }
    const int32_t State = StateForColor(Leds, Color, Resolver());
    if (State < 0) {
        qWarning("%s%s: the LED palette is empty", FPrefix, Where);
        return std::nullopt;
    }
    return State;
}

// ---------------------------------------------------------------------------------------------------
// Sizes

Sizes TLEDArrayQtProperties::DeviceSizes() const {
    // Bevel width never drops below 1 device pixel, matching SetSize's rule. For example, 1 at
    // scale 0.4 rounds to 0 and becomes 1.
    return {Scaled(Logical.LEDWidth, Scale()), Scaled(Logical.LEDHeight, Scale()),
            Scaled(Logical.Spacing, Scale()), Scaled(Logical.BorderWidth, Scale()),
            std::max(1, Scaled(Logical.BevelWidth, Scale()))};
}

QSize TLEDArrayQtProperties::FittedLEDs(const Sizes& D, QSize Content) const {
    // The margin counts the bevel only when there is one. 64-bit arithmetic keeps the sums from
    // overflowing.
    const int64_t Margin = int64_t(D.BorderWidth) + (Leds.BevelType() == qxled::btNone ? 0 : D.BevelWidth);
    const auto Fitted = [&](int64_t Length, int64_t Count) {
        // For a content width of 100, border 2, bevel 1, spacing 2 and 8 columns: the margin is 3,
        // Free is 100 - 6 - 14 = 80, and each LED is 10 wide. A negative Free clamps to 0.
        const int64_t Free = Length - 2 * Margin - (Count - 1) * D.Spacing;
        return int(std::clamp<int64_t>(Free / Count, 0, INT_MAX)); // Count >= 1: the control's range
    };
    return {Fitted(Content.width(), Leds.NumColumns()), Fitted(Content.height(), Leds.NumRows())};
}

void TLEDArrayQtProperties::ApplySizes() {
    const Sizes D = DeviceSizes();
    Call("resize", [&] {
        Leds.SetSpacing(D.Spacing);
        Leds.SetBorderWidth(D.BorderWidth);
        Leds.SetBevelWidth(D.BevelWidth);
        // Fitted sizes come from the device values D, not from the control, so the order of the
        // setters above does not change them.
        const QSize LED = Fitting() ? FittedLEDs(D, DeviceContent()) : QSize(D.LEDWidth, D.LEDHeight);
        Leds.SetLEDWidth(LED.width());
        Leds.SetLEDHeight(LED.height());
    });
}

void TLEDArrayQtProperties::SyncControlSize() {
    // With no fitting, Centring is zero and the control takes the whole content size.
    QSize Device = DeviceContent();
    Centring = QPoint();
    if (Fitting()) {
        ApplySizes();
        int W = 0, H = 0;
        Leds.GetUpdateSize(W, H);
        // The leftover space is split in half. A 120 x 50 content holding a 104 x 40 grid gives
        // Centring (8, 5) and bounds of 104 x 40.
        Centring = QPoint(std::max(0, (Device.width() - W) / 2), std::max(0, (Device.height() - H) / 2));
        Device = Device.boundedTo(QSize(W, H));
    }
    Call("resize", [&] { Leds.SetBounds(0, 0, Device.width(), Device.height()); });
}

bool TLEDArrayQtProperties::AdoptRatio(qreal Now) {
    // An unchanged ratio returns false without recomputing anything.
    if (Now == Ratio) return false;
    Ratio = Now;
    ApplySizes();
    SyncControlSize();
    return true;
}

// A size the control now holds is brought back into Logical, divided by the scale. At scale 2,
// logical 5 maps to device 10, and a control width of 12 makes Logical 6. A size equal to the
// computed one leaves Logical alone, so rounding never drifts it. While fitting, LED widths and
// heights are computed, not adopted.
void TLEDArrayQtProperties::Refit() {
    const Sizes D = DeviceSizes();
    const auto Adopt = [&](int Sizes::*Field, int Now) {
        if (Now != D.*Field) Logical.*Field = Scaled(Now, 1 / Scale());
    };
    if (!Fitting()) {
        Adopt(&Sizes::LEDWidth, Leds.LEDWidth());
        Adopt(&Sizes::LEDHeight, Leds.LEDHeight());
    }
    Adopt(&Sizes::Spacing, Leds.Spacing());
    Adopt(&Sizes::BorderWidth, Leds.BorderWidth());
    Adopt(&Sizes::BevelWidth, Leds.BevelWidth());
    if (Fitting()) SyncControlSize(); // the grid or a size changed: the LEDs fit again
}

// ---------------------------------------------------------------------------------------------------
// Reports

void TLEDArrayQtProperties::PostPropertyCheck() {
    // Any number of calls before the event loop runs post one check.
    if (FCheckPosted) return;
    FCheckPosted = true;
    QMetaObject::invokeMethod(
        &FOwner,
        [this] {
            // The flag clears before reporting, so a change made during ReportChanges posts a
            // fresh check. With FOwner as the context, the queued call is dropped if the owner is
            // destroyed first.
            FCheckPosted = false;
            ReportChanges();
        },
        Qt::QueuedConnection);
}

// The values are positional and follow the order of PropertyValues' members.
PropertyValues TLEDArrayQtProperties::Read() const {
    const TqxLEDArray& L = Leds;
    return {L.NumColumns(),    L.NumRows(),    L.LEDWidth(),        L.LEDHeight(),    L.Spacing(),
            L.BorderWidth(),   L.BevelWidth(), L.BevelType(),       L.Shape(),        L.UsePalette(),
            L.ShowHighlight(), L.AutoSize(),   L.BackgroundColor(), L.OutlineColor(), L.DisabledColor(),
            PaletteValues(),   L.LEDStyle(),   L.Brightness()};
}

// The palette values are copied, so a later comparison sees the palette as it was when read.
std::vector<TColor> TLEDArrayQtProperties::PaletteValues() const {
    const TqxPalette& Palette = *Leds.Palette();
    std::vector<TColor> Values(size_t(Palette.Count()));
    for (int K = 0; K < Palette.Count(); ++K) Values[size_t(K)] = Palette.GetItem(K)->Value();
    return Values;
}

} // namespace qxledarray_widgets
