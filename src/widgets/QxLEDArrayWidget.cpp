// SPDX-License-Identifier: MIT
// The widget is the control's parent window: the control is "created parented" to it and its window
// peer is the widget itself, which presents the control's surface at device pixels and hands mouse
// input back in device pixels. Everything else (sizes, clicks, painting) is the control's own; the Qt
// properties and their conversions are the layer the widget shares with the Qt Quick item
// (LEDArrayQtProperties.h).
#include "QxLEDArrayWidget.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>
#include <optional>

#include "AccessibleLEDArray.h"
#include "LEDArrayQtProperties.h"
#include "PaletteSystemColors.h"
#include "StateImages.h"

#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/FontMapping.h"

using namespace vcl;
using qxledarray_widgets::Scaled;
using qxledarray_widgets::ShownColor;
using qxledarray_widgets::Sizes;
using qxledarray_widgets::TLEDArrayQtProperties;
using qxledarray_widgets::TPaletteSystemColors;
namespace images = qxledarray_widgets;

namespace {

// A logical length that holds Device device pixels; rounded up so no LED is ever cut off.
int LogicalLength(int Device, qreal Ratio) {
    const double Length = std::ceil(double(std::max(Device, 0)) / Ratio - 1e-9);
    return int(std::min(Length, double(QWIDGETSIZE_MAX)));
}

// The device pixels a logical length covers; rounded down so nothing is drawn outside the widget.
int DeviceLength(int Logical, qreal Ratio) { return int(std::floor(double(Logical) * Ratio + 1e-9)); }

// A control call from the widget's own event handlers, reported as the layer reports its calls.
template <typename Action> bool Call(const char* Where, Action&& Do) {
    return TLEDArrayQtProperties::Guarded("QxLEDArrayWidget::", Where, std::forward<Action>(Do));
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

// The properties, sizes and change reports are the shared layer's; what is the widget's own here is
// its palette, frame, size hint, keyboard and the Designer preview.
struct QxLEDArrayWidget::Private final : TLEDArrayQtProperties {
    QxLEDArrayWidget& Q;
    QSize Hint;                            // the size hint the layout last heard of
    int CurrentColumn = 0, CurrentRow = 0; // the LED the keyboard moves and clicks
    QPoint Hovered{-1, -1};                // the LED ledHovered last named; (-1, -1): none
    bool DesignPreview = false;
    bool Painting = false; // inside the paint event's cycle: the control's own presenting is not needed

    explicit Private(QxLEDArrayWidget& Widget)
        : TLEDArrayQtProperties(std::make_unique<TWidgetLEDArray>(Widget), Widget, "QxLEDArrayWidget::"),
          Q(Widget) {
        Ratio = Widget.devicePixelRatioF();
    }

    // The widget's contents in device pixels (the size the layout gives, less the frame).
    [[nodiscard]] QSize DeviceContent() const override {
        const QSize Content = Q.rect().marginsRemoved(Frame()).size().expandedTo(QSize(0, 0));
        return {DeviceLength(Content.width(), Ratio), DeviceLength(Content.height(), Ratio)};
    }

    // The palette group the widget shows: a disabled widget takes the disabled colours.
    [[nodiscard]] QPalette::ColorGroup Group() const {
        return Q.isEnabled() ? QPalette::Active : QPalette::Disabled;
    }
    // A control colour as it shows in the widget: its default system colours follow the palette.
    [[nodiscard]] QColor Shown(TColor Color) const override {
        return ShownColor(Color, Q.palette(), Group());
    }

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
        if (AdoptRatio(Q.devicePixelRatioF())) UpdateHint();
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

    // After every change: the widget's size policy, accessible name, size hint and Designer preview
    // follow, then the NOTIFY signals.
    void ReportChanges() override {
        Refit();
        if (Leds.AutoSize() != Reported.AutoSize) ApplySizePolicy();
        if (Leds.NumColumns() != Reported.NumColumns || Leds.NumRows() != Reported.NumRows)
            UpdateAccessibleName();
        UpdateHint();
        if (DesignPreview && (Leds.NumColumns() != Reported.NumColumns ||
                              Leds.NumRows() != Reported.NumRows || Leds.UsePalette() != Reported.UsePalette))
            ShowPreview(); // Designer: the new grid shows the pattern too
        EmitChanges(Q);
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

    // An auto-sized array has exactly one size; otherwise the layout decides.
    void ApplySizePolicy() {
        const QSizePolicy::Policy P = Leds.AutoSize() ? QSizePolicy::Fixed : QSizePolicy::Preferred;
        Q.setSizePolicy(P, P);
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
QxLEDArrayWidget::SizeUnit QxLEDArrayWidget::sizeUnit() const { return SizeUnit(d->Unit); }
bool QxLEDArrayWidget::fitToSize() const { return d->Fit; }
QxLEDArrayWidget::BevelType QxLEDArrayWidget::bevelType() const { return BevelType(d->Leds.BevelType()); }
QxLEDArrayWidget::ShapeType QxLEDArrayWidget::shape() const { return ShapeType(d->Leds.Shape()); }
bool QxLEDArrayWidget::usePalette() const { return d->Leds.UsePalette(); }
bool QxLEDArrayWidget::showHighlight() const { return d->Leds.ShowHighlight(); }
bool QxLEDArrayWidget::autoSize() const { return d->Leds.AutoSize(); }
QColor QxLEDArrayWidget::backgroundColor() const { return d->BackgroundColor(); }
QColor QxLEDArrayWidget::outlineColor() const { return d->OutlineColor(); }
QColor QxLEDArrayWidget::disabledColor() const { return d->DisabledColor(); }
QList<QColor> QxLEDArrayWidget::ledPalette() const { return d->LEDPalette(); }
QxLEDArrayWidget::LEDStyle QxLEDArrayWidget::ledStyle() const { return LEDStyle(d->Leds.LEDStyle()); }
int QxLEDArrayWidget::brightness() const { return d->Leds.Brightness(); }
QxLEDArrayWidget::PreviewPattern QxLEDArrayWidget::previewPattern() const {
    return PreviewPattern(d->Preview);
}

void QxLEDArrayWidget::setNumColumns(int value) { d->SetNumColumns(value); }
void QxLEDArrayWidget::setNumRows(int value) { d->SetNumRows(value); }
void QxLEDArrayWidget::setLedWidth(int value) { d->SetLEDWidth(value); }
void QxLEDArrayWidget::setLedHeight(int value) { d->SetLEDHeight(value); }
void QxLEDArrayWidget::setSpacing(int value) { d->SetSpacing(value); }
void QxLEDArrayWidget::setBorderWidth(int value) { d->SetBorderWidth(value); }
void QxLEDArrayWidget::setBevelWidth(int value) { d->SetBevelWidth(value); }
void QxLEDArrayWidget::setBevelType(BevelType value) { d->SetBevelType(value); }
void QxLEDArrayWidget::setShape(ShapeType value) { d->SetShape(value); }
void QxLEDArrayWidget::setUsePalette(bool value) { d->SetUsePalette(value); }
void QxLEDArrayWidget::setShowHighlight(bool value) { d->SetShowHighlight(value); }
void QxLEDArrayWidget::setAutoSize(bool value) { d->SetAutoSize(value); }
void QxLEDArrayWidget::setBackgroundColor(const QColor& value) { d->SetBackgroundColor(value); }
void QxLEDArrayWidget::setOutlineColor(const QColor& value) { d->SetOutlineColor(value); }
void QxLEDArrayWidget::setDisabledColor(const QColor& value) { d->SetDisabledColor(value); }
void QxLEDArrayWidget::setLedPalette(const QList<QColor>& value) { d->SetLEDPalette(value); }
void QxLEDArrayWidget::setLedStyle(LEDStyle value) { d->SetLEDStyle(value); }
void QxLEDArrayWidget::setBrightness(int value) { d->SetBrightness(value); }

void QxLEDArrayWidget::setSizeUnit(SizeUnit value) {
    if (d->SetSizeUnit(value)) emit sizeUnitChanged(value);
}

void QxLEDArrayWidget::setPreviewPattern(PreviewPattern value) {
    if (!d->SetPreviewPattern(value)) return;
    d->ShowPreview();
    emit previewPatternChanged(value);
}

void QxLEDArrayWidget::setDesignPreview(bool on) {
    d->DesignPreview = on;
    d->ShowPreview();
}

void QxLEDArrayWidget::setFitToSize(bool value) {
    if (!d->SetFitToSize(value)) return;
    updateGeometry();
    emit fitToSizeChanged(value);
}

bool QxLEDArrayWidget::hasHeightForWidth() const { return d->Fitting(); }

int QxLEDArrayWidget::heightForWidth(int width) const {
    if (!d->Fitting()) return QWidget::heightForWidth(width);
    // The height at which fitted LEDs keep the aspect of ledWidth x ledHeight.
    const QMargins Frame = d->Frame();
    const Sizes D = d->DeviceSizes();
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

QColor QxLEDArrayWidget::led(int column, int row) const { return d->LED(column, row); }
bool QxLEDArrayWidget::setLed(int column, int row, const QColor& color) {
    return d->SetLED(column, row, color);
}
QImage QxLEDArrayWidget::toImage() const { return d->ToImage(); }
bool QxLEDArrayWidget::setLeds(const QImage& image) { return d->SetLEDs(image); }
int QxLEDArrayWidget::drawText(int column, int row, const QString& text, const QColor& color) {
    return d->DrawText(column, row, text, color);
}
void QxLEDArrayWidget::scroll(int dx, int dy) { d->Scroll(dx, dy); }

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
