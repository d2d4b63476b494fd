// SPDX-License-Identifier: MIT
/// \file QxLEDArrayWidget.h
/// The LED array as an ordinary Qt widget, for any Qt 6 Widgets program.
#pragma once

#include <QColor>
#include <QWidget>
#include <memory>

#include "qxLEDArray1_3.h"

class QxLEDArrayWidgetHost;

/// A QWidget that shows one TqxLEDArray.
///
/// The widget owns the control, reachable through leds(): states, update brackets, Scroll, the
/// palette, bitmap exchange and OnClick are used exactly as on the control. The widget needs only a
/// QApplication (no form). It paints through the control's own paint cycle and forwards mouse input
/// to it; a left-button release over an LED emits ledClicked() besides the control's OnClick.
///
/// **Keyboard, hints, context menus.** These work as in the platform's own windows: a click or Tab
/// focuses the widget (the control's TabStop is on; switched off, only a click does), focus changes
/// fire OnEnter and OnExit, keys reach OnKeyDown, OnKeyPress and OnKeyUp with the classic key codes
/// and shift state, a context-menu request fires OnContextPopup at the device pixel under the
/// pointer, and the short part of the control's Hint is the tooltip when ShowHint says so (a tooltip
/// set on the widget with setToolTip() takes precedence).
///
/// **Sizes.** With autoSize on (the default) sizeHint() and minimumSizeHint() are the control's
/// natural size and the size policy is fixed; a property change that changes the natural size
/// updates the layout at once. With autoSize off the size policy is preferred, sizeHint() is still
/// the natural size, minimumSizeHint() is empty, and the control takes whatever size the layout
/// gives the widget.
///
/// **Device pixels.** One pixel of the control is one device pixel: on a screen with a device pixel
/// ratio r the control is drawn at full device resolution, unscaled and unsmoothed, so every LED
/// edge lies on a device pixel and all LEDs have the same size. The widget's logical size is the
/// control's size divided by r, rounded up (an array of 294 x 78 pixels is 147 x 39 at r = 2 and
/// 236 x 63 at r = 1.25); LED sizes are never scaled. A click at logical point p reaches the control
/// at device pixel floor(p * r), the LED under the pointer.
///
/// **Properties.** Each published property of the control is a Qt property of the lower camel case
/// name. Writing one through its setter or QObject::setProperty() follows the control's setter: an
/// equal value changes nothing, a value out of range is ignored, anything else is stored. Colours
/// are read as the RGB they show (system colours resolved); writing the colour a property already
/// shows changes nothing, so a system colour stays one. Every property has a NOTIFY signal, emitted
/// once per change, whether the change came through the widget or straight through leds() (then
/// from the event loop, after the control asks to be repainted or resized, which every published
/// setter does except AutoSize switched off).
class QxLEDArrayWidget : public QWidget {
    Q_OBJECT
    // One Qt property per published property of the control; documented at the getters.
    Q_PROPERTY(int numColumns READ numColumns WRITE setNumColumns NOTIFY numColumnsChanged)
    Q_PROPERTY(int numRows READ numRows WRITE setNumRows NOTIFY numRowsChanged)
    Q_PROPERTY(int ledWidth READ ledWidth WRITE setLedWidth NOTIFY ledWidthChanged)
    Q_PROPERTY(int ledHeight READ ledHeight WRITE setLedHeight NOTIFY ledHeightChanged)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(int bevelWidth READ bevelWidth WRITE setBevelWidth NOTIFY bevelWidthChanged)
    Q_PROPERTY(BevelType bevelType READ bevelType WRITE setBevelType NOTIFY bevelTypeChanged)
    Q_PROPERTY(ShapeType shape READ shape WRITE setShape NOTIFY shapeChanged)
    Q_PROPERTY(bool usePalette READ usePalette WRITE setUsePalette NOTIFY usePaletteChanged)
    Q_PROPERTY(bool showHighlight READ showHighlight WRITE setShowHighlight NOTIFY showHighlightChanged)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize NOTIFY autoSizeChanged)
    Q_PROPERTY(
        QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor NOTIFY outlineColorChanged)
    Q_PROPERTY(QColor disabledColor READ disabledColor WRITE setDisabledColor NOTIFY disabledColorChanged)
    Q_PROPERTY(LEDStyle ledStyle READ ledStyle WRITE setLedStyle NOTIFY ledStyleChanged)
    Q_PROPERTY(int brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)

  public:
    /// The bevel kinds, with the control's values. The fixed underlying type lets any int arrive
    /// through setProperty(), so an out-of-range value can be ignored like the control ignores it.
    enum BevelType : int { btLowered = ::btLowered, btNone = ::btNone, btRaised = ::btRaised };
    Q_ENUM(BevelType)
    /// The LED shapes, with the control's values.
    enum ShapeType : int {
        stEllipse = ::stEllipse,
        stRectangle = ::stRectangle,
        stRoundRect = ::stRoundRect
    };
    Q_ENUM(ShapeType)
    /// The LED looks, with the control's values.
    enum LEDStyle : int { lsClassic = ::lsClassic, lsLit = ::lsLit };
    Q_ENUM(LEDStyle)

    /// A widget with a default control (4 x 4 LEDs of 8 x 8).
    explicit QxLEDArrayWidget(QWidget* parent = nullptr);
    ~QxLEDArrayWidget() override;

    /// The control; owned by the widget and valid for the widget's lifetime.
    [[nodiscard]] TqxLEDArray* leds() const;

    /// The control's size in logical pixels (its natural size while autoSize is on).
    [[nodiscard]] QSize sizeHint() const override;
    /// The same as sizeHint() while autoSize is on; empty otherwise.
    [[nodiscard]] QSize minimumSizeHint() const override;

    /// Number of columns, >= 1 (default 4).
    [[nodiscard]] int numColumns() const;
    /// Number of rows, >= 1 (default 4).
    [[nodiscard]] int numRows() const;
    /// LED width in device pixels, any value (default 8).
    [[nodiscard]] int ledWidth() const;
    /// LED height in device pixels, any value (default 8).
    [[nodiscard]] int ledHeight() const;
    /// Gap between neighbouring LEDs, >= 0 (default 2).
    [[nodiscard]] int spacing() const;
    /// Gap between bevel and LEDs, any value (default 3).
    [[nodiscard]] int borderWidth() const;
    /// Bevel thickness, >= 1 (default 1).
    [[nodiscard]] int bevelWidth() const;
    /// Bevel kind (default btLowered).
    [[nodiscard]] BevelType bevelType() const;
    /// LED shape (default stRectangle).
    [[nodiscard]] ShapeType shape() const;
    /// States are palette indices (true) or RGB colours (false, default); a change zeroes all states.
    [[nodiscard]] bool usePalette() const;
    /// White highlight pixels on the LEDs (default true).
    [[nodiscard]] bool showHighlight() const;
    /// The control keeps its natural size (default true).
    [[nodiscard]] bool autoSize() const;
    /// Background fill when there is no background bitmap (default the button face colour).
    [[nodiscard]] QColor backgroundColor() const;
    /// Pen colour of the LED outlines (default black).
    [[nodiscard]] QColor outlineColor() const;
    /// Colour of LEDs whose palette index is out of range (default the button face colour).
    [[nodiscard]] QColor disabledColor() const;
    /// How the LEDs look: flat classic shapes (default) or lit lamps with a glow (the control's LEDStyle).
    [[nodiscard]] LEDStyle ledStyle() const;
    /// Dimmer for the whole array, 0 .. 255 (default 255); states keep their colours (the control's
    /// Brightness).
    [[nodiscard]] int brightness() const;

  public Q_SLOTS:
    void setNumColumns(int value);
    void setNumRows(int value);
    void setLedWidth(int value);
    void setLedHeight(int value);
    void setSpacing(int value);
    void setBorderWidth(int value);
    void setBevelWidth(int value);
    void setBevelType(BevelType value);
    void setShape(ShapeType value);
    void setUsePalette(bool value);
    void setShowHighlight(bool value);
    void setAutoSize(bool value);
    void setBackgroundColor(const QColor& value);
    void setOutlineColor(const QColor& value);
    void setDisabledColor(const QColor& value);
    void setLedStyle(LEDStyle value);
    void setBrightness(int value);

  Q_SIGNALS:
    /// A left-button release over the LED in \p column and \p row (the control's click rule).
    void ledClicked(int column, int row);
    void numColumnsChanged(int value);
    void numRowsChanged(int value);
    void ledWidthChanged(int value);
    void ledHeightChanged(int value);
    void spacingChanged(int value);
    void borderWidthChanged(int value);
    void bevelWidthChanged(int value);
    void bevelTypeChanged(QxLEDArrayWidget::BevelType value);
    void shapeChanged(QxLEDArrayWidget::ShapeType value);
    void usePaletteChanged(bool value);
    void showHighlightChanged(bool value);
    void autoSizeChanged(bool value);
    void backgroundColorChanged(const QColor& value);
    void outlineColorChanged(const QColor& value);
    void disabledColorChanged(const QColor& value);
    void ledStyleChanged(QxLEDArrayWidget::LEDStyle value);
    void brightnessChanged(int value);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    friend class QxLEDArrayWidgetHost;
    struct Private;
    std::unique_ptr<Private> d;
};
