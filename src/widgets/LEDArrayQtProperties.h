// SPDX-License-Identifier: MIT
// The control with Qt types: the one layer behind the Qt properties, setters and invokables that
// QxLEDArrayWidget and QxLEDArrayItem share. It holds the control and the sizes as the properties
// count them, converts QColor, QImage and QList<QColor> to the control's states, colours and palette
// and back, checks every value before the control sees it, and reports a refusal with qWarning();
// no Exception leaves it. The widget and the item derive their private parts from it, supply the
// three things that differ (how a colour shows, the device pixels they give the array, how a change
// is reported) and emit their own signals through EmitChanges().
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "StateImages.h"
#include "qxLEDArrayControl.h"

namespace qxledarray_widgets {

// The sizes the size properties hold, in their size unit.
struct Sizes {
    int LEDWidth, LEDHeight, Spacing, BorderWidth, BevelWidth;
};

// The values behind the NOTIFY signals, compared before and after every change.
struct PropertyValues {
    int NumColumns, NumRows, LEDWidth, LEDHeight, Spacing, BorderWidth, BevelWidth;
    TqxBevelType BevelType;
    TqxShapeType Shape;
    bool UsePalette, ShowHighlight, AutoSize;
    vcl::TColor BackgroundColor, OutlineColor, DisabledColor;
    std::vector<vcl::TColor> Palette;
    TqxLEDStyle LEDStyle;
    int Brightness;
};

// A length times a scale, rounded once to whole device pixels and kept in the int range.
[[nodiscard]] int Scaled(int Length, double Scale);

class TLEDArrayQtProperties {
  public:
    // The values of the owners' SizeUnit and PreviewPattern enumerations, which both declare alike.
    enum : int { LogicalPixels, DevicePixels };
    enum : int { NoPreview, CheckerPreview, RainbowPreview, TextPreview };

    TLEDArrayQtProperties(const TLEDArrayQtProperties&) = delete;
    TLEDArrayQtProperties& operator=(const TLEDArrayQtProperties&) = delete;
    virtual ~TLEDArrayQtProperties();

    // A control call from a Qt-typed entry point: an Exception never escapes into Qt code; it is
    // reported with qWarning() as "<Prefix><Where>: <message>" and the call changes nothing (the
    // control's setters are atomic).
    template <typename Action> static bool Guarded(const char* Prefix, const char* Where, Action&& Do) {
        try {
            std::forward<Action>(Do)();
            return true;
        } catch (const std::exception& E) {
            qWarning("%s%s: %s", Prefix, Where, E.what());
            return false;
        }
    }
    template <typename Action> bool Call(const char* Where, Action&& Do) const {
        return Guarded(FPrefix, Where, std::forward<Action>(Do));
    }

    // --- Properties. Each setter has the control's shape: equal -> nothing; out of range -> ignored;
    // then the control's setter and the report of whatever changed. The enumerations arrive as int,
    // so a value that came through setProperty() is checked before it is narrowed.

    void SetNumColumns(int Value);
    void SetNumRows(int Value);
    void SetLEDWidth(int Value);
    void SetLEDHeight(int Value);
    void SetSpacing(int Value);
    void SetBorderWidth(int Value);
    void SetBevelWidth(int Value);
    void SetBevelType(int Value);
    void SetShape(int Value);
    void SetUsePalette(bool Value);
    void SetShowHighlight(bool Value);
    void SetAutoSize(bool Value);
    void SetLEDStyle(int Value);
    void SetBrightness(int Value);
    // These three are the owner's own: true when the value changed (the owner then emits).
    [[nodiscard]] bool SetSizeUnit(int Value);
    [[nodiscard]] bool SetFitToSize(bool Value);
    [[nodiscard]] bool SetPreviewPattern(int Value);

