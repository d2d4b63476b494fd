// SPDX-License-Identifier: MIT
// The item is the control's parent window, as the widget is: the control is "created parented" to it
// and its window peer is the item. Repaint requests become a polish (the paint cycle runs there, in
// the GUI thread), and what the control presents marks the surface as changed, so the next
// synchronisation makes one texture of it.
//
// Sections: helpers; the control and its window peer; Private (sizes, change reports); properties;
// invokables; drawing; input.
#include "QxLEDArrayItem.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QScopeGuard>
#include <QUrl>
#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

#include "PaletteSystemColors.h"
#include "StateImages.h"

#include "vcl/qt/ControlWidget.h"

using namespace vcl;
namespace images = qxledarray_widgets;

// ---------------------------------------------------------------------------------------------------
// Helpers

namespace {

TColor ToTColor(const QColor& Color) { return RGB(Color.red(), Color.green(), Color.blue()); }

// A length times a scale, rounded once to whole device pixels and kept in the int range (the
// widget's rule).
int Scaled(int Length, double Scale) {
    const double V = std::round(double(Length) * Scale);
    return int(std::clamp(V, double(INT_MIN), double(INT_MAX)));
}

// A logical length that holds Device device pixels; rounded up so no LED is ever cut off.
qreal LogicalLength(int Device, qreal Ratio) { return std::ceil(double(std::max(Device, 0)) / Ratio - 1e-9); }

// The device pixels a logical length covers; rounded down so nothing is drawn outside the item.
int DeviceLength(qreal Logical, qreal Ratio) {
    return int(std::clamp(std::floor(Logical * Ratio + 1e-9), 0.0, double(INT_MAX)));
}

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

std::vector<TColor> PaletteValues(const TqxPalette& Palette) {
    std::vector<TColor> Values(size_t(Palette.Count()));
    for (int K = 0; K < Palette.Count(); ++K) Values[size_t(K)] = Palette.GetItem(K)->Value();
    return Values;
}

// A control call from QML or C++: an Exception never escapes into Qt code; it is reported with
// qWarning and the call changes nothing (the control's setters are atomic).
template <typename Action> bool Call(const char* Where, Action&& Do) {
    try {
        Do();
        return true;
    } catch (const std::exception& E) {
        qWarning("LEDArray.%s: %s", Where, E.what());
        return false;
    }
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
// Private: sizes in logical or device pixels, and the change reports behind the NOTIFY signals

struct QxLEDArrayItem::Private {
    QxLEDArrayItem& Q;
    TItemLEDArray Leds;
    PropertyValues Reported;
    Sizes Logical{Leds.LEDWidth(), Leds.LEDHeight(), Leds.Spacing(), Leds.BorderWidth(), Leds.BevelWidth()};
    SizeUnit Unit = LogicalPixels;
    bool Fit = false;
    PreviewPattern Preview = CheckerPreview;
    qreal Ratio = 1;            // the device pixel ratio the control's sizes were rounded for
    QPoint Centring;            // device pixels between the item's corner and the array's (fit mode)
    bool SurfaceChanged = true; // the surface differs from the texture the scene graph has
    bool CheckPosted = false;

    explicit Private(QxLEDArrayItem& Item) : Q(Item), Leds(Item), Reported(Read()) {}

    [[nodiscard]] PropertyValues Read() const {
        const TqxLEDArray& L = Leds;
        return {L.NumColumns(),      L.NumRows(),      L.LEDWidth(),      L.LEDHeight(),
                L.Spacing(),         L.BorderWidth(),  L.BevelWidth(),    L.BevelType(),
                L.Shape(),           L.UsePalette(),   L.ShowHighlight(), L.AutoSize(),
                L.BackgroundColor(), L.OutlineColor(), L.DisabledColor(), PaletteValues(*L.Palette()),
                L.LEDStyle(),        L.Brightness()};
    }

    [[nodiscard]] qreal WindowRatio() const {
        return Q.window() ? Q.window()->effectiveDevicePixelRatio() : qApp->devicePixelRatio();
    }
    [[nodiscard]] double Scale() const { return Unit == LogicalPixels ? Ratio : 1.0; }
    [[nodiscard]] bool Fitting() const { return Fit && !Leds.AutoSize(); }

    [[nodiscard]] Sizes DeviceSizes() const {
        return {Scaled(Logical.LEDWidth, Scale()), Scaled(Logical.LEDHeight, Scale()),
                Scaled(Logical.Spacing, Scale()), Scaled(Logical.BorderWidth, Scale()),
                std::max(1, Scaled(Logical.BevelWidth, Scale()))};
    }
    [[nodiscard]] QSize DeviceContent() const {
        return {DeviceLength(Q.width(), Ratio), DeviceLength(Q.height(), Ratio)};
    }

    // Fit mode: the largest LEDs whose array fits Content (none for a content too small).
    [[nodiscard]] QSize FittedLEDs(const Sizes& D, QSize Content) const {
        const int64_t Margin =
            int64_t(D.BorderWidth) + (Leds.BevelType() == qxled::btNone ? 0 : D.BevelWidth);
        const auto Fitted = [&](int64_t Length, int64_t Count) {
            const int64_t Free = Length - 2 * Margin - (Count - 1) * D.Spacing;
            return int(std::clamp<int64_t>(Free / Count, 0, INT_MAX));
        };
        return {Fitted(Content.width(), Leds.NumColumns()), Fitted(Content.height(), Leds.NumRows())};
    }

    // Gives the control the device sizes of the properties; its setters leave equal values alone.
    void ApplySizes() {
        const Sizes D = DeviceSizes();
        Call("resize", [&] {
            Leds.SetSpacing(D.Spacing);
            Leds.SetBorderWidth(D.BorderWidth);
            Leds.SetBevelWidth(D.BevelWidth);
            const QSize LED = Fitting() ? FittedLEDs(D, DeviceContent()) : QSize(D.LEDWidth, D.LEDHeight);
            Leds.SetLEDWidth(LED.width());
            Leds.SetLEDHeight(LED.height());
        });
    }

    // The control's device size follows the item's; an auto-sized control answers its natural size.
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

    // The implicit size is the control's natural size in logical pixels, whatever autoSize says (a
    // layout that sizes the item itself ignores it).
    void UpdateImplicitSize() {
        int W = 0, H = 0;
        Leds.GetUpdateSize(W, H);
        Q.setImplicitSize(LogicalLength(SurfaceExtent(W), Ratio), LogicalLength(SurfaceExtent(H), Ratio));
    }

    // A window of another ratio: the sizes are rounded again for it.
    void SyncRatio() {
        const qreal Now = WindowRatio();
        if (Now == Ratio) return;
        Ratio = Now;
        ApplySizes();
        SyncControlSize();
        UpdateImplicitSize();
        SurfaceChanged = true;
    }

    [[nodiscard]] QColor Shown(TColor Color) const {
        return images::ShownColor(Color, QGuiApplication::palette(), QPalette::Active);
    }
    [[nodiscard]] images::TColorResolver Resolver() const {
        return [this](int32_t Color) { return Shown(Color); };
    }

    // The state a Qt colour stands for; nullopt (with a warning naming Where) when there is none.
    std::optional<int32_t> StateFor(const char* Where, const QColor& Color) const {
        if (!Color.isValid()) {
            qWarning("LEDArray.%s: invalid colour", Where);
            return std::nullopt;
        }
        const int32_t State = images::StateForColor(Leds, Color, Resolver());
        if (State < 0) {
            qWarning("LEDArray.%s: the LED palette is empty", Where);
            return std::nullopt;
        }
        return State;
    }

    // A change made straight on the control (leds()) is reported from the event loop, once per batch.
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

    // A size changed on the control (device pixels) becomes the property's value.
    void AdoptControlSizes() {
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
    }

    // Each signal carries the value the control holds when it is emitted; a handler that changes the
    // item again gets a nested report of its own.
    void ReportChanges() {
        AdoptControlSizes();
        if (Fitting()) SyncControlSize();
        UpdateImplicitSize();
        Emit(&PropertyValues::NumColumns, Leds.NumColumns(), &QxLEDArrayItem::numColumnsChanged);
        Emit(&PropertyValues::NumRows, Leds.NumRows(), &QxLEDArrayItem::numRowsChanged);
        Emit(&PropertyValues::LEDWidth, Logical.LEDWidth, &QxLEDArrayItem::ledWidthChanged);
        Emit(&PropertyValues::LEDHeight, Logical.LEDHeight, &QxLEDArrayItem::ledHeightChanged);
        Emit(&PropertyValues::Spacing, Logical.Spacing, &QxLEDArrayItem::spacingChanged);
        Emit(&PropertyValues::BorderWidth, Logical.BorderWidth, &QxLEDArrayItem::borderWidthChanged);
        Emit(&PropertyValues::BevelWidth, Logical.BevelWidth, &QxLEDArrayItem::bevelWidthChanged);
        if (Report(&PropertyValues::BevelType, Leds.BevelType())) emit Q.bevelTypeChanged(Q.bevelType());
        if (Report(&PropertyValues::Shape, Leds.Shape())) emit Q.shapeChanged(Q.shape());
        Emit(&PropertyValues::UsePalette, Leds.UsePalette(), &QxLEDArrayItem::usePaletteChanged);
        Emit(&PropertyValues::ShowHighlight, Leds.ShowHighlight(), &QxLEDArrayItem::showHighlightChanged);
        Emit(&PropertyValues::AutoSize, Leds.AutoSize(), &QxLEDArrayItem::autoSizeChanged);
        EmitColor(&PropertyValues::BackgroundColor, Leds.BackgroundColor(),
                  &QxLEDArrayItem::backgroundColorChanged);
        EmitColor(&PropertyValues::OutlineColor, Leds.OutlineColor(), &QxLEDArrayItem::outlineColorChanged);
        EmitColor(&PropertyValues::DisabledColor, Leds.DisabledColor(),
                  &QxLEDArrayItem::disabledColorChanged);
        if (Report(&PropertyValues::Palette, PaletteValues(*Leds.Palette())))
            emit Q.ledPaletteChanged(Q.ledPalette());
        if (Report(&PropertyValues::LEDStyle, Leds.LEDStyle())) emit Q.ledStyleChanged(Q.ledStyle());
        Emit(&PropertyValues::Brightness, Leds.Brightness(), &QxLEDArrayItem::brightnessChanged);
    }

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

    // Every setter: the control's setter, then the signals of whatever it changed.
    template <typename Setter> void Set(const char* Where, Setter&& Apply) {
        Call(Where, [&] { Apply(Leds); });
        ReportChanges();
    }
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
QxLEDArrayItem::SizeUnit QxLEDArrayItem::sizeUnit() const { return d->Unit; }
bool QxLEDArrayItem::fitToSize() const { return d->Fit; }
QxLEDArrayItem::PreviewPattern QxLEDArrayItem::previewPattern() const { return d->Preview; }
QColor QxLEDArrayItem::backgroundColor() const { return d->Shown(d->Leds.BackgroundColor()); }
QColor QxLEDArrayItem::outlineColor() const { return d->Shown(d->Leds.OutlineColor()); }
QColor QxLEDArrayItem::disabledColor() const { return d->Shown(d->Leds.DisabledColor()); }
QxLEDArrayItem::LEDStyle QxLEDArrayItem::ledStyle() const { return LEDStyle(d->Leds.LEDStyle()); }
int QxLEDArrayItem::brightness() const { return d->Leds.Brightness(); }

QList<QColor> QxLEDArrayItem::ledPalette() const {
    QList<QColor> Colors;
    const TqxPalette& Palette = *d->Leds.Palette();
    for (int K = 0; K < Palette.Count(); ++K) Colors << d->Shown(Palette.GetItem(K)->Value());
    return Colors;
}

void QxLEDArrayItem::setNumColumns(int value) {
    d->Set("numColumns", [&](TqxLEDArray& L) { L.SetNumColumns(value); });
}
void QxLEDArrayItem::setNumRows(int value) {
    d->Set("numRows", [&](TqxLEDArray& L) { L.SetNumRows(value); });
}
void QxLEDArrayItem::setLedWidth(int value) { d->SetSize("ledWidth", &Sizes::LEDWidth, value); }
void QxLEDArrayItem::setLedHeight(int value) { d->SetSize("ledHeight", &Sizes::LEDHeight, value); }
void QxLEDArrayItem::setSpacing(int value) { d->SetSize("spacing", &Sizes::Spacing, value); }
void QxLEDArrayItem::setBorderWidth(int value) { d->SetSize("borderWidth", &Sizes::BorderWidth, value); }
void QxLEDArrayItem::setBevelWidth(int value) { d->SetSize("bevelWidth", &Sizes::BevelWidth, value); }
void QxLEDArrayItem::setBevelType(BevelType value) {
    // Checked before narrowing to the control's byte-sized type, where 256 would read as btLowered.
    if (value < btLowered || value > btRaised) return;
    d->Set("bevelType", [&](TqxLEDArray& L) { L.SetBevelType(TqxBevelType(value)); });
}
void QxLEDArrayItem::setShape(ShapeType value) {
    if (value < stEllipse || value > stRoundRect) return;
    d->Set("shape", [&](TqxLEDArray& L) { L.SetShape(TqxShapeType(value)); });
}
void QxLEDArrayItem::setUsePalette(bool value) {
    d->Set("usePalette", [&](TqxLEDArray& L) { L.SetUsePalette(value); });
}
void QxLEDArrayItem::setShowHighlight(bool value) {
    d->Set("showHighlight", [&](TqxLEDArray& L) { L.SetShowHighlight(value); });
}
void QxLEDArrayItem::setAutoSize(bool value) {
    d->Set("autoSize", [&](TqxLEDArray& L) {
        L.SetAutoSize(value);
        if (!value) d->SyncControlSize(); // switched off, the control takes the item's size again
    });
}
void QxLEDArrayItem::setSizeUnit(SizeUnit value) {
    if (value == d->Unit || (value != LogicalPixels && value != DevicePixels)) return;
    d->Unit = value;
    d->Set("sizeUnit", [&](TqxLEDArray&) {
        d->ApplySizes();
        d->SyncControlSize();
    });
    emit sizeUnitChanged(value);
}
void QxLEDArrayItem::setFitToSize(bool value) {
    if (value == d->Fit) return;
    d->Fit = value;
    d->Set("fitToSize", [&](TqxLEDArray&) {
        d->ApplySizes();
        d->SyncControlSize();
    });
    emit fitToSizeChanged(value);
}
void QxLEDArrayItem::setPreviewPattern(PreviewPattern value) {
    if (value == d->Preview || value < NoPreview || value > TextPreview) return;
    d->Preview = value;
    emit previewPatternChanged(value);
}
void QxLEDArrayItem::setBackgroundColor(const QColor& value) {
    d->SetColor("backgroundColor", d->Leds.BackgroundColor(), value, &TqxLEDArray::SetBackgroundColor);
}
void QxLEDArrayItem::setOutlineColor(const QColor& value) {
    d->SetColor("outlineColor", d->Leds.OutlineColor(), value, &TqxLEDArray::SetOutlineColor);
}
void QxLEDArrayItem::setDisabledColor(const QColor& value) {
    d->SetColor("disabledColor", d->Leds.DisabledColor(), value, &TqxLEDArray::SetDisabledColor);
}
void QxLEDArrayItem::setLedPalette(const QList<QColor>& value) {
    if (value == ledPalette()) return;
    if (std::any_of(value.begin(), value.end(), [](const QColor& C) { return !C.isValid(); })) {
        qWarning("LEDArray.ledPalette: invalid colour in the list");
        return;
    }
    d->Set("ledPalette", [&](TqxLEDArray& L) {
        TqxPalette& Palette = *L.Palette();
        Palette.BeginUpdate(); // one change reported, one repaint
        const auto End = qScopeGuard([&] { Palette.EndUpdate(); });
        while (Palette.Count() > value.size()) Palette.Delete(Palette.Count() - 1);
        while (Palette.Count() < value.size()) Palette.Add();
        for (int K = 0; K < Palette.Count(); ++K) Palette.GetItem(K)->SetValue(ToTColor(value[K]));
    });
}
void QxLEDArrayItem::setLedStyle(LEDStyle value) {
    if (value < lsClassic || value > lsLit) return;
    d->Set("ledStyle", [&](TqxLEDArray& L) { L.SetLEDStyle(TqxLEDStyle(value)); });
}
void QxLEDArrayItem::setBrightness(int value) {
    d->Set("brightness", [&](TqxLEDArray& L) { L.SetBrightness(value); });
}

// ---------------------------------------------------------------------------------------------------
// Invokables

QColor QxLEDArrayItem::led(int column, int row) const {
    if (!d->Leds.ValidIndices(column, row)) return {};
    const int32_t State = d->Leds.States()[size_t(column) + size_t(row) * size_t(d->Leds.NumColumns())];
    if (!d->Leds.UsePalette()) return State < 0 ? d->Shown(State) : d->Shown(State & 0xFFFFFF);
    const TqxPalette& Palette = *d->Leds.Palette();
    return d->Shown(State >= 0 && State < Palette.Count() ? Palette.GetItem(State)->Value()
                                                          : d->Leds.DisabledColor());
}

bool QxLEDArrayItem::setLed(int column, int row, const QColor& color) {
    if (!d->Leds.ValidIndices(column, row)) return false; // the control's rule: out of range is ignored
    const std::optional<int32_t> State = d->StateFor("setLed", color);
    return State && Call("setLed", [&] { d->Leds.SetState(column, row, *State); });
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
    QString Error;
    bool Done = false;
    Call("setLeds", [&] { Done = images::ImageToStates(d->Leds, Image, d->Resolver(), Error); });
    if (!Error.isEmpty()) qWarning("LEDArray.setLeds: %s", qUtf8Printable(Error));
    return Done;
}

QImage QxLEDArrayItem::toImage() const { return images::StatesToImage(d->Leds, d->Resolver()); }

int QxLEDArrayItem::drawText(int column, int row, const QString& text, const QColor& color) {
    const std::optional<int32_t> State = d->StateFor("drawText", color);
    int Width = 0;
    if (State) Call("drawText", [&] { Width = d->Leds.DrawText(column, row, text.toStdString(), *State); });
    return Width;
}

void QxLEDArrayItem::scroll(int dx, int dy) {
    Call("scroll", [&] { d->Leds.Scroll(dx, dy); });
}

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
    d->Leds.FPressed.reset();
    Call("mousePress", [&] {
        d->Leds.DispatchMouseDown(qt::ToMouseButton(event->button()),
                                  qt::ToShiftState(event->modifiers(), event->buttons()), P.x(), P.y());
    });
    if (const std::optional<QPoint> Pressed = std::exchange(d->Leds.FPressed, std::nullopt))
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
    d->Leds.Clicked.reset();
    const QPointer<QxLEDArrayItem> Alive(this);
    Call("mouseRelease", [&] {
        d->Leds.DispatchMouseUp(qt::ToMouseButton(event->button()),
                                qt::ToShiftState(event->modifiers(), event->buttons()), P.x(), P.y());
    });
    if (!Alive) return; // OnClick destroyed the item
    // From the event loop, once Qt Quick has finished delivering the release: its delivery goes on
    // using the item after this handler returns, so a handler that deletes the item at once (not
    // only with destroy() or deleteLater()) must not run inside it. An item gone by then drops it.
    if (const std::optional<QPoint> Clicked = std::exchange(d->Leds.Clicked, std::nullopt))
        QMetaObject::invokeMethod(
            this, [this, Clicked] { emit ledClicked(Clicked->x(), Clicked->y()); }, Qt::QueuedConnection);
}
