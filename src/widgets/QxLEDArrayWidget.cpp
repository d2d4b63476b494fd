// SPDX-License-Identifier: MIT
// The widget is the control's parent window: the control is "created parented" to it and its window
// peer is the widget itself, which presents the control's surface at device pixels and hands mouse
// input back in device pixels. Everything else (sizes, clicks, painting) is the control's own.
#include "QxLEDArrayWidget.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

#include "AccessibleLEDArray.h"
#include "PaletteSystemColors.h"
#include "StateImages.h"

#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/FontMapping.h"

using namespace vcl;
using qxledarray_widgets::ShownColor;
using qxledarray_widgets::TPaletteSystemColors;
namespace images = qxledarray_widgets;

namespace {

TColor ToTColor(const QColor& Color) { return RGB(Color.red(), Color.green(), Color.blue()); }

// A logical length that holds Device device pixels; rounded up so no LED is ever cut off.
int LogicalLength(int Device, qreal Ratio) {
    const double Length = std::ceil(double(std::max(Device, 0)) / Ratio - 1e-9);
    return int(std::min(Length, double(QWIDGETSIZE_MAX)));
}

// The device pixels a logical length covers; rounded down so nothing is drawn outside the widget.
int DeviceLength(int Logical, qreal Ratio) { return int(std::floor(double(Logical) * Ratio + 1e-9)); }

// A length times a scale, rounded once to whole device pixels and kept in the int range.
int Scaled(int Length, double Scale) {
    const double V = std::round(double(Length) * Scale);
    return int(std::clamp(V, double(INT_MIN), double(INT_MAX)));
}

} // namespace

// Named rather than anonymous: the widget's private part (declared in its public header) holds these,
// and a member of an anonymous type there is an error wherever this file is compiled together with
// others (unity builds).
namespace qxledarray_widgets {

// The sizes the widget's properties hold, in its size unit.
struct Sizes {
    int LEDWidth, LEDHeight, Spacing, BorderWidth, BevelWidth;
};

// The values behind the NOTIFY signals, compared before and after every change.
struct PropertyValues {
    int NumColumns, NumRows, LEDWidth, LEDHeight, Spacing, BorderWidth, BevelWidth;
    TqxBevelType BevelType;
    TqxShapeType Shape;
    bool UsePalette, ShowHighlight, AutoSize;
    TColor BackgroundColor, OutlineColor, DisabledColor;
    std::vector<TColor> Palette;
    TqxLEDStyle LEDStyle;
    int Brightness;
};

} // namespace qxledarray_widgets

using qxledarray_widgets::PropertyValues;
using qxledarray_widgets::Sizes;

namespace {

std::vector<TColor> PaletteValues(const TqxPalette& Palette) {
    std::vector<TColor> Values(size_t(Palette.Count()));
    for (int K = 0; K < Palette.Count(); ++K) Values[size_t(K)] = Palette.GetItem(K)->Value();
    return Values;
}

PropertyValues ReadProperties(const TqxLEDArray& L) {
    return {L.NumColumns(),      L.NumRows(),      L.LEDWidth(),      L.LEDHeight(),
            L.Spacing(),         L.BorderWidth(),  L.BevelWidth(),    L.BevelType(),
            L.Shape(),           L.UsePalette(),   L.ShowHighlight(), L.AutoSize(),
            L.BackgroundColor(), L.OutlineColor(), L.DisabledColor(), PaletteValues(*L.Palette()),
            L.LEDStyle(),        L.Brightness()};
}

// A control call from a Qt-typed entry point: an Exception never escapes into Qt code; it is reported
// the Qt way, with qWarning, and the call changes nothing (the control's setters are atomic).
template <typename Action> bool Call(const char* Where, Action&& Do) {
    try {
        Do();
        return true;
    } catch (const std::exception& E) {
        qWarning("QxLEDArrayWidget::%s: %s", Where, E.what());
        return false;
    }
}

} // namespace

// The control of a widget: its window peer is the widget, and its click rule also reaches the
// widget's ledClicked signal, whether or not OnClick is assigned.
class TWidgetLEDArray final : public TqxLEDArray {
  public:
    explicit TWidgetLEDArray(QxLEDArrayWidget& Widget) : TqxLEDArray(nullptr), FWidget(Widget) {}

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override {
        const QPointer<QxLEDArrayWidget> Widget(&FWidget);
        TqxLEDArray::MouseDown(Button, Shift, X, Y);
        int Column = 0, Row = 0;
        if (Widget && Button == mbLeft && LEDAt(X, Y, Column, Row)) emit FWidget.ledPressed(Column, Row);
    }
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override {
        const QPointer<QxLEDArrayWidget> Widget(&FWidget);
        TqxLEDArray::MouseUp(Button, Shift, X, Y);
        int Column = 0, Row = 0;
        if (Widget && Button == mbLeft && LEDAt(X, Y, Column, Row)) emit FWidget.ledClicked(Column, Row);
    }

  private:
    QxLEDArrayWidget& FWidget;
};

struct QxLEDArrayWidget::Private {
    QxLEDArrayWidget& Q;
    TWidgetLEDArray Leds;
    PropertyValues Reported; // what the NOTIFY signals last reported
    QSize Hint;              // the size hint the layout last heard of
    qreal Ratio = 1;         // the device pixel ratio the control's size was computed for
    bool CheckPosted = false;
    int CurrentColumn = 0, CurrentRow = 0; // the LED the keyboard moves and clicks
    QPoint Hovered{-1, -1};                // the LED ledHovered last named; (-1, -1): none
    // The sizes as the properties hold them; the control holds them in device pixels.
    Sizes Logical{Leds.LEDWidth(), Leds.LEDHeight(), Leds.Spacing(), Leds.BorderWidth(), Leds.BevelWidth()};
    SizeUnit Unit = LogicalPixels;
    bool Fit = false;
    QPoint Centring; // device pixels between the contents' corner and the array's (fit mode)
    PreviewPattern Preview = CheckerPreview;
    bool DesignPreview = false;
    bool Painting = false; // inside the paint event's cycle: the control's own presenting is not needed