    // Colours read as the RGB they show (system colours through the owner's palette); writing the
    // colour a property already shows changes nothing, so a system colour stays one.
    [[nodiscard]] QColor BackgroundColor() const { return Shown(Leds.BackgroundColor()); }
    [[nodiscard]] QColor OutlineColor() const { return Shown(Leds.OutlineColor()); }
    [[nodiscard]] QColor DisabledColor() const { return Shown(Leds.DisabledColor()); }
    void SetBackgroundColor(const QColor& Value);
    void SetOutlineColor(const QColor& Value);
    void SetDisabledColor(const QColor& Value);
    [[nodiscard]] QList<QColor> LEDPalette() const;
    // A list holding an invalid colour is ignored with a warning.
    void SetLEDPalette(const QList<QColor>& Value);

    // --- The states in Qt types (see the owners' headers)

    [[nodiscard]] QColor LED(int Column, int Row) const;
    bool SetLED(int Column, int Row, const QColor& Color);
    [[nodiscard]] QImage ToImage() const { return StatesToImage(Leds, Resolver()); }
    bool SetLEDs(const QImage& Image);
    int DrawText(int Column, int Row, const QString& Text, const QColor& Color);
    void Scroll(int DX, int DY);

  protected:
    // Takes the control, made by the owner with the owner as its window; Prefix starts each warning.
    TLEDArrayQtProperties(std::unique_ptr<TqxLEDArray> Control, QObject& Owner, const char* Prefix);

    // How a control colour shows in the owner (its default system colours follow the owner's palette).
    [[nodiscard]] virtual QColor Shown(vcl::TColor Color) const = 0;
    // The device pixels the owner gives the array (its contents).
    [[nodiscard]] virtual QSize DeviceContent() const = 0;
    // After a change: the owner's own follow-ups, then EmitChanges().
    virtual void ReportChanges() = 0;

  public:
    // The control (owned) and the state the properties add to it.
    TqxLEDArray& Leds;
    PropertyValues Reported;      // what the NOTIFY signals last reported
    Sizes Logical;                // the size properties; the control holds device pixels
    int Unit = LogicalPixels;     // what the size properties count
    bool Fit = false;             // fitToSize
    int Preview = CheckerPreview; // previewPattern
    qreal Ratio = 1;              // the device pixel ratio the sizes were rounded for
    QPoint Centring;              // device pixels between contents and array (fit mode)

    // --- Sizes: logical pixels rounded once to device pixels, or device pixels as they are

    [[nodiscard]] double Scale() const { return Unit == LogicalPixels ? Ratio : 1.0; }
    [[nodiscard]] bool Fitting() const { return Fit && !Leds.AutoSize(); }
    // The device sizes the control gets for the size properties; the bevel stays at least one device
    // pixel, as the control requires.
    [[nodiscard]] Sizes DeviceSizes() const;
    // Fit mode: the largest LEDs whose array fits Content with the device sizes D (never negative; no
    // LED at all for a content too small, and no division by zero for an empty one).
    [[nodiscard]] QSize FittedLEDs(const Sizes& D, QSize Content) const;
    // Gives the control the device sizes (fitted LEDs in fit mode); the control's setters leave equal
    // values alone, so this is cheap when nothing changed.
    void ApplySizes();
    // The control's device size follows the owner's contents (an auto-sized control answers its
    // natural size); in fit mode the LEDs follow them and the array is centred in them.
    void SyncControlSize();
    // A new device pixel ratio: the sizes are rounded again for it. True when it differs.
    bool AdoptRatio(qreal Now);
    // A change made straight through the control: device sizes become the properties' values, and
    // fitted LEDs fit again.
    void Refit();

    // --- Reports

    // The values the NOTIFY signals stand for, as the control holds them now.
    [[nodiscard]] PropertyValues Read() const;
    [[nodiscard]] TColorResolver Resolver() const {
        return [this](int32_t Color) { return Shown(Color); };
    }
    // Changes made straight through the control are reported from the event loop, once per batch.
    void PostPropertyCheck();

