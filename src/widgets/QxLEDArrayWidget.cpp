// SPDX-License-Identifier: MIT
// The widget is the control's parent window: the control is "created parented" to it and its window
// peer is the widget itself, which presents the control's surface at device pixels and hands mouse
// input back in device pixels. Everything else (sizes, clicks, painting) is the control's own.
#include "QxLEDArrayWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>

#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/FontMapping.h"

using namespace vcl;
using vcl::qt::ToQColor;

namespace {

TColor ToTColor(const QColor& Color) { return RGB(Color.red(), Color.green(), Color.blue()); }

// A logical length that holds Device device pixels; rounded up so no LED is ever cut off.
int LogicalLength(int Device, qreal Ratio) {
    const double Length = std::ceil(double(std::max(Device, 0)) / Ratio - 1e-9);
    return int(std::min(Length, double(QWIDGETSIZE_MAX)));
}

// The device pixels a logical length covers; rounded down so nothing is drawn outside the widget.
int DeviceLength(int Logical, qreal Ratio) { return int(std::floor(double(Logical) * Ratio + 1e-9)); }

// The values behind the NOTIFY signals, compared before and after every change.
struct PropertyValues {
    int NumColumns, NumRows, LEDWidth, LEDHeight, Spacing, BorderWidth, BevelWidth;
    TqxBevelType BevelType;
    TqxShapeType Shape;
    bool UsePalette, ShowHighlight, AutoSize;
    TColor BackgroundColor, OutlineColor, DisabledColor;
    TqxLEDStyle LEDStyle;
    int Brightness;
};

PropertyValues ReadProperties(const TqxLEDArray& L) {
    return {L.NumColumns(),    L.NumRows(),    L.LEDWidth(),        L.LEDHeight(),    L.Spacing(),
            L.BorderWidth(),   L.BevelWidth(), L.BevelType(),       L.Shape(),        L.UsePalette(),
            L.ShowHighlight(), L.AutoSize(),   L.BackgroundColor(), L.OutlineColor(), L.DisabledColor(),
            L.LEDStyle(),      L.Brightness()};
}

QAccessibleInterface* AccessibleLEDArray(const QString& Key, QObject* Object) {
    auto* Widget = qobject_cast<QxLEDArrayWidget*>(Object);
    if (Key != QLatin1String("QxLEDArrayWidget") || !Widget) return nullptr;
    return new QAccessibleWidget(Widget, QAccessible::Graphic);
}

} // namespace

// The control of a widget: its window peer is the widget, and its click rule also reaches the
// widget's ledClicked signal, whether or not OnClick is assigned.
class TWidgetLEDArray final : public TqxLEDArray {
  public:
    explicit TWidgetLEDArray(QxLEDArrayWidget& Widget) : TqxLEDArray(nullptr), FWidget(Widget) {}

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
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

    explicit Private(QxLEDArrayWidget& Widget)
        : Q(Widget), Leds(Widget), Reported(ReadProperties(Leds)), Ratio(Widget.devicePixelRatioF()) {}

    // The control's device size follows the widget; an auto-sized control answers its natural size.
    void SyncControlSize() {
        const QSize Device(DeviceLength(Q.width(), Ratio), DeviceLength(Q.height(), Ratio));
        GuardedCall([&] { Leds.SetBounds(0, 0, Device.width(), Device.height()); });
    }

    void SyncRatio() {
        const qreal Now = Q.devicePixelRatioF();
        if (Now == Ratio) return;
        Ratio = Now;
        SyncControlSize();
        UpdateHint();
    }

    void UpdateHint() {
        const QSize Now = Q.sizeHint();
        if (Now == Hint) return;
        Hint = Now;
        Q.updateGeometry();
    }

    QRect LogicalRect(const TRect& R) const {
        const int L = int(std::floor(R.Left / Ratio)), T = int(std::floor(R.Top / Ratio));
        return QRect(QPoint(L, T), QPoint(int(std::ceil(R.Right / Ratio)), int(std::ceil(R.Bottom / Ratio))))
            .adjusted(0, 0, -1, -1);
    }

    QPoint DevicePoint(const QMouseEvent& Event) const {
        const QPointF P = Event.position() * Ratio;
        return QPoint(int(std::floor(P.x())), int(std::floor(P.y())));
    }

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