    explicit Private(QxLEDArrayWidget& Widget)
        : Q(Widget), Leds(Widget), Reported(ReadProperties(Leds)), Ratio(Widget.devicePixelRatioF()) {}

    // --- Sizes: logical pixels rounded once to device pixels, or device pixels as they are

    [[nodiscard]] double Scale() const { return Unit == LogicalPixels ? Ratio : 1.0; }
    [[nodiscard]] bool Fitting() const { return Fit && !Leds.AutoSize(); }

    // The device sizes the control gets for the properties' sizes. The bevel stays at least one
    // device pixel, as the control requires.
    [[nodiscard]] Sizes DeviceSizes(const Sizes& From) const {
        return {Scaled(From.LEDWidth, Scale()), Scaled(From.LEDHeight, Scale()),
                Scaled(From.Spacing, Scale()), Scaled(From.BorderWidth, Scale()),
                std::max(1, Scaled(From.BevelWidth, Scale()))};
    }

    // The widget's contents in device pixels (the size the layout gives, less the frame).
    [[nodiscard]] QSize DeviceContent() const {
        const QSize Content = Q.rect().marginsRemoved(Frame()).size().expandedTo(QSize(0, 0));
        return {DeviceLength(Content.width(), Ratio), DeviceLength(Content.height(), Ratio)};
    }

    // Fit mode: the largest LEDs whose array fits Content with the device sizes D (never negative;
    // no LED at all for a content too small).
    [[nodiscard]] QSize FittedLEDs(const Sizes& D, QSize Content) const {
        const int64_t Margin =
            int64_t(D.BorderWidth) + (Leds.BevelType() == qxled::btNone ? 0 : D.BevelWidth);
        const auto Fitted = [&](int64_t Length, int64_t Count) {
            const int64_t Free = Length - 2 * Margin - (Count - 1) * D.Spacing;
            return int(std::clamp<int64_t>(Free / Count, 0, INT_MAX)); // Count >= 1: the control's range
        };
        return {Fitted(Content.width(), Leds.NumColumns()), Fitted(Content.height(), Leds.NumRows())};
    }

    // Gives the control the device sizes of the properties (fitted LEDs in fit mode). The control's
    // setters leave equal values alone, so this is cheap when nothing changed.
    void ApplySizes() {
        const Sizes D = DeviceSizes(Logical);
        Call("resize", [&] {
            Leds.SetSpacing(D.Spacing);
            Leds.SetBorderWidth(D.BorderWidth);
            Leds.SetBevelWidth(D.BevelWidth);
            const QSize LED = Fitting() ? FittedLEDs(D, DeviceContent()) : QSize(D.LEDWidth, D.LEDHeight);
            Leds.SetLEDWidth(LED.width());
            Leds.SetLEDHeight(LED.height());
        });
    }

    // A size changed straight on the control (in device pixels) becomes the property's value.
    void AdoptControlSizes() {
        const Sizes D = DeviceSizes(Logical);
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
    }

    // The control's device size follows the widget's contents; an auto-sized control answers its
    // natural size. In fit mode the LEDs follow the contents and the array is centred in them.
    void SyncControlSize() {
        QSize Device = DeviceContent();
        Centring = QPoint();
        if (Fitting()) {
            ApplySizes();
            int W = 0, H = 0;
            Leds.GetUpdateSize(W, H);
            Centring = QPoint(std::max(0, (Device.width() - W) / 2), std::max(0, (Device.height() - H) / 2));
            Device = Device.boundedTo(QSize(W, H));
        }
        Call("resize", [&] { Leds.SetBounds(0, 0, Device.width(), Device.height()); });
    }

    // The palette group the widget shows: a disabled widget takes the disabled colours.
    [[nodiscard]] QPalette::ColorGroup Group() const {
        return Q.isEnabled() ? QPalette::Active : QPalette::Disabled;
    }
    // A control colour as it shows in the widget: its default system colours follow the palette.
    [[nodiscard]] QColor Shown(TColor Color) const { return ShownColor(Color, Q.palette(), Group()); }

    // Around the array: the widget's contents margins and the border a style sheet gives it.
    [[nodiscard]] QMargins Frame() const {
        QMargins M = Q.contentsMargins();
        if (!Q.style()->inherits("QStyleSheetStyle")) return M;
        QStyleOption Option;
        Option.initFrom(&Q);
        const QRect Outer(0, 0, 1000, 1000);
        Option.rect = Outer;
        const QRect Inner = Q.style()->subElementRect(QStyle::SE_FrameContents, &Option, &Q);
        if (!Inner.isValid() || !Outer.contains(Inner)) return M;
        return M + QMargins(Inner.left(), Inner.top(), Outer.right() - Inner.right(),
                            Outer.bottom() - Inner.bottom());
    }
    // The device pixel of the widget where the control's top-left pixel is shown.
    [[nodiscard]] QPoint Origin() const {
        const QMargins M = Frame();
        return QPoint(DeviceLength(M.left(), Ratio), DeviceLength(M.top(), Ratio)) + Centring;
    }

    // Moved to a screen of another ratio: the sizes are rounded again for it.
    void SyncRatio() {
        const qreal Now = Q.devicePixelRatioF();
        if (Now == Ratio) return;
        Ratio = Now;
        ApplySizes();
        SyncControlSize();
        UpdateHint();
    }

    void UpdateHint() {
        const QSize Now = Q.sizeHint();
        if (Now == Hint) return;
        Hint = Now;
        Q.updateGeometry();
    }

