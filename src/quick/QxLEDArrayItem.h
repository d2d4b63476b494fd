// SPDX-License-Identifier: MIT
/// \file QxLEDArrayItem.h
/// The LED array as a Qt Quick item: `import QxLEDArray` then `LEDArray { ... }`.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "qxLEDArrayControl.h"

/// A QQuickItem that shows one TqxLEDArray; in QML the element `LEDArray` of the module `QxLEDArray`
/// (version 1.3).
///
/// ```qml
/// import QtQuick
/// import QxLEDArray
///
/// LEDArray {
///     numColumns: 32; numRows: 8; ledWidth: 6; ledHeight: 6; shape: LEDArray.stEllipse
///     onLedClicked: (column, row) => setLed(column, row, "red")
/// }
/// ```
///
/// It has every property of QxLEDArrayWidget, with the same names, defaults, ranges and NOTIFY
/// signals (see there): a value out of range is ignored, an equal one changes nothing. Colours left
/// at their defaults follow the application's palette (background QPalette::Window, bevel Light and
/// Dark). previewPattern is kept for parity with the widget and shows nothing: only Qt Designer
/// forms show a preview.
///
/// **Drawing.** The item draws through the control's own paint cycle, in the GUI thread before the
/// scene graph synchronises (QQuickItem::updatePolish()), into the control's surface at device
/// pixels, and hands the surface to the scene graph as one texture, shown unscaled and unfiltered.
/// The texture is made again only when the surface changed since the last frame: a frame of changes
/// (one LED or all of them) costs one upload of the surface, and a frame without changes none. It
/// works with every scene graph backend (software, OpenGL and the other RHI ones).
///
/// **Sizes.** As in the widget: ledWidth, ledHeight, spacing, borderWidth and bevelWidth are logical
/// pixels, multiplied by the window's device pixel ratio and rounded once to whole device pixels
/// (the bevel stays at least one); so every LED has the same size and every edge lies on a device
/// pixel at any ratio. With sizeUnit DevicePixels they are device pixels. With autoSize on (the
/// default) the implicit size is the control's natural size divided by the ratio, rounded up; with it
/// off, the control takes the item's size (fitToSize: the LEDs follow it). A window of another ratio
/// rounds the sizes again.
///
/// **Input.** A left-button press and release over an LED emit ledPressed() and ledClicked() (the
/// control's click rule, and its OnClick). ledClicked comes from the event loop right after the
/// release has been delivered, so a handler may destroy the item, even with a plain C++ delete.
///
/// **Bad input.** Nothing throws into QML: a value the control refuses is ignored with a console
/// warning; setLeds() converts an image of any format and refuses a null one with a warning.
class QxLEDArrayItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(LEDArray)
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
    /// The enumerations of QxLEDArrayWidget, with the same names and values.
    enum BevelType : int { btLowered = qxled::btLowered, btNone = qxled::btNone, btRaised = qxled::btRaised };
    Q_ENUM(BevelType)
    enum ShapeType : int {
        stEllipse = qxled::stEllipse,
        stRectangle = qxled::stRectangle,
        stRoundRect = qxled::stRoundRect
    };
    Q_ENUM(ShapeType)
    enum SizeUnit : int { LogicalPixels, DevicePixels };
    Q_ENUM(SizeUnit)
    enum PreviewPattern : int { NoPreview, CheckerPreview, RainbowPreview, TextPreview };
    Q_ENUM(PreviewPattern)
    enum LEDStyle : int { lsClassic = qxled::lsClassic, lsLit = qxled::lsLit };
    Q_ENUM(LEDStyle)

    /// An item with a default control (4 x 4 LEDs of 8 x 8).
    explicit QxLEDArrayItem(QQuickItem* parent = nullptr);
    ~QxLEDArrayItem() override;

    /// The control; owned by the item and valid for its lifetime. Its sizes are device pixels.
    [[nodiscard]] TqxLEDArray* leds() const;

    [[nodiscard]] int numColumns() const;
    [[nodiscard]] int numRows() const;
    [[nodiscard]] int ledWidth() const;
    [[nodiscard]] int ledHeight() const;
    [[nodiscard]] int spacing() const;
    [[nodiscard]] int borderWidth() const;
    [[nodiscard]] int bevelWidth() const;
    [[nodiscard]] BevelType bevelType() const;
    [[nodiscard]] ShapeType shape() const;
    [[nodiscard]] bool usePalette() const;
    [[nodiscard]] bool showHighlight() const;
    [[nodiscard]] bool autoSize() const;
    [[nodiscard]] SizeUnit sizeUnit() const;
    [[nodiscard]] bool fitToSize() const;
    [[nodiscard]] PreviewPattern previewPattern() const;
    [[nodiscard]] QColor backgroundColor() const;
    [[nodiscard]] QColor outlineColor() const;
    [[nodiscard]] QColor disabledColor() const;
    [[nodiscard]] QList<QColor> ledPalette() const;
    [[nodiscard]] LEDStyle ledStyle() const;
    [[nodiscard]] int brightness() const;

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
    /// Replaces the LED palette; a list holding an invalid colour is ignored with a warning.
    void setLedPalette(const QList<QColor>& value);
    void setLedStyle(LEDStyle value);
    void setBrightness(int value);

    /// The colour the LED in \p column and \p row shows; an invalid colour outside the grid.
    Q_INVOKABLE QColor led(int column, int row) const;
    /// Sets that LED to \p color (the nearest palette entry with usePalette). Outside the grid, an
    /// invalid colour or an empty palette: ignored, false.
    Q_INVOKABLE bool setLed(int column, int row, const QColor& color);
    /// Sets the LEDs the image covers from its top-left block, one pixel an LED, with one repaint.
    /// \p image is a QImage (from C++, or an ItemGrabResult's image) or the URL or path of an image
    /// file. Any format is converted (as QxLEDArrayWidget::setLeds()); a null image, a file that
    /// cannot be read, or a colour image on an empty palette is refused with a warning: false.
    Q_INVOKABLE bool setLeds(const QVariant& image);
    /// The states as an image, one LED a pixel (as QxLEDArrayWidget::toImage()).
    Q_INVOKABLE QImage toImage() const;
    /// Text in the built-in 5 x 7 font, as QxLEDArrayWidget::drawText(); returns its width in columns.
    Q_INVOKABLE int drawText(int column, int row, const QString& text, const QColor& color);
    /// Rotates the LEDs by \p dx columns and \p dy rows with wrap-around (positive: left and up).
    Q_INVOKABLE void scroll(int dx, int dy);

  Q_SIGNALS:
    /// A left-button release over the LED in \p column and \p row (the control's click rule).
    void ledClicked(int column, int row);
    /// A left-button press over the LED in \p column and \p row.
    void ledPressed(int column, int row);
    void numColumnsChanged(int value);
    void numRowsChanged(int value);
    void ledWidthChanged(int value);
    void ledHeightChanged(int value);
    void spacingChanged(int value);
    void borderWidthChanged(int value);
    void bevelWidthChanged(int value);
    void bevelTypeChanged(QxLEDArrayItem::BevelType value);
    void shapeChanged(QxLEDArrayItem::ShapeType value);
    void usePaletteChanged(bool value);
    void showHighlightChanged(bool value);
    void autoSizeChanged(bool value);
    void sizeUnitChanged(QxLEDArrayItem::SizeUnit value);
    void fitToSizeChanged(bool value);
    void previewPatternChanged(QxLEDArrayItem::PreviewPattern value);
    void backgroundColorChanged(const QColor& value);
    void outlineColorChanged(const QColor& value);
    void disabledColorChanged(const QColor& value);
    void ledPaletteChanged(const QList<QColor>& value);
    void ledStyleChanged(QxLEDArrayItem::LEDStyle value);
    void brightnessChanged(int value);

  protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    friend class QxLEDArrayItemHost;
    friend class TItemLEDArray;
    struct Private;
    std::unique_ptr<Private> d;
};
