// SPDX-License-Identifier: MIT
/// \file QxLEDArrayWidget.h
/// The LED array as an ordinary Qt widget, for any Qt 6 Widgets program.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

#include "qxLEDArrayControl.h"

namespace qxledarray_widgets {
class QxLEDArrayWidgetHost;
}

/// A QWidget that shows one TqxLEDArray.
///
/// The widget owns the control, reachable through leds(): states, update brackets, Scroll, the
/// palette, bitmap exchange and OnClick are used exactly as on the control. The widget needs only a
/// QApplication (no form). It paints through the control's own paint cycle and forwards mouse input
/// to it; a left-button release over an LED emits ledClicked() besides the control's OnClick.
///
/// **A display widget.** The focus policy is Qt::NoFocus: Tab passes the array by. A program that wants
/// keyboard use sets another policy with setFocusPolicy(); then the arrow keys, Home and End move a
/// current LED (framed while the widget has the focus) and Space or Enter clicks it (OnClick and
/// ledClicked). Colours left at the control's defaults follow the widget's palette: the background is
/// QPalette::Window, the bevel's light and dark sides QPalette::Light and QPalette::Dark, so a dark
/// theme or a palette set on a parent reaches the array. A disabled widget draws the array faded into
/// the window colour. A style sheet's background and border are drawn around the array, and the
/// widget's contents margins keep the array inside. A Qt-typed call the control refuses (a grid
/// beyond MaxLEDCount, say) is ignored with a qWarning(); no exception escapes into Qt code.
///
/// **Keyboard, hints, context menus.** With a focus policy set, these work as in the platform's own
/// windows: focus changes fire OnEnter and OnExit, keys reach OnKeyDown, OnKeyPress and OnKeyUp with
/// the classic key codes and shift state (a key OnKeyDown swallows does not move the current LED), a
/// context-menu request fires OnContextPopup at the device pixel under the pointer, and the short part
/// of the control's Hint is the tooltip when ShowHint says so (a tooltip set on the widget with
/// setToolTip() takes precedence).
///
/// **Sizes.** With autoSize on (the default) sizeHint() and minimumSizeHint() are the control's
/// natural size (plus contents margins and a style sheet's border; at most the platform's surface
/// limit of MaxWindowSurfaceDimension device pixels a side, beyond which the control is drawn
/// clipped) and the size policy is fixed; a property change that changes the natural size
/// updates the layout at once. With autoSize off the size policy is preferred, sizeHint() is still
/// the natural size, minimumSizeHint() is empty, and the control takes whatever size the layout
/// gives the widget.
///
/// **Logical and device pixels.** The sizes (ledWidth, ledHeight, spacing, borderWidth, bevelWidth)
/// are Qt's logical pixels, like every other widget's: on a screen with a device pixel ratio r each
/// is multiplied by r and rounded once to whole device pixels (the bevel stays at least one), and the
/// control draws with those at full device resolution, unscaled and unsmoothed. So every LED of the
/// array has the same size, every edge lies on a device pixel, and the array has about the physical
/// size of the widgets around it at any ratio. Moved to a screen of another ratio, the sizes are
/// rounded again for it. With sizeUnit DevicePixels the sizes are device pixels as the control
/// counts them (the array then looks smaller on a denser screen). The widget's logical size is the
/// control's size divided by r, rounded up. A click at logical point p reaches the control at device
/// pixel floor(p * r), the LED under the pointer. The control's own sizes (leds()->LEDWidth(), ...)
/// are always device pixels; one set there is taken over by the property, divided by r.
///
/// ## Properties
///
/// | Property | Type | Default | Notes |
/// |---|---|---|---|
/// | numColumns, numRows | int | 4, 4 | >= 1 |
/// | ledWidth, ledHeight | int | 8, 8 | in sizeUnit; any value |
/// | spacing | int | 2 | in sizeUnit; >= 0 |
/// | borderWidth | int | 3 | in sizeUnit; any value |
/// | bevelWidth | int | 1 | in sizeUnit; >= 1 |
/// | bevelType | BevelType | btLowered | |
/// | shape | ShapeType | stRectangle | |
/// | usePalette | bool | false | states are palette indices; a change zeroes every state |
/// | showHighlight | bool | true | |
/// | autoSize | bool | true | the natural size, fixed size policy |
/// | sizeUnit | SizeUnit | LogicalPixels | |
/// | fitToSize | bool | false | LEDs follow the widget's size (autoSize off) |
/// | previewPattern | PreviewPattern | CheckerPreview | shown in Qt Designer only |
/// | backgroundColor | QColor | QPalette::Window | default follows the palette |
/// | outlineColor | QColor | black | |
/// | disabledColor | QColor | QPalette::Window | states outside the palette |
/// | ledPalette | QList<QColor> | empty | the colours of states 0, 1, ... |
///
/// Each has a NOTIFY signal named after it (numColumnsChanged, ...).
///
/// **Properties and the control.** Each published property of the control is a Qt property of the
/// lower camel case name. Writing one through its setter or QObject::setProperty() follows the control's
/// setter: an equal value changes nothing, a value out of range is ignored, anything else is stored. Colours
/// are read as the RGB they show (system colours resolved through the palette); writing the colour a property
/// already shows changes nothing, so a system colour stays one. Every property has a NOTIFY signal, emitted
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
    Q_PROPERTY(SizeUnit sizeUnit READ sizeUnit WRITE setSizeUnit NOTIFY sizeUnitChanged)
    Q_PROPERTY(bool fitToSize READ fitToSize WRITE setFitToSize NOTIFY fitToSizeChanged)
    Q_PROPERTY(PreviewPattern previewPattern READ previewPattern WRITE setPreviewPattern NOTIFY
                   previewPatternChanged)
    Q_PROPERTY(QList<QColor> ledPalette READ ledPalette WRITE setLedPalette NOTIFY ledPaletteChanged)
    Q_PROPERTY(LEDStyle ledStyle READ ledStyle WRITE setLedStyle NOTIFY ledStyleChanged)
    Q_PROPERTY(int brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)

  public:
    /// The bevel kinds, with the control's values. The fixed underlying type lets any int arrive
    /// through setProperty(), so an out-of-range value can be ignored like the control ignores it.
    enum BevelType : int { btLowered = qxled::btLowered, btNone = qxled::btNone, btRaised = qxled::btRaised };
    Q_ENUM(BevelType)
    /// The LED shapes, with the control's values.
    enum ShapeType : int {
        stEllipse = qxled::stEllipse,
        stRectangle = qxled::stRectangle,
        stRoundRect = qxled::stRoundRect
    };
    Q_ENUM(ShapeType)
    /// What the size properties (ledWidth, ledHeight, spacing, borderWidth, bevelWidth) count.
    enum SizeUnit : int {
        LogicalPixels, ///< Qt's logical pixels, rounded once to whole device pixels (the default)
        DevicePixels   ///< device pixels, as the control counts them
    };
    Q_ENUM(SizeUnit)
    /// What a widget on a form in Qt Designer shows in place of its states, which only a program sets.
    enum PreviewPattern : int { NoPreview, CheckerPreview, RainbowPreview, TextPreview };
    Q_ENUM(PreviewPattern)
    /// The LED looks, with the control's values.
    enum LEDStyle : int { lsClassic = qxled::lsClassic, lsLit = qxled::lsLit };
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
    /// In fit mode: true, and heightForWidth() is the height at which the fitted LEDs keep the aspect
    /// of ledWidth x ledHeight.
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

    /// Number of columns, >= 1 (default 4).
    [[nodiscard]] int numColumns() const;
    /// Number of rows, >= 1 (default 4).
    [[nodiscard]] int numRows() const;
    /// LED width in sizeUnit, any value (default 8).
    [[nodiscard]] int ledWidth() const;
    /// LED height in sizeUnit, any value (default 8).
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
    /// What the size properties count (default LogicalPixels).
    [[nodiscard]] SizeUnit sizeUnit() const;
    /// The design-time preview (default CheckerPreview): lit LEDs on a form in Qt Designer, so the
    /// shape, colours and sizes can be judged there. It changes the states only of a widget that the
    /// Designer plugin made for Designer itself (setDesignPreview()); a program's widgets, also those
    /// QUiLoader makes through the plugin, never show it.
    [[nodiscard]] PreviewPattern previewPattern() const;
    /// Marks the widget as one on a Designer form (the plugin does this): the preview is shown.
    void setDesignPreview(bool on);
    /// With autoSize off, the LEDs' width and height follow the size the layout gives, in whole
    /// device pixels, spacing, border and bevel kept, the array centred in what is left over; ledWidth
    /// and ledHeight keep their values for when it is switched off (default false).
    [[nodiscard]] bool fitToSize() const;
    /// Background fill when there is no background bitmap (default the button face colour).
    [[nodiscard]] QColor backgroundColor() const;
    /// Pen colour of the LED outlines (default black).
    [[nodiscard]] QColor outlineColor() const;
    /// Colour of LEDs whose palette index is out of range (default the button face colour).
    [[nodiscard]] QColor disabledColor() const;
    /// The LED palette (the control's Palette): entry k is the colour of state k with usePalette on.
    /// Empty by default. Not QWidget::palette(), the widget's Qt palette.
    [[nodiscard]] QList<QColor> ledPalette() const;

    /// The colour the LED in \p column and \p row shows; an invalid QColor outside the grid.
    [[nodiscard]] QColor led(int column, int row) const;
    /// Sets that LED to \p color: the colour itself without palette, the nearest palette entry with
    /// it. Outside the grid, an invalid colour or an empty palette: ignored, false.
    bool setLed(int column, int row, const QColor& color);
    /// The states as an image, one LED a pixel, row 0 on top. Without palette Format_RGBX8888; with
    /// it Format_Indexed8 holding the states, its colour table the LED palette followed by the
    /// disabled colour (for every state outside the palette; a palette of more than 255 entries gives
    /// the colours in Format_RGBX8888 instead). A null image when Qt cannot allocate it.
    [[nodiscard]] QImage toImage() const;
    /// Sets the LEDs the image covers from its top-left block, one pixel an LED, with one repaint.
    /// Any format is converted: without palette to RGB; with it an indexed image's indices are the
    /// states and any other image takes the nearest palette colours. A null image, or a colour image
    /// on an empty palette, is refused with a qWarning() and changes nothing: false.
    bool setLeds(const QImage& image);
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
    void setSizeUnit(SizeUnit value);
    void setFitToSize(bool value);
    void setPreviewPattern(PreviewPattern value);
    void setBackgroundColor(const QColor& value);
    void setOutlineColor(const QColor& value);
    void setDisabledColor(const QColor& value);
    /// Replaces the LED palette; a list holding an invalid colour is ignored.
    void setLedPalette(const QList<QColor>& value);
    /// Sets the LEDs under the lit pixels of \p text in the built-in 5 x 7 font to \p color (as
    /// setLed() does), the first glyph's top-left at \p column, \p row; clipped at the edges. Returns
    /// the text's width in columns (0 when ignored: an invalid colour or an empty palette).
    int drawText(int column, int row, const QString& text, const QColor& color);
    /// Rotates the LEDs by \p dx columns and \p dy rows with wrap-around (positive: left and up).
    void scroll(int dx, int dy);
    void setLedStyle(LEDStyle value);
    void setBrightness(int value);

  Q_SIGNALS:
    /// A left-button release over the LED in \p column and \p row (the control's click rule).
    void ledClicked(int column, int row);
    /// A left-button press over the LED in \p column and \p row.
    void ledPressed(int column, int row);
    /// The pointer moved onto the LED in \p column and \p row (once per LED it enters).
    void ledHovered(int column, int row);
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
    void sizeUnitChanged(QxLEDArrayWidget::SizeUnit value);
    void fitToSizeChanged(bool value);
    void previewPatternChanged(QxLEDArrayWidget::PreviewPattern value);
    void backgroundColorChanged(const QColor& value);
    void outlineColorChanged(const QColor& value);
    void disabledColorChanged(const QColor& value);
    void ledPaletteChanged(const QList<QColor>& value);
    void ledStyleChanged(QxLEDArrayWidget::LEDStyle value);
    void brightnessChanged(int value);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    friend class qxledarray_widgets::QxLEDArrayWidgetHost;
    struct Private;
    std::unique_ptr<Private> d;
};