    // The logical rectangle of the widget that covers a rectangle of the control's device pixels.
    QRect LogicalRect(const TRect& R) const {
        const QPoint O = Origin();
        const double L = std::floor((double(R.Left) + O.x()) / Ratio),
                     T = std::floor((double(R.Top) + O.y()) / Ratio);
        const double Right = std::ceil((double(R.Right) + O.x()) / Ratio);
        const double Bottom = std::ceil((double(R.Bottom) + O.y()) / Ratio);
        const auto Clamp = [](double V) {
            return int(std::clamp(V, -double(QWIDGETSIZE_MAX), double(QWIDGETSIZE_MAX)));
        };
        return QRect(QPoint(Clamp(L), Clamp(T)), QPoint(Clamp(Right), Clamp(Bottom))).adjusted(0, 0, -1, -1);
    }

    // The control's device pixel under a logical point of the widget.
    QPoint DevicePoint(QPointF Logical) const {
        const QPointF P = Logical * Ratio;
        return QPoint(int(std::floor(P.x())), int(std::floor(P.y()))) - Origin();
    }
    QPoint DevicePoint(const QMouseEvent& Event) const { return DevicePoint(Event.position()); }

    void UpdateAccessibleName() {
        Q.setAccessibleName(
            QStringLiteral("LED array, %1 columns x %2 rows").arg(Leds.NumColumns()).arg(Leds.NumRows()));
    }

    // Changes made straight through leds() are reported from the event loop, once per batch.
    void PostPropertyCheck() {
        if (CheckPosted) return;
        CheckPosted = true;
        QMetaObject::invokeMethod(
            &Q,
            [this] {
                CheckPosted = false;
                ReportChanges();
            },
            Qt::QueuedConnection);
    }

    // Each signal carries the value the control holds when it is emitted: a slot may change the
    // widget again (a nested report then covers that change), so every value is read afresh, stored
    // as reported, and only then emitted.
    void ReportChanges() {
        AdoptControlSizes();
        if (Fitting()) SyncControlSize(); // the grid or a size changed: the LEDs fit again
        if (Leds.AutoSize() != Reported.AutoSize) ApplySizePolicy();
        if (Leds.NumColumns() != Reported.NumColumns || Leds.NumRows() != Reported.NumRows)
            UpdateAccessibleName();
        UpdateHint();
        if (DesignPreview && (Leds.NumColumns() != Reported.NumColumns ||
                              Leds.NumRows() != Reported.NumRows || Leds.UsePalette() != Reported.UsePalette))
            ShowPreview(); // Designer: the new grid shows the pattern too
        Emit(&PropertyValues::NumColumns, Leds.NumColumns(), &QxLEDArrayWidget::numColumnsChanged);
        Emit(&PropertyValues::NumRows, Leds.NumRows(), &QxLEDArrayWidget::numRowsChanged);
        Emit(&PropertyValues::LEDWidth, Logical.LEDWidth, &QxLEDArrayWidget::ledWidthChanged);
        Emit(&PropertyValues::LEDHeight, Logical.LEDHeight, &QxLEDArrayWidget::ledHeightChanged);
        Emit(&PropertyValues::Spacing, Logical.Spacing, &QxLEDArrayWidget::spacingChanged);
        Emit(&PropertyValues::BorderWidth, Logical.BorderWidth, &QxLEDArrayWidget::borderWidthChanged);
        Emit(&PropertyValues::BevelWidth, Logical.BevelWidth, &QxLEDArrayWidget::bevelWidthChanged);
        if (Report(&PropertyValues::BevelType, Leds.BevelType()))
            emit Q.bevelTypeChanged(BevelType(Leds.BevelType()));
        if (Report(&PropertyValues::Shape, Leds.Shape())) emit Q.shapeChanged(ShapeType(Leds.Shape()));
        Emit(&PropertyValues::UsePalette, Leds.UsePalette(), &QxLEDArrayWidget::usePaletteChanged);
        Emit(&PropertyValues::ShowHighlight, Leds.ShowHighlight(), &QxLEDArrayWidget::showHighlightChanged);
        Emit(&PropertyValues::AutoSize, Leds.AutoSize(), &QxLEDArrayWidget::autoSizeChanged);
        EmitColor(&PropertyValues::BackgroundColor, Leds.BackgroundColor(),
                  &QxLEDArrayWidget::backgroundColorChanged);
        EmitColor(&PropertyValues::OutlineColor, Leds.OutlineColor(), &QxLEDArrayWidget::outlineColorChanged);
        EmitColor(&PropertyValues::DisabledColor, Leds.DisabledColor(),
                  &QxLEDArrayWidget::disabledColorChanged);
        if (Report(&PropertyValues::Palette, PaletteValues(*Leds.Palette())))
            emit Q.ledPaletteChanged(Q.ledPalette());
        if (Report(&PropertyValues::LEDStyle, Leds.LEDStyle()))
            emit Q.ledStyleChanged(LEDStyle(Leds.LEDStyle()));
        Emit(&PropertyValues::Brightness, Leds.Brightness(), &QxLEDArrayWidget::brightnessChanged);
    }