    void ReportChanges() {
        const PropertyValues Was = Reported;
        const PropertyValues Now = ReadProperties(Leds);
        Reported = Now;
        if (Now.AutoSize != Was.AutoSize) ApplySizePolicy();
        if (Now.NumColumns != Was.NumColumns || Now.NumRows != Was.NumRows) UpdateAccessibleName();
        UpdateHint();
        if (Now.NumColumns != Was.NumColumns) emit Q.numColumnsChanged(Now.NumColumns);
        if (Now.NumRows != Was.NumRows) emit Q.numRowsChanged(Now.NumRows);
        if (Now.LEDWidth != Was.LEDWidth) emit Q.ledWidthChanged(Now.LEDWidth);
        if (Now.LEDHeight != Was.LEDHeight) emit Q.ledHeightChanged(Now.LEDHeight);
        if (Now.Spacing != Was.Spacing) emit Q.spacingChanged(Now.Spacing);
        if (Now.BorderWidth != Was.BorderWidth) emit Q.borderWidthChanged(Now.BorderWidth);
        if (Now.BevelWidth != Was.BevelWidth) emit Q.bevelWidthChanged(Now.BevelWidth);
        if (Now.BevelType != Was.BevelType) emit Q.bevelTypeChanged(BevelType(Now.BevelType));
        if (Now.Shape != Was.Shape) emit Q.shapeChanged(ShapeType(Now.Shape));
        if (Now.UsePalette != Was.UsePalette) emit Q.usePaletteChanged(Now.UsePalette);
        if (Now.ShowHighlight != Was.ShowHighlight) emit Q.showHighlightChanged(Now.ShowHighlight);
        if (Now.AutoSize != Was.AutoSize) emit Q.autoSizeChanged(Now.AutoSize);
        if (Now.BackgroundColor != Was.BackgroundColor)
            emit Q.backgroundColorChanged(ToQColor(Now.BackgroundColor));
        if (Now.OutlineColor != Was.OutlineColor) emit Q.outlineColorChanged(ToQColor(Now.OutlineColor));
        if (Now.DisabledColor != Was.DisabledColor) emit Q.disabledColorChanged(ToQColor(Now.DisabledColor));
        if (Now.LEDStyle != Was.LEDStyle) emit Q.ledStyleChanged(LEDStyle(Now.LEDStyle));
        if (Now.Brightness != Was.Brightness) emit Q.brightnessChanged(Now.Brightness);
    }

    // An auto-sized array has exactly one size; otherwise the layout decides.
    void ApplySizePolicy() {
        const QSizePolicy::Policy P = Leds.AutoSize() ? QSizePolicy::Fixed : QSizePolicy::Preferred;
        Q.setSizePolicy(P, P);
    }

    // Every Qt setter: the control's setter, then the signals of whatever it changed. A value the
    // control refuses with an Exception goes to the GUI exception handler and changes nothing.
    template <typename Setter> void Set(Setter&& Apply) {
        GuardedCall([&] { Apply(Leds); });
        ReportChanges();
    }

    // Writing the colour a property already shows changes nothing, so a system colour stays one.
    void SetColor(TColor Current, const QColor& Value, void (TqxLEDArray::*Setter)(TColor)) {
        if (!Value.isValid() || ToQColor(Current) == Value.toRgb()) return;
        Set([&](TqxLEDArray& L) { (L.*Setter)(ToTColor(Value)); });
    }
};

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
    void Present(const TRect& Rect) override {
        if (FWidget.d) FWidget.update(FWidget.d->LogicalRect(Rect));
    }
    [[nodiscard]] void* NativeContainer() const override { return &FWidget; }
    // The platform's own input routing (focus, keys, hints, context-menu requests) serves the widget.
    [[nodiscard]] void* NativeWindow() const override { return &FWidget; }
    [[nodiscard]] TPoint ClientPoint(int X, int Y) const override {
        const qreal Ratio = FWidget.d ? FWidget.d->Ratio : FWidget.devicePixelRatioF();
        return {int(std::floor(X * Ratio)), int(std::floor(Y * Ratio))};
    }
    void SetEnabled(bool Enabled) override {
        // A widget disabled with its parent must not become disabled on its own.
        if (Enabled != FWidget.isEnabled()) FWidget.setEnabled(Enabled);
    }

  private:
    QxLEDArrayWidget& FWidget;
};

std::unique_ptr<TWindowPeer> TWidgetLEDArray::CreatePeer() {
    return std::make_unique<QxLEDArrayWidgetHost>(FWidget);
}