    // Emits the NOTIFY signal of every property whose value differs from the one last reported. Each
    // signal carries the value the control holds when it is emitted: a slot may change the owner
    // again (a nested report then covers that change), so every value is read afresh, stored as
    // reported, and only then emitted.
    template <typename Owner> void EmitChanges(Owner& Q) {
        Emit(&PropertyValues::NumColumns, Leds.NumColumns(), Q, &Owner::numColumnsChanged);
        Emit(&PropertyValues::NumRows, Leds.NumRows(), Q, &Owner::numRowsChanged);
        Emit(&PropertyValues::LEDWidth, Logical.LEDWidth, Q, &Owner::ledWidthChanged);
        Emit(&PropertyValues::LEDHeight, Logical.LEDHeight, Q, &Owner::ledHeightChanged);
        Emit(&PropertyValues::Spacing, Logical.Spacing, Q, &Owner::spacingChanged);
        Emit(&PropertyValues::BorderWidth, Logical.BorderWidth, Q, &Owner::borderWidthChanged);
        Emit(&PropertyValues::BevelWidth, Logical.BevelWidth, Q, &Owner::bevelWidthChanged);
        if (Report(&PropertyValues::BevelType, Leds.BevelType()))
            Q_EMIT Q.bevelTypeChanged(typename Owner::BevelType(Leds.BevelType()));
        if (Report(&PropertyValues::Shape, Leds.Shape()))
            Q_EMIT Q.shapeChanged(typename Owner::ShapeType(Leds.Shape()));
        Emit(&PropertyValues::UsePalette, Leds.UsePalette(), Q, &Owner::usePaletteChanged);
        Emit(&PropertyValues::ShowHighlight, Leds.ShowHighlight(), Q, &Owner::showHighlightChanged);
        Emit(&PropertyValues::AutoSize, Leds.AutoSize(), Q, &Owner::autoSizeChanged);
        EmitColor(&PropertyValues::BackgroundColor, Leds.BackgroundColor(), Q,
                  &Owner::backgroundColorChanged);
        EmitColor(&PropertyValues::OutlineColor, Leds.OutlineColor(), Q, &Owner::outlineColorChanged);
        EmitColor(&PropertyValues::DisabledColor, Leds.DisabledColor(), Q, &Owner::disabledColorChanged);
        if (Report(&PropertyValues::Palette, PaletteValues())) Q_EMIT Q.ledPaletteChanged(LEDPalette());
        if (Report(&PropertyValues::LEDStyle, Leds.LEDStyle()))
            Q_EMIT Q.ledStyleChanged(typename Owner::LEDStyle(Leds.LEDStyle()));
        Emit(&PropertyValues::Brightness, Leds.Brightness(), Q, &Owner::brightnessChanged);
    }

  private:
    std::unique_ptr<TqxLEDArray> FControl;
    QObject& FOwner;
    const char* FPrefix;
    bool FCheckPosted = false;

    [[nodiscard]] std::vector<vcl::TColor> PaletteValues() const;
    // The state a Qt colour stands for; nullopt (with a warning naming Where) when there is none.
    [[nodiscard]] std::optional<int32_t> StateFor(const char* Where, const QColor& Color) const;

    // Every setter: the control's setter, then the report of whatever it changed.
    template <typename Setter> void Set(const char* Where, Setter&& Apply) {
        Call(Where, [&] { Apply(Leds); });
        ReportChanges();
    }
    void SetSize(const char* Where, int Sizes::*Field, int Value);
    void SetColor(const char* Where, vcl::TColor Current, const QColor& Value,
                  void (TqxLEDArray::*Setter)(vcl::TColor));

    // Stores a value as reported; true when it differs from what was reported before.
    template <typename T> bool Report(T PropertyValues::*Field, T Now) {
        if (Reported.*Field == Now) return false;
        Reported.*Field = Now;
        return true;
    }
    template <typename T, typename Owner, typename Signal>
    void Emit(T PropertyValues::*Field, T Now, Owner& Q, Signal Notify) {
        if (Report(Field, Now)) Q_EMIT(Q.*Notify)(Now);
    }
    template <typename Owner, typename Signal>
    void EmitColor(vcl::TColor PropertyValues::*Field, vcl::TColor Now, Owner& Q, Signal Notify) {
        if (Report(Field, Now)) Q_EMIT(Q.*Notify)(Shown(Now));
    }
};

} // namespace qxledarray_widgets