    // On a Designer form: the preview pattern as the states (which no program sets there).
    void ShowPreview() {
        if (!DesignPreview || Preview == NoPreview) return;
        const int Columns = Leds.NumColumns(), Rows = Leds.NumRows();
        // One pixel an LED, at most what can be seen, so a huge grid costs nothing more.
        QImage Pattern(std::min(Columns, 1024), std::min(Rows, 1024), QImage::Format_RGB32);
        Pattern.fill(Qt::black);
        for (int J = 0; J < Pattern.height(); ++J)
            for (int I = 0; I < Pattern.width(); ++I) {
                if (Preview == CheckerPreview && (I + J) % 2 == 0) Pattern.setPixel(I, J, qRgb(255, 0, 0));
                if (Preview == RainbowPreview)
                    Pattern.setPixelColor(I, J,
                                          QColor::fromHsv(360 * I / std::max(Columns, 1) % 360, 255, 255));
            }
        Call("previewPattern", [&] {
            QString Error;
            images::ImageToStates(Leds, Pattern, Resolver(), Error);
            if (Preview == TextPreview) {
                const std::optional<int32_t> Lit =
                    Leds.UsePalette() && Leds.Palette()->Count() == 0
                        ? std::nullopt
                        : std::optional(images::StateForColor(Leds, QColor(255, 0, 0), Resolver()));
                if (Lit) Leds.DrawText(0, std::max(0, (Rows - 7) / 2), "LED", *Lit);
            }
        });
    }

    [[nodiscard]] images::TColorResolver Resolver() const {
        return [this](int32_t Color) { return Shown(Color); };
    }

    // The state a Qt colour stands for; nullopt (with a warning naming Where) when there is none.
    std::optional<int32_t> StateFor(const char* Where, const QColor& Color) const {
        if (!Color.isValid()) {
            qWarning("QxLEDArrayWidget::%s: invalid colour", Where);
            return std::nullopt;
        }
        const int32_t State = images::StateForColor(Leds, Color, Resolver());
        if (State < 0) {
            qWarning("QxLEDArrayWidget::%s: the LED palette is empty", Where);
            return std::nullopt;
        }
        return State;
    }

    // Stores a value as reported; true when it differs from what was reported before.
    template <typename T> bool Report(T PropertyValues::*Field, T Now) {
        if (Reported.*Field == Now) return false;
        Reported.*Field = Now;
        return true;
    }
    template <typename T, typename Signal> void Emit(T PropertyValues::*Field, T Now, Signal Notify) {
        if (Report(Field, Now)) emit(Q.*Notify)(Now);
    }
    template <typename Signal> void EmitColor(TColor PropertyValues::*Field, TColor Now, Signal Notify) {
        if (Report(Field, Now)) emit(Q.*Notify)(Shown(Now));
    }

    // An auto-sized array has exactly one size; otherwise the layout decides.
    void ApplySizePolicy() {
        const QSizePolicy::Policy P = Leds.AutoSize() ? QSizePolicy::Fixed : QSizePolicy::Preferred;
        Q.setSizePolicy(P, P);
    }

    // Every Qt setter: the control's setter, then the signals of whatever it changed. A value the
    // control refuses with an Exception is reported with qWarning and changes nothing.
    template <typename Setter> void Set(const char* Where, Setter&& Apply) {
        Call(Where, [&] { Apply(Leds); });
        ReportChanges();
    }
    // Set() for the size properties.
    void SetSize(const char* Where, int Sizes::*Field, int Value) {
        if (Logical.*Field == Value) return;
        if ((Field == &Sizes::Spacing && Value < 0) || (Field == &Sizes::BevelWidth && Value <= 0)) return;
        Logical.*Field = Value;
        Set(Where, [&](TqxLEDArray&) { ApplySizes(); });
    }

    // Writing the colour a property already shows changes nothing, so a system colour stays one.
    void SetColor(const char* Where, TColor Current, const QColor& Value,
                  void (TqxLEDArray::*Setter)(TColor)) {
        if (!Value.isValid() || Shown(Current) == Value.toRgb()) return;
        Set(Where, [&](TqxLEDArray& L) { (L.*Setter)(ToTColor(Value)); });
    }