QxLEDArrayWidget::QxLEDArrayWidget(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(*this)) {
    static const bool AccessibleRegistered = (QAccessible::installFactory(AccessibleLEDArray), true);
    (void)AccessibleRegistered;
    // Every pixel comes from the control's surface or the background fill of paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab reaches the widget like any other input widget; the platform derives the focus policy
    // from TabStop (off: a click still focuses it).
    d->Leds.SetTabStop(true);
    d->ApplySizePolicy();
    d->Leds.SetParentWindow(this);
    d->Leds.HandleNeeded(); // an auto-sized control takes its natural size here
    d->Hint = sizeHint();
    d->UpdateAccessibleName();
}

QxLEDArrayWidget::~QxLEDArrayWidget() = default;

TqxLEDArray* QxLEDArrayWidget::leds() const { return &d->Leds; }

QSize QxLEDArrayWidget::sizeHint() const {
    int W = 0, H = 0;
    d->Leds.GetUpdateSize(W, H);
    return QSize(LogicalLength(W, d->Ratio), LogicalLength(H, d->Ratio));
}

QSize QxLEDArrayWidget::minimumSizeHint() const { return d->Leds.AutoSize() ? sizeHint() : QSize(0, 0); }

int QxLEDArrayWidget::numColumns() const { return d->Leds.NumColumns(); }
int QxLEDArrayWidget::numRows() const { return d->Leds.NumRows(); }
int QxLEDArrayWidget::ledWidth() const { return d->Leds.LEDWidth(); }
int QxLEDArrayWidget::ledHeight() const { return d->Leds.LEDHeight(); }
int QxLEDArrayWidget::spacing() const { return d->Leds.Spacing(); }
int QxLEDArrayWidget::borderWidth() const { return d->Leds.BorderWidth(); }
int QxLEDArrayWidget::bevelWidth() const { return d->Leds.BevelWidth(); }
QxLEDArrayWidget::BevelType QxLEDArrayWidget::bevelType() const { return BevelType(d->Leds.BevelType()); }
QxLEDArrayWidget::ShapeType QxLEDArrayWidget::shape() const { return ShapeType(d->Leds.Shape()); }
bool QxLEDArrayWidget::usePalette() const { return d->Leds.UsePalette(); }
bool QxLEDArrayWidget::showHighlight() const { return d->Leds.ShowHighlight(); }
bool QxLEDArrayWidget::autoSize() const { return d->Leds.AutoSize(); }
QColor QxLEDArrayWidget::backgroundColor() const { return ToQColor(d->Leds.BackgroundColor()); }
QColor QxLEDArrayWidget::outlineColor() const { return ToQColor(d->Leds.OutlineColor()); }
QColor QxLEDArrayWidget::disabledColor() const { return ToQColor(d->Leds.DisabledColor()); }
QxLEDArrayWidget::LEDStyle QxLEDArrayWidget::ledStyle() const { return LEDStyle(d->Leds.LEDStyle()); }
int QxLEDArrayWidget::brightness() const { return d->Leds.Brightness(); }

