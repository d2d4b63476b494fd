// SPDX-License-Identifier: MIT
// The item is the control's parent window, as the widget is: the control is "created parented" to it
// and its window peer is the item. Repaint requests become a polish (the paint cycle runs there, in
// the GUI thread), and what the control presents marks the surface as changed, so the next
// synchronisation makes one texture of it. The Qt properties and their conversions are the layer the
// item shares with the widget (LEDArrayQtProperties.h).
//
// Sections: helpers; the control and its window peer; Private (what is the item's own); properties;
// invokables; drawing; input.
#include "QxLEDArrayItem.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QUrl>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "LEDArrayQtProperties.h"
#include "PaletteSystemColors.h"

#include "vcl/qt/ControlWidget.h"

using namespace vcl;
using qxledarray_widgets::TLEDArrayQtProperties;
namespace images = qxledarray_widgets;

// ---------------------------------------------------------------------------------------------------
// Helpers

namespace {

// A logical length that holds Device device pixels; rounded up so no LED is ever cut off.
qreal LogicalLength(int Device, qreal Ratio) { return std::ceil(double(std::max(Device, 0)) / Ratio - 1e-9); }

// The device pixels a logical length covers; rounded down so nothing is drawn outside the item.
int DeviceLength(qreal Logical, qreal Ratio) {
    return int(std::clamp(std::floor(Logical * Ratio + 1e-9), 0.0, double(INT_MAX)));
}

// A control call from the item's own drawing and input, reported as the layer reports its calls.
template <typename Action> bool Call(const char* Where, Action&& Do) {
    return TLEDArrayQtProperties::Guarded("LEDArray.", Where, std::forward<Action>(Do));
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The control and its window peer

// The control of an item: its click rule also reaches the item's signals. ledClicked waits until the
// control has finished with the click (see mouseReleaseEvent), so a handler may destroy the item.
class TItemLEDArray final : public TqxLEDArray {
  public:
    explicit TItemLEDArray(QxLEDArrayItem& Item) : TqxLEDArray(nullptr), FItem(Item) {}
    std::optional<QPoint> Clicked; // the LED of the last left-button release, until it is reported

  protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override {
        TqxLEDArray::MouseDown(Button, Shift, X, Y);
        int Column = 0, Row = 0;
        if (Button == mbLeft && LEDAt(X, Y, Column, Row)) FPressed = QPoint(Column, Row);
    }
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override {
        TqxLEDArray::MouseUp(Button, Shift, X, Y);
        int Column = 0, Row = 0;
        if (Button == mbLeft && LEDAt(X, Y, Column, Row)) Clicked = QPoint(Column, Row);
    }

  public:
    std::optional<QPoint> FPressed; // likewise for ledPressed

  private:
    QxLEDArrayItem& FItem;
};

// The item as the control's window.
class QxLEDArrayItemHost final : public TWindowPeer {
  public:
    explicit QxLEDArrayItemHost(QxLEDArrayItem& Item) : FItem(Item) {}
    void SetBounds(const TRect&) override;
    void SetVisible(bool) override {} // the item is shown and hidden the Qt Quick way
    void ScheduleRepaint() override;
    void Present(const TRect&) override;
    [[nodiscard]] void* NativeContainer() const override { return nullptr; }

  private:
    QxLEDArrayItem& FItem;
};

std::unique_ptr<TWindowPeer> TItemLEDArray::CreatePeer() {
    return std::make_unique<QxLEDArrayItemHost>(FItem);
}

// ---------------------------------------------------------------------------------------------------
// Private: the shared layer, with the item's window ratio, implicit size and texture state

struct QxLEDArrayItem::Private final : TLEDArrayQtProperties {
    QxLEDArrayItem& Q;
    TItemLEDArray& Control;     // the layer's control, with the click the item reports
    bool SurfaceChanged = true; // the surface differs from the texture the scene graph has

    explicit Private(QxLEDArrayItem& Item)
        : TLEDArrayQtProperties(std::make_unique<TItemLEDArray>(Item), Item, "LEDArray."), Q(Item),
          Control(static_cast<TItemLEDArray&>(Leds)) {}

    [[nodiscard]] qreal WindowRatio() const {
        return Q.window() ? Q.window()->effectiveDevicePixelRatio() : qApp->devicePixelRatio();
    }
    [[nodiscard]] QSize DeviceContent() const override {
        return {DeviceLength(Q.width(), Ratio), DeviceLength(Q.height(), Ratio)};
    }
    // The default system colours follow the application's palette.
    [[nodiscard]] QColor Shown(TColor Color) const override {
        return images::ShownColor(Color, QGuiApplication::palette(), QPalette::Active);
    }

    // The implicit size is the control's natural size in logical pixels, whatever autoSize says (a
    // layout that sizes the item itself ignores it).
    void UpdateImplicitSize() {
        int W = 0, H = 0;
        Leds.GetUpdateSize(W, H);
        Q.setImplicitSize(LogicalLength(SurfaceExtent(W), Ratio), LogicalLength(SurfaceExtent(H), Ratio));
    }

    // A window of another ratio: the sizes are rounded again for it.
    void SyncRatio() {
        if (!AdoptRatio(WindowRatio())) return;
        UpdateImplicitSize();
        SurfaceChanged = true;
    }

    void ReportChanges() override {
        Refit();
        UpdateImplicitSize();
        EmitChanges(Q);
    }

    // The control's device pixel under a logical point of the item.
    [[nodiscard]] QPoint DevicePoint(QPointF Logical) const {
        const QPointF P = Logical * Ratio;
        return QPoint(int(std::floor(P.x())), int(std::floor(P.y()))) - Centring;
    }
};

void QxLEDArrayItemHost::SetBounds(const TRect&) {
    if (!FItem.d) return; // the control is being created
    FItem.d->UpdateImplicitSize();
    FItem.d->PostPropertyCheck();
    FItem.d->SurfaceChanged = true;
    FItem.update();
}

void QxLEDArrayItemHost::ScheduleRepaint() {
    FItem.polish();
    if (FItem.d) FItem.d->PostPropertyCheck();
}

void QxLEDArrayItemHost::Present(const TRect&) {
    if (!FItem.d) return;
    FItem.d->SurfaceChanged = true;
    FItem.update();
}

// ---------------------------------------------------------------------------------------------------
// Properties

QxLEDArrayItem::QxLEDArrayItem(QQuickItem* parent) : QQuickItem(parent), d(std::make_unique<Private>(*this)) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    d->Ratio = d->WindowRatio();
    d->Leds.SetParentWindow(this);
    d->Leds.HandleNeeded(); // an auto-sized control takes its natural size here
    d->ApplySizes();
    d->UpdateImplicitSize();
    d->Reported = d->Read();
}

QxLEDArrayItem::~QxLEDArrayItem() = default;

TqxLEDArray* QxLEDArrayItem::leds() const { return &d->Leds; }

int QxLEDArrayItem::numColumns() const { return d->Leds.NumColumns(); }
int QxLEDArrayItem::numRows() const { return d->Leds.NumRows(); }
int QxLEDArrayItem::ledWidth() const { return d->Logical.LEDWidth; }
int QxLEDArrayItem::ledHeight() const { return d->Logical.LEDHeight; }
int QxLEDArrayItem::spacing() const { return d->Logical.Spacing; }
int QxLEDArrayItem::borderWidth() const { return d->Logical.BorderWidth; }
int QxLEDArrayItem::bevelWidth() const { return d->Logical.BevelWidth; }
QxLEDArrayItem::BevelType QxLEDArrayItem::bevelType() const { return BevelType(d->Leds.BevelType()); }
QxLEDArrayItem::ShapeType QxLEDArrayItem::shape() const { return ShapeType(d->Leds.Shape()); }
bool QxLEDArrayItem::usePalette() const { return d->Leds.UsePalette(); }
bool QxLEDArrayItem::showHighlight() const { return d->Leds.ShowHighlight(); }
bool QxLEDArrayItem::autoSize() const { return d->Leds.AutoSize(); }
QxLEDArrayItem::SizeUnit QxLEDArrayItem::sizeUnit() const { return SizeUnit(d->Unit); }
bool QxLEDArrayItem::fitToSize() const { return d->Fit; }
QxLEDArrayItem::PreviewPattern QxLEDArrayItem::previewPattern() const { return PreviewPattern(d->Preview); }
QColor QxLEDArrayItem::backgroundColor() const { return d->BackgroundColor(); }
QColor QxLEDArrayItem::outlineColor() const { return d->OutlineColor(); }
QColor QxLEDArrayItem::disabledColor() const { return d->DisabledColor(); }
QList<QColor> QxLEDArrayItem::ledPalette() const { return d->LEDPalette(); }
QxLEDArrayItem::LEDStyle QxLEDArrayItem::ledStyle() const { return LEDStyle(d->Leds.LEDStyle()); }
int QxLEDArrayItem::brightness() const { return d->Leds.Brightness(); }

void QxLEDArrayItem::setNumColumns(int value) { d->SetNumColumns(value); }
void QxLEDArrayItem::setNumRows(int value) { d->SetNumRows(value); }
void QxLEDArrayItem::setLedWidth(int value) { d->SetLEDWidth(value); }
void QxLEDArrayItem::setLedHeight(int value) { d->SetLEDHeight(value); }
void QxLEDArrayItem::setSpacing(int value) { d->SetSpacing(value); }
void QxLEDArrayItem::setBorderWidth(int value) { d->SetBorderWidth(value); }
void QxLEDArrayItem::setBevelWidth(int value) { d->SetBevelWidth(value); }
void QxLEDArrayItem::setBevelType(BevelType value) { d->SetBevelType(value); }
void QxLEDArrayItem::setShape(ShapeType value) { d->SetShape(value); }
void QxLEDArrayItem::setUsePalette(bool value) { d->SetUsePalette(value); }
void QxLEDArrayItem::setShowHighlight(bool value) { d->SetShowHighlight(value); }
void QxLEDArrayItem::setAutoSize(bool value) { d->SetAutoSize(value); }
void QxLEDArrayItem::setBackgroundColor(const QColor& value) { d->SetBackgroundColor(value); }
void QxLEDArrayItem::setOutlineColor(const QColor& value) { d->SetOutlineColor(value); }
void QxLEDArrayItem::setDisabledColor(const QColor& value) { d->SetDisabledColor(value); }
void QxLEDArrayItem::setLedPalette(const QList<QColor>& value) { d->SetLEDPalette(value); }
void QxLEDArrayItem::setLedStyle(LEDStyle value) { d->SetLEDStyle(value); }
void QxLEDArrayItem::setBrightness(int value) { d->SetBrightness(value); }

void QxLEDArrayItem::setSizeUnit(SizeUnit value) {
    if (d->SetSizeUnit(value)) emit sizeUnitChanged(value);
}
void QxLEDArrayItem::setFitToSize(bool value) {
    if (d->SetFitToSize(value)) emit fitToSizeChanged(value);
}
void QxLEDArrayItem::setPreviewPattern(PreviewPattern value) {
    if (d->SetPreviewPattern(value)) emit previewPatternChanged(value);
}

// ---------------------------------------------------------------------------------------------------
// Invokables

QColor QxLEDArrayItem::led(int column, int row) const { return d->LED(column, row); }
bool QxLEDArrayItem::setLed(int column, int row, const QColor& color) {
    return d->SetLED(column, row, color);
}

bool QxLEDArrayItem::setLeds(const QVariant& image) {
    QImage Image;
    if (image.canConvert<QImage>() && image.metaType() == QMetaType::fromType<QImage>()) {
        Image = image.value<QImage>();
    } else if (image.metaType() == QMetaType::fromType<QUrl>() ||
               image.metaType() == QMetaType::fromType<QString>()) {
        const QUrl Url =
            image.metaType() == QMetaType::fromType<QUrl>() ? image.toUrl() : QUrl(image.toString());
        const QString Path = Url.isLocalFile() ? Url.toLocalFile() : image.toString();
        if (!Image.load(Path)) {
            qWarning("LEDArray.setLeds: cannot read an image from \"%s\"", qUtf8Printable(Path));
            return false;
        }
    }
    if (Image.isNull()) {
        qWarning("LEDArray.setLeds: a null image (or no image at all) sets no LEDs");
        return false;
    }
    return d->SetLEDs(Image);
}

QImage QxLEDArrayItem::toImage() const { return d->ToImage(); }
int QxLEDArrayItem::drawText(int column, int row, const QString& text, const QColor& color) {
    return d->DrawText(column, row, text, color);
}
void QxLEDArrayItem::scroll(int dx, int dy) { d->Scroll(dx, dy); }
// ---------------------------------------------------------------------------------------------------
// Drawing

void QxLEDArrayItem::updatePolish() {
    d->SyncRatio();
    const images::TPaletteSystemColors Colors(QGuiApplication::palette(), QPalette::Active);
    Call("paint", [&] { d->Leds.PaintHandler(); });
}

// Runs in the render thread while the GUI thread waits: the surface is read, never written, here.
QSGNode* QxLEDArrayItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* Node = static_cast<QSGImageNode*>(old);
    const HWND Window = d->Leds.WindowHandle();
    const TBitmap* Surface = Window ? &Window->Surface : nullptr;
    if (!Surface || Surface->Empty() || !window()) {
        delete Node;
        return nullptr;
    }
    if (!Node) {
        Node = window()->createImageNode();
        Node->setOwnsTexture(true);
        Node->setFiltering(QSGTexture::Nearest);
        d->SurfaceChanged = true;
    }
    const QSize Device(Surface->Width(), Surface->Height());
    if (d->SurfaceChanged || !Node->texture() || Node->texture()->textureSize() != Device) {
        // A copy: the scene graph may upload it after the GUI thread has drawn into the surface again.
        const QImage Frame = QImage(Surface->Bits(), Device.width(), Device.height(),
                                    Surface->BytesPerScanLine(), QImage::Format_RGB32)
                                 .copy();
        Node->setTexture(window()->createTextureFromImage(Frame));
        d->SurfaceChanged = false;
    }
    // Shown 1:1 on device pixels: logical rectangle = device rectangle / ratio.
    Node->setRect(QRectF(QPointF(d->Centring) / d->Ratio, QSizeF(Device) / d->Ratio));
    Node->setSourceRect(QRectF(QPointF(0, 0), QSizeF(Device)));
    return Node;
}

void QxLEDArrayItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) d->SyncControlSize();
}

void QxLEDArrayItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        d->SyncRatio();
        polish();
        update();
    }
}

// ---------------------------------------------------------------------------------------------------
// Input

void QxLEDArrayItem::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPoint P = d->DevicePoint(event->position());
    d->Control.FPressed.reset();
    Call("mousePress", [&] {
        d->Leds.DispatchMouseDown(qt::ToMouseButton(event->button()),
                                  qt::ToShiftState(event->modifiers(), event->buttons()), P.x(), P.y());
    });
    if (const std::optional<QPoint> Pressed = std::exchange(d->Control.FPressed, std::nullopt))
        emit ledPressed(Pressed->x(), Pressed->y());
}

void QxLEDArrayItem::mouseMoveEvent(QMouseEvent* event) {
    const QPoint P = d->DevicePoint(event->position());
    Call("mouseMove", [&] {
        d->Leds.DispatchMouseMove(qt::ToShiftState(event->modifiers(), event->buttons()), P.x(), P.y());
    });
}

void QxLEDArrayItem::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPoint P = d->DevicePoint(event->position());
    d->Control.Clicked.reset();
    const QPointer<QxLEDArrayItem> Alive(this);
    Call("mouseRelease", [&] {
        d->Leds.DispatchMouseUp(qt::ToMouseButton(event->button()),
                                qt::ToShiftState(event->modifiers(), event->buttons()), P.x(), P.y());
    });
    if (!Alive) return; // OnClick destroyed the item
    // From the event loop, once Qt Quick has finished delivering the release: its delivery goes on
    // using the item after this handler returns, so a handler that deletes the item at once (not
    // only with destroy() or deleteLater()) must not run inside it. An item gone by then drops it.
    if (const std::optional<QPoint> Clicked = std::exchange(d->Control.Clicked, std::nullopt))
        QMetaObject::invokeMethod(
            this, [this, Clicked] { emit ledClicked(Clicked->x(), Clicked->y()); }, Qt::QueuedConnection);
}