    // The LED's rectangle in logical pixels of the widget (for the keyboard's focus frame).
    [[nodiscard]] QRect LogicalLEDRect(int Column, int Row) const {
        const int64_t X =
            int64_t(Leds.Margin()) + int64_t(Column) * (int64_t(Leds.LEDWidth()) + Leds.Spacing());
        const int64_t Y =
            int64_t(Leds.Margin()) + int64_t(Row) * (int64_t(Leds.LEDHeight()) + Leds.Spacing());
        const auto Clamp = [](int64_t V) {
            return int(std::clamp<int64_t>(V, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        };
        return LogicalRect(TRect(Clamp(X), Clamp(Y), Clamp(X + std::max(Leds.LEDWidth(), 0)),
                                 Clamp(Y + std::max(Leds.LEDHeight(), 0))));
    }

    // The control's surface size in device pixels (its client size, at most the surface limit).
    [[nodiscard]] QSize DeviceSize() const {
        return {SurfaceExtent(Leds.Width()), SurfaceExtent(Leds.Height())};
    }

    // The image Painter draws on, when the control can paint into it in place: a 32-bit image of the
    // raster engine that holds the whole array at whole device pixels, all of which this paint may
    // touch. Corner is then the array's top-left pixel in it. Otherwise nullptr.
    QImage* InPlaceTarget(QPainter& Painter, QSize Device, QPoint& Corner) const {
        QPaintEngine* Engine = Painter.paintEngine();
        if (!Engine || Engine->type() != QPaintEngine::Raster) return nullptr;
        QPaintDevice* Target = Engine->paintDevice();
        if (!Target || Target->devType() != QInternal::Image) return nullptr;
        auto* Image = static_cast<QImage*>(Target);
        const QImage::Format F = Image->format();
        if (F != QImage::Format_RGB32 && F != QImage::Format_ARGB32 &&
            F != QImage::Format_ARGB32_Premultiplied)
            return nullptr;
        const QTransform T = Painter.deviceTransform();
        if (T.type() > QTransform::TxScale || std::abs(T.m11() - Ratio) > 1e-9 ||
            std::abs(T.m22() - Ratio) > 1e-9)
            return nullptr;
        const QPointF At = T.map(QPointF(0, 0)); // the widget's corner in the image
        const QPoint Whole(int(std::lround(At.x())), int(std::lround(At.y())));
        if (std::abs(At.x() - Whole.x()) > 1e-6 || std::abs(At.y() - Whole.y()) > 1e-6) return nullptr;
        Corner = Whole + Origin();
        const QRect Area(Corner, Device);
        if (!Image->rect().contains(Area)) return nullptr;
        const QRegion Clip = Engine->systemClip(); // device pixels; empty: no clip
        if (!Clip.isEmpty() && !(QRegion(Area) - Clip).isEmpty()) return nullptr;
        return Image;
    }

    // One paint cycle of the control into the pixels its surface holds now: all of them, the
    // background first, as they may hold anything. Presenting is the paint event's own business.
    void PaintCycle() {
        const TPaletteSystemColors Colors(Q.palette(), Group());
        Painting = true;
        const auto Done = qScopeGuard([&] { Painting = false; });
        Leds.WindowHandle()->Pending = TPaintRequest::PaintErase;
        Call("paint", [&] { Leds.PaintHandler(); });
    }

    // The control's frame onto what Painter draws on. The widget keeps no frame of its own: where it
    // can, the control paints straight into Qt's buffer (the window's backing store, or the pixmap of
    // a grab), which its surface borrows for this paint; otherwise (part of the array clipped away,
    // a fractional device position, another kind of device) into pixels of its own for this paint
    // only, then drawn like any image. WholeArray: the paint event covers every pixel of the array.
    void PaintArray(QPainter& Painter, QSize Device, bool WholeArray) {
        TBitmap& Surface = Leds.WindowHandle()->Surface;
        QPoint Corner;
        if (QImage* Target = WholeArray ? InPlaceTarget(Painter, Device, Corner) : nullptr) {
            Painter.beginNativePainting();
            uint8_t* Pixels =
                Target->bits() + qsizetype(Corner.y()) * Target->bytesPerLine() + Corner.x() * 4;
            Surface.LendPixels(Pixels, Device.width(), Device.height(), int(Target->bytesPerLine()));
            PaintCycle();
            Surface.EndLoan();
            Painter.endNativePainting();
            return;
        }
        if (!Call("paint", [&] { Surface.SetSize(Device.width(), Device.height()); })) return;
        const auto Release = qScopeGuard([&] { Surface.SetSize(0, 0); });
        PaintCycle();
        // Drawn 1:1 onto device pixels: the image's ratio is the device's.
        QImage Image(Surface.Bits(), Device.width(), Device.height(), Surface.BytesPerScanLine(),
                     QImage::Format_RGB32);
        Image.setDevicePixelRatio(Ratio);
        Painter.drawImage(QPointF(Origin()) / Ratio, Image);
    }

    // The keyboard's click: the control's OnClick and ledClicked for the current LED.
    void ClickCurrent() {
        const QPointer<QxLEDArrayWidget> Alive(&Q);
        const int Column = CurrentColumn, Row = CurrentRow;
        if (const TClickEvent Handler = Leds.OnClick()) Call("OnClick", [&] { Handler(&Leds, Column, Row); });
        if (Alive) emit Q.ledClicked(Column, Row);
    }
};

namespace qxledarray_widgets {
// The widget as the control's window: bounds, repaint requests and presenting go to it.
class QxLEDArrayWidgetHost final : public TWindowPeer {
  public:
    explicit QxLEDArrayWidgetHost(QxLEDArrayWidget& Widget) : FWidget(Widget) {}

    void SetBounds(const TRect&) override {
        if (!FWidget.d) return; // the control is being created
        FWidget.d->UpdateHint();
        FWidget.d->PostPropertyCheck();
        FWidget.update();
    }
    void SetVisible(bool) override {} // the widget is shown and hidden the Qt way
    void ScheduleRepaint() override {
        FWidget.update();
        if (FWidget.d) FWidget.d->PostPropertyCheck();
    }
    // Outside a paint the surface holds no pixels: what the control drew there is drawn again, in
    // place, by the paint this asks for. The whole array is asked for, so that paint can draw in place.
    void Present(const TRect&) override {
        if (!FWidget.d || FWidget.d->Painting) return;
        const QSize Device = FWidget.d->DeviceSize();
        FWidget.update(FWidget.d->LogicalRect(TRect(0, 0, Device.width(), Device.height())));
    }
    [[nodiscard]] bool LendsSurface() const override { return true; }
    [[nodiscard]] void* NativeContainer() const override { return &FWidget; }
    // The platform's own input routing (focus, keys, hints, context-menu requests) serves the widget.
    [[nodiscard]] void* NativeWindow() const override { return &FWidget; }
    [[nodiscard]] TPoint ClientPoint(int X, int Y) const override {
        if (!FWidget.d) return {X, Y};
        const QPoint P = FWidget.d->DevicePoint(QPointF(X, Y));
        return {P.x(), P.y()};
    }
    void SetEnabled(bool Enabled) override {
        // A widget disabled with its parent must not become disabled on its own.
        if (Enabled != FWidget.isEnabled()) FWidget.setEnabled(Enabled);
    }

  private:
    QxLEDArrayWidget& FWidget;
};
} // namespace qxledarray_widgets

std::unique_ptr<TWindowPeer> TWidgetLEDArray::CreatePeer() {
    return std::make_unique<qxledarray_widgets::QxLEDArrayWidgetHost>(FWidget);
}

QxLEDArrayWidget::QxLEDArrayWidget(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(*this)) {
    static const bool AccessibleRegistered =
        (QAccessible::installFactory(qxledarray_widgets::MakeAccessibleLEDArray), true);
    (void)AccessibleRegistered;
    // Every pixel comes from the control's surface or the background fill of paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Once the program gives the widget a focus policy, Tab stops at it like at any input widget.
    d->Leds.SetTabStop(true);
    d->ApplySizePolicy();
    d->Leds.SetParentWindow(this);
    d->Leds.HandleNeeded(); // an auto-sized control takes its natural size here
    d->ApplySizes();        // the default sizes, in logical pixels, for this screen
    // A display takes no keyboard focus unless the program asks for it with setFocusPolicy(); then
    // the arrow keys move a current LED and Space or Enter clicks it. (The window made above derived
    // a policy from the control's TabStop; the widget's own default wins.)
    setFocusPolicy(Qt::NoFocus);
    d->Hint = sizeHint();
    setMouseTracking(true); // for ledHovered
    d->UpdateAccessibleName();
}

QxLEDArrayWidget::~QxLEDArrayWidget() = default;

TqxLEDArray* QxLEDArrayWidget::leds() const { return &d->Leds; }

QSize QxLEDArrayWidget::sizeHint() const {
    int W = 0, H = 0;
    d->Leds.GetUpdateSize(W, H);
    // No larger than the surface the control can have: a layout never gives the widget more pixels
    // than the control can draw, and nothing the size of an absurd property value is allocated.
    const QSize Array(LogicalLength(SurfaceExtent(W), d->Ratio), LogicalLength(SurfaceExtent(H), d->Ratio));
    return Array.grownBy(d->Frame());
}

QSize QxLEDArrayWidget::minimumSizeHint() const { return d->Leds.AutoSize() ? sizeHint() : QSize(0, 0); }

int QxLEDArrayWidget::numColumns() const { return d->Leds.NumColumns(); }
int QxLEDArrayWidget::numRows() const { return d->Leds.NumRows(); }
int QxLEDArrayWidget::ledWidth() const { return d->Logical.LEDWidth; }
int QxLEDArrayWidget::ledHeight() const { return d->Logical.LEDHeight; }
int QxLEDArrayWidget::spacing() const { return d->Logical.Spacing; }
int QxLEDArrayWidget::borderWidth() const { return d->Logical.BorderWidth; }
int QxLEDArrayWidget::bevelWidth() const { return d->Logical.BevelWidth; }
QxLEDArrayWidget::SizeUnit QxLEDArrayWidget::sizeUnit() const { return d->Unit; }
bool QxLEDArrayWidget::fitToSize() const { return d->Fit; }
QxLEDArrayWidget::BevelType QxLEDArrayWidget::bevelType() const { return BevelType(d->Leds.BevelType()); }
QxLEDArrayWidget::ShapeType QxLEDArrayWidget::shape() const { return ShapeType(d->Leds.Shape()); }
bool QxLEDArrayWidget::usePalette() const { return d->Leds.UsePalette(); }
bool QxLEDArrayWidget::showHighlight() const { return d->Leds.ShowHighlight(); }
bool QxLEDArrayWidget::autoSize() const { return d->Leds.AutoSize(); }
QColor QxLEDArrayWidget::backgroundColor() const { return d->Shown(d->Leds.BackgroundColor()); }
QColor QxLEDArrayWidget::outlineColor() const { return d->Shown(d->Leds.OutlineColor()); }
QColor QxLEDArrayWidget::disabledColor() const { return d->Shown(d->Leds.DisabledColor()); }
QxLEDArrayWidget::LEDStyle QxLEDArrayWidget::ledStyle() const { return LEDStyle(d->Leds.LEDStyle()); }
int QxLEDArrayWidget::brightness() const { return d->Leds.Brightness(); }

void QxLEDArrayWidget::setNumColumns(int value) {
    d->Set("setNumColumns", [&](TqxLEDArray& L) { L.SetNumColumns(value); });
}
void QxLEDArrayWidget::setNumRows(int value) {
    d->Set("setNumRows", [&](TqxLEDArray& L) { L.SetNumRows(value); });
}
void QxLEDArrayWidget::setLedWidth(int value) { d->SetSize("setLedWidth", &Sizes::LEDWidth, value); }
void QxLEDArrayWidget::setLedHeight(int value) { d->SetSize("setLedHeight", &Sizes::LEDHeight, value); }
void QxLEDArrayWidget::setSpacing(int value) { d->SetSize("setSpacing", &Sizes::Spacing, value); }
void QxLEDArrayWidget::setBorderWidth(int value) { d->SetSize("setBorderWidth", &Sizes::BorderWidth, value); }
void QxLEDArrayWidget::setBevelWidth(int value) { d->SetSize("setBevelWidth", &Sizes::BevelWidth, value); }
void QxLEDArrayWidget::setBevelType(BevelType value) {
    // Checked before narrowing to the control's byte-sized type, where 256 would read as btLowered.
    if (value < btLowered || value > btRaised) return;
    d->Set("setBevelType", [&](TqxLEDArray& L) { L.SetBevelType(TqxBevelType(value)); });
}
void QxLEDArrayWidget::setShape(ShapeType value) {
    if (value < stEllipse || value > stRoundRect) return;
    d->Set("setShape", [&](TqxLEDArray& L) { L.SetShape(TqxShapeType(value)); });
}
void QxLEDArrayWidget::setUsePalette(bool value) {
    d->Set("setUsePalette", [&](TqxLEDArray& L) { L.SetUsePalette(value); });
}
void QxLEDArrayWidget::setShowHighlight(bool value) {
    d->Set("setShowHighlight", [&](TqxLEDArray& L) { L.SetShowHighlight(value); });
}
void QxLEDArrayWidget::setSizeUnit(SizeUnit value) {
    if (value == d->Unit || (value != LogicalPixels && value != DevicePixels)) return;
    d->Unit = value;
    d->Set("setSizeUnit", [&](TqxLEDArray&) {
        d->ApplySizes();
        d->SyncControlSize();
    });
    emit sizeUnitChanged(value);
}

QxLEDArrayWidget::PreviewPattern QxLEDArrayWidget::previewPattern() const { return d->Preview; }

void QxLEDArrayWidget::setPreviewPattern(PreviewPattern value) {
    if (value == d->Preview || value < NoPreview || value > TextPreview) return;
    d->Preview = value;
    d->ShowPreview();
    emit previewPatternChanged(value);
}

void QxLEDArrayWidget::setDesignPreview(bool on) {
    d->DesignPreview = on;
    d->ShowPreview();
}

void QxLEDArrayWidget::setFitToSize(bool value) {
    if (value == d->Fit) return;
    d->Fit = value;
    d->Set("setFitToSize", [&](TqxLEDArray&) {
        d->ApplySizes(); // off: the LEDs take their own sizes again
        d->SyncControlSize();
    });
    updateGeometry();
    emit fitToSizeChanged(value);
}

bool QxLEDArrayWidget::hasHeightForWidth() const { return d->Fitting(); }

int QxLEDArrayWidget::heightForWidth(int width) const {
    if (!d->Fitting()) return QWidget::heightForWidth(width);
    // The height at which fitted LEDs keep the aspect of ledWidth x ledHeight.
    const QMargins Frame = d->Frame();
    const Sizes D = d->DeviceSizes(d->Logical);
    const int Content = DeviceLength(std::max(0, width - Frame.left() - Frame.right()), d->Ratio);
    const int LEDWidth = d->FittedLEDs(D, QSize(Content, 0)).width();
    const double Aspect = d->Logical.LEDWidth > 0 ? double(d->Logical.LEDHeight) / d->Logical.LEDWidth : 1.0;
    const int64_t LEDHeight = std::max<int64_t>(0, Scaled(LEDWidth, Aspect));
    const int64_t Margin = int64_t(D.BorderWidth) + (d->Leds.BevelType() == qxled::btNone ? 0 : D.BevelWidth);
    const int64_t Rows = d->Leds.NumRows();
    const int64_t Height = 2 * Margin + Rows * LEDHeight + (Rows - 1) * D.Spacing;
    return LogicalLength(SurfaceExtent(int(std::clamp<int64_t>(Height, 0, INT_MAX))), d->Ratio) +
           Frame.top() + Frame.bottom();
}

void QxLEDArrayWidget::setAutoSize(bool value) {
    d->Set("setAutoSize", [&](TqxLEDArray& L) {
        L.SetAutoSize(value);
        // Switched off, the control takes the widget's size again.
        if (!value) d->SyncControlSize();
    });
}
void QxLEDArrayWidget::setBackgroundColor(const QColor& value) {
    d->SetColor("setBackgroundColor", d->Leds.BackgroundColor(), value, &TqxLEDArray::SetBackgroundColor);
}
void QxLEDArrayWidget::setOutlineColor(const QColor& value) {
    d->SetColor("setOutlineColor", d->Leds.OutlineColor(), value, &TqxLEDArray::SetOutlineColor);
}
void QxLEDArrayWidget::setDisabledColor(const QColor& value) {
    d->SetColor("setDisabledColor", d->Leds.DisabledColor(), value, &TqxLEDArray::SetDisabledColor);
}

QList<QColor> QxLEDArrayWidget::ledPalette() const {
    QList<QColor> Colors;
    const TqxPalette& Palette = *d->Leds.Palette();
    for (int K = 0; K < Palette.Count(); ++K) Colors << d->Shown(Palette.GetItem(K)->Value());
    return Colors;
}

void QxLEDArrayWidget::setLedPalette(const QList<QColor>& value) {
    if (value == ledPalette()) return;
    if (std::any_of(value.begin(), value.end(), [](const QColor& C) { return !C.isValid(); })) {
        qWarning("QxLEDArrayWidget::setLedPalette: invalid colour in the list");
        return;
    }
    d->Set("setLedPalette", [&](TqxLEDArray& L) {
        TqxPalette& Palette = *L.Palette();
        Palette.BeginUpdate(); // one change reported, one repaint
        const auto End = qScopeGuard([&] { Palette.EndUpdate(); });
        while (Palette.Count() > value.size()) Palette.Delete(Palette.Count() - 1);
        while (Palette.Count() < value.size()) Palette.Add();
        for (int K = 0; K < Palette.Count(); ++K) Palette.GetItem(K)->SetValue(ToTColor(value[K]));
    });
}

QColor QxLEDArrayWidget::led(int column, int row) const {
    if (!d->Leds.ValidIndices(column, row)) return {};
    const int32_t State = d->Leds.States()[size_t(column) + size_t(row) * size_t(d->Leds.NumColumns())];
    if (!d->Leds.UsePalette()) return State < 0 ? d->Shown(State) : d->Shown(State & 0xFFFFFF);
    const TqxPalette& Palette = *d->Leds.Palette();
    return d->Shown(State >= 0 && State < Palette.Count() ? Palette.GetItem(State)->Value()
                                                          : d->Leds.DisabledColor());
}

bool QxLEDArrayWidget::setLed(int column, int row, const QColor& color) {
    if (!d->Leds.ValidIndices(column, row)) return false; // the control's rule: out of range is ignored
    const std::optional<int32_t> State = d->StateFor("setLed", color);
    return State && Call("setLed", [&] { d->Leds.SetState(column, row, *State); });
}

QImage QxLEDArrayWidget::toImage() const { return images::StatesToImage(d->Leds, d->Resolver()); }

bool QxLEDArrayWidget::setLeds(const QImage& image) {
    QString Error;
    bool Done = false;
    Call("setLeds", [&] { Done = images::ImageToStates(d->Leds, image, d->Resolver(), Error); });
    if (!Error.isEmpty()) qWarning("QxLEDArrayWidget::setLeds: %s", qUtf8Printable(Error));
    return Done;
}

int QxLEDArrayWidget::drawText(int column, int row, const QString& text, const QColor& color) {
    const std::optional<int32_t> State = d->StateFor("drawText", color);
    int Width = 0;
    if (State) Call("drawText", [&] { Width = d->Leds.DrawText(column, row, text.toStdString(), *State); });
    return Width;
}

void QxLEDArrayWidget::scroll(int dx, int dy) {
    Call("scroll", [&] { d->Leds.Scroll(dx, dy); });
}
void QxLEDArrayWidget::setLedStyle(LEDStyle value) {
    if (value < lsClassic || value > lsLit) return;
    d->Set("setLedStyle", [&](TqxLEDArray& L) { L.SetLEDStyle(TqxLEDStyle(value)); });
}
void QxLEDArrayWidget::setBrightness(int value) {
    d->Set("setBrightness", [&](TqxLEDArray& L) { L.SetBrightness(value); });
}

void QxLEDArrayWidget::paintEvent(QPaintEvent* event) {
    d->SyncRatio(); // moved to a screen of another density: the next paint is crisp again
    QPainter Painter(this);
    const QSize Device = d->Leds.WindowHandle() ? d->DeviceSize() : QSize();
    const QRect Shown = d->LogicalRect(TRect(0, 0, Device.width(), Device.height()));
    // Where the array does not reach (a widget larger than an auto-sized array), the window colour,
    // then whatever background and border a style sheet draws.
    for (const QRect& R : event->region().subtracted(Shown)) Painter.fillRect(R, palette().window());
    if (style()->inherits("QStyleSheetStyle")) {
        QStyleOption Option;
        Option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_Widget, &Option, &Painter, this);
    }
    if (Device.isEmpty()) return;
    d->PaintArray(Painter, Device, (QRegion(Shown) - event->region()).isEmpty());
    if (!isEnabled()) {
        // Disabled: the array fades halfway into the window colour, as disabled content does.
        QColor Veil = palette().color(QPalette::Disabled, QPalette::Window);
        Veil.setAlpha(160);
        Painter.fillRect(Shown, Veil);
    }
    if (hasFocus() && d->Leds.ValidIndices(d->CurrentColumn, d->CurrentRow)) {
        QStyleOptionFocusRect Focus;
        Focus.initFrom(this);
        Focus.rect = d->LogicalLEDRect(d->CurrentColumn, d->CurrentRow).adjusted(-1, -1, 1, 1);
        Focus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Focus, &Painter, this);
    }
}

void QxLEDArrayWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    d->SyncControlSize();
}

void QxLEDArrayWidget::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::EnabledChange:
        Call("setEnabled", [&] { d->Leds.SetEnabled(isEnabled()); });
        [[fallthrough]];
    case QEvent::PaletteChange: // the default colours follow the palette
        Call("update", [&] { d->Leds.Invalidate(); });
        break;
    case QEvent::StyleChange: // a style sheet's border moves the array
        d->SyncControlSize();
        d->UpdateHint();
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void QxLEDArrayWidget::keyPressEvent(QKeyEvent* event) {
    // Reached only with a focus policy the program chose, after the control's OnKeyDown left the key.
    int Column = d->CurrentColumn, Row = d->CurrentRow;
    switch (event->key()) {
    case Qt::Key_Left:
        --Column;
        break;
    case Qt::Key_Right:
        ++Column;
        break;
    case Qt::Key_Up:
        --Row;
        break;
    case Qt::Key_Down:
        ++Row;
        break;
    case Qt::Key_Home:
        Column = 0;
        break;
    case Qt::Key_End:
        Column = numColumns() - 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (d->Leds.ValidIndices(d->CurrentColumn, d->CurrentRow)) d->ClickCurrent();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    d->CurrentColumn = std::clamp(Column, 0, numColumns() - 1);
    d->CurrentRow = std::clamp(Row, 0, numRows() - 1);
    update();
}

void QxLEDArrayWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void QxLEDArrayWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void QxLEDArrayWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint P = d->DevicePoint(*event);
    Call("mousePressEvent", [&] {
        d->Leds.DispatchMouseDown(qt::ToMouseButton(event->button()),
                                  qt::ToShiftState(event->modifiers(), event->buttons()), P.x(), P.y());
    });
}

void QxLEDArrayWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPoint P = d->DevicePoint(*event);
    // Without mouse capture a release counts only over the control, wherever the press was.
    const bool OverControl = rect().contains(event->position().toPoint()) && P.x() >= 0 && P.y() >= 0 &&
                             P.x() < d->Leds.Width() && P.y() < d->Leds.Height();
    if (!OverControl && !(d->Leds.ControlStyle() & csCaptureMouse)) return;
    Call("mouseReleaseEvent", [&] {
        d->Leds.DispatchMouseUp(qt::ToMouseButton(event->button()),
                                qt::ToShiftState(event->modifiers(), event->buttons()), P.x(), P.y());
    });
}

void QxLEDArrayWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint P = d->DevicePoint(*event);
    int Column = -1, Row = -1;
    if (!d->Leds.LEDAt(P.x(), P.y(), Column, Row)) Column = Row = -1;
    if (QPoint(Column, Row) != d->Hovered) {
        d->Hovered = QPoint(Column, Row);
        if (Column >= 0) emit ledHovered(Column, Row);
    }
    if (!event->buttons()) return; // moves without a button are for hovering only
    Call("mouseMoveEvent", [&] {
        d->Leds.DispatchMouseMove(qt::ToShiftState(event->modifiers(), event->buttons()), P.x(), P.y());
    });
}

void QxLEDArrayWidget::leaveEvent(QEvent* event) {
    d->Hovered = QPoint(-1, -1);
    QWidget::leaveEvent(event);
}