void QxLEDArrayWidget::setNumColumns(int value) {
    d->Set([&](TqxLEDArray& L) { L.SetNumColumns(value); });
}
void QxLEDArrayWidget::setNumRows(int value) {
    d->Set([&](TqxLEDArray& L) { L.SetNumRows(value); });
}
void QxLEDArrayWidget::setLedWidth(int value) {
    d->Set([&](TqxLEDArray& L) { L.SetLEDWidth(value); });
}
void QxLEDArrayWidget::setLedHeight(int value) {
    d->Set([&](TqxLEDArray& L) { L.SetLEDHeight(value); });
}
void QxLEDArrayWidget::setSpacing(int value) {
    d->Set([&](TqxLEDArray& L) { L.SetSpacing(value); });
}
void QxLEDArrayWidget::setBorderWidth(int value) {
    d->Set([&](TqxLEDArray& L) { L.SetBorderWidth(value); });
}
void QxLEDArrayWidget::setBevelWidth(int value) {
    d->Set([&](TqxLEDArray& L) { L.SetBevelWidth(value); });
}
void QxLEDArrayWidget::setBevelType(BevelType value) {
    // Checked before narrowing to the control's byte-sized type, where 256 would read as btLowered.
    if (value < btLowered || value > btRaised) return;
    d->Set([&](TqxLEDArray& L) { L.SetBevelType(TqxBevelType(value)); });
}
void QxLEDArrayWidget::setShape(ShapeType value) {
    if (value < stEllipse || value > stRoundRect) return;
    d->Set([&](TqxLEDArray& L) { L.SetShape(TqxShapeType(value)); });
}
void QxLEDArrayWidget::setUsePalette(bool value) {
    d->Set([&](TqxLEDArray& L) { L.SetUsePalette(value); });
}
void QxLEDArrayWidget::setShowHighlight(bool value) {
    d->Set([&](TqxLEDArray& L) { L.SetShowHighlight(value); });
}
void QxLEDArrayWidget::setAutoSize(bool value) {
    d->Set([&](TqxLEDArray& L) {
        L.SetAutoSize(value);
        // Switched off, the control takes the widget's size again.
        if (!value) d->SyncControlSize();
    });
}
void QxLEDArrayWidget::setBackgroundColor(const QColor& value) {
    d->SetColor(d->Leds.BackgroundColor(), value, &TqxLEDArray::SetBackgroundColor);
}
void QxLEDArrayWidget::setOutlineColor(const QColor& value) {
    d->SetColor(d->Leds.OutlineColor(), value, &TqxLEDArray::SetOutlineColor);
}
void QxLEDArrayWidget::setDisabledColor(const QColor& value) {
    d->SetColor(d->Leds.DisabledColor(), value, &TqxLEDArray::SetDisabledColor);
}
void QxLEDArrayWidget::setLedStyle(LEDStyle value) {
    if (value < lsClassic || value > lsLit) return;
    d->Set([&](TqxLEDArray& L) { L.SetLEDStyle(TqxLEDStyle(value)); });
}
void QxLEDArrayWidget::setBrightness(int value) {
    d->Set([&](TqxLEDArray& L) { L.SetBrightness(value); });
}

void QxLEDArrayWidget::paintEvent(QPaintEvent* event) {
    d->SyncRatio(); // moved to a screen of another density: the next paint is crisp again
    GuardedCall([&] { d->Leds.PaintHandler(); });
    QPainter Painter(this);
    const HWND Window = d->Leds.WindowHandle();
    const TBitmap* Surface = Window ? &Window->Surface : nullptr;
    const QSize Device = Surface ? QSize(Surface->Width(), Surface->Height()) : QSize();
    // Where the surface does not reach (a widget larger than an auto-sized array), the parent's face.
    const QRegion Rest = event->region().subtracted(
        QRect(0, 0, int(std::floor(Device.width() / d->Ratio)), int(std::floor(Device.height() / d->Ratio))));
    for (const QRect& R : Rest) Painter.fillRect(R, palette().window());
    if (!Surface || Surface->Empty()) return;
    // Drawn 1:1 onto device pixels: the image's ratio is the device's.
    QImage Image(Surface->Bits(), Device.width(), Device.height(), Surface->BytesPerScanLine(),
                 QImage::Format_RGB32);
    Image.setDevicePixelRatio(d->Ratio);
    Painter.drawImage(QPointF(0, 0), Image);
}

void QxLEDArrayWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    d->SyncControlSize();
}

void QxLEDArrayWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) GuardedCall([&] { d->Leds.SetEnabled(isEnabled()); });
    QWidget::changeEvent(event);
}

void QxLEDArrayWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint P = d->DevicePoint(*event);
    GuardedCall([&] {
        d->Leds.DispatchMouseDown(qt::ToMouseButton(event->button()),
                                  qt::ToShiftState(event->modifiers(), event->buttons()), P.x(), P.y());
    });
}

void QxLEDArrayWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPoint P = d->DevicePoint(*event);
    // Without mouse capture a release counts only over the control, wherever the press was.
    const bool OverControl =
        rect().contains(event->position().toPoint()) && P.x() < d->Leds.Width() && P.y() < d->Leds.Height();
    if (!OverControl && !(d->Leds.ControlStyle() & csCaptureMouse)) return;
    GuardedCall([&] {
        d->Leds.DispatchMouseUp(qt::ToMouseButton(event->button()),
                                qt::ToShiftState(event->modifiers(), event->buttons()), P.x(), P.y());
    });
}

void QxLEDArrayWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint P = d->DevicePoint(*event);
    GuardedCall([&] {
        d->Leds.DispatchMouseMove(qt::ToShiftState(event->modifiers(), event->buttons()), P.x(), P.y());
    });
}
