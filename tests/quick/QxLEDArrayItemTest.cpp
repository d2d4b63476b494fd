// SPDX-License-Identifier: MIT
// QxLEDArrayItem, the LED array in Qt Quick: the QML module as a program imports it, the same pixels
// as the widget, crisp LEDs at any device pixel ratio (the Crisp suite also runs at scale factor 2,
// see QuickTests.cmake), one texture per changed frame, clicks, and bad input. Software scene graph
// on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "ImageCompare.h"
#include "QxLEDArrayItem.h"
#include "QxLEDArrayWidget.h"
#include "WarningLog.h"

using namespace vcl;

namespace {

// Before the application starts: the software scene graph, which the offscreen platform renders.
const bool SoftwareSceneGraph = (setenv("QT_QUICK_BACKEND", "software", 0), true);

// A window showing one item at its top-left corner, exposed and rendered.
struct Scene {
    QQuickWindow Window;
    QxLEDArrayItem* Item = new QxLEDArrayItem(Window.contentItem());

    void Show() {
        Window.resize(std::max(40, int(Item->width()) + 10), std::max(40, int(Item->height()) + 10));
        Window.setColor(Qt::magenta); // wherever the item draws nothing
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }
    // The item's pixels at device resolution, as the scene graph rendered them.
    QImage Grab() {
        const QImage Whole = Window.grabWindow();
        const qreal Ratio = Window.effectiveDevicePixelRatio();
        return Whole.copy(0, 0, int(std::ceil(Item->width() * Ratio - 1e-9)),
                          int(std::ceil(Item->height() * Ratio - 1e-9)));
    }
};

const TBitmap& Surface(const TqxLEDArray& Leds) { return Leds.WindowHandle()->Surface; }

// One look of the array, applied alike to the widget and to the item (same property names).
struct Look {
    const char* Name;
    QxLEDArrayWidget::ShapeType Shape;
    QxLEDArrayWidget::BevelType Bevel;
    QxLEDArrayWidget::LEDStyle Style;
    int LEDSize, Spacing;
};

template <typename Target> void Apply(Target& T, const Look& L) {
    T.setProperty("numColumns", 7);
    T.setProperty("numRows", 3);
    T.setProperty("ledWidth", L.LEDSize);
    T.setProperty("ledHeight", L.LEDSize);
    T.setProperty("spacing", L.Spacing);
    T.setProperty("bevelWidth", 2);
    T.setProperty("shape", int(L.Shape));
    T.setProperty("bevelType", int(L.Bevel));
    T.setProperty("ledStyle", int(L.Style));
    for (int J = 0; J < 3; ++J)
        for (int I = 0; I < 7; ++I) T.setLed(I, J, QColor::fromHsv(I * 50, 255, 100 + J * 70));
}

class ItemLooks : public testing::TestWithParam<Look> {};

} // namespace

// At ratio 1 the item shows exactly the widget's pixels: the same paint cycle, unscaled.
TEST_P(ItemLooks, SamePixelsAsTheWidget) {
    Scene S;
    if (S.Window.effectiveDevicePixelRatio() != 1) GTEST_SKIP() << "compared at device pixel ratio 1";
    QxLEDArrayWidget W;
    Apply(W, GetParam());
    Apply(*S.Item, GetParam());
    S.Show();
    W.resize(W.sizeHint());
    ASSERT_EQ(QSizeF(W.size()), S.Item->size());
    const auto Expected = imagetest::FromQImage(W.grab().toImage());
    const auto Actual = imagetest::FromQImage(S.Grab());
    EXPECT_TRUE(imagetest::ImagesEqual(*Expected, *Actual, std::string("item-vs-widget-") + GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(Quick, ItemLooks,
                         testing::Values(Look{"Ellipse", QxLEDArrayWidget::stEllipse,
                                              QxLEDArrayWidget::btLowered, QxLEDArrayWidget::lsClassic, 9, 2},
                                         Look{"RoundRectRaised", QxLEDArrayWidget::stRoundRect,
                                              QxLEDArrayWidget::btRaised, QxLEDArrayWidget::lsClassic, 12, 3},
                                         Look{"LitRectangles", QxLEDArrayWidget::stRectangle,
                                              QxLEDArrayWidget::btNone, QxLEDArrayWidget::lsLit, 10, 4}),
                         [](const testing::TestParamInfo<Look>& Info) {
                             return std::string(Info.param.Name);
                         });

// At any ratio: the scene shows the control's surface 1:1 on device pixels, and every LED has the
// logical size times the ratio, rounded once.
TEST(Crisp, EveryLEDTheSameSizeOnDevicePixels) {
    Scene S;
    S.Item->setNumColumns(9);
    S.Item->setNumRows(4);
    S.Item->setLedWidth(7);
    S.Item->setLedHeight(5);
    S.Item->setShowHighlight(false);
    for (int J = 0; J < 4; ++J)
        for (int I = 0; I < 9; ++I) S.Item->setLed(I, J, Qt::white);
    S.Show();
    const qreal Ratio = S.Window.effectiveDevicePixelRatio();
    SCOPED_TRACE(testing::Message() << "device pixel ratio " << Ratio);
    const TqxLEDArray& Leds = *S.Item->leds();
    EXPECT_EQ(Leds.LEDWidth(), int(std::round(7 * Ratio)));
    EXPECT_EQ(Leds.LEDHeight(), int(std::round(5 * Ratio)));
    EXPECT_EQ(S.Item->width(), std::ceil(Leds.Width() / Ratio - 1e-9));
    const QImage Shown = S.Grab().copy(0, 0, Leds.Width(), Leds.Height());
    EXPECT_TRUE(imagetest::ImagesEqual(Surface(Leds), *imagetest::FromQImage(Shown), "item-crisp"));
}

namespace {
// Records the texture of every frame the item hands to the scene graph.
class TextureWatch final : public QxLEDArrayItem {
  public:
    using QxLEDArrayItem::QxLEDArrayItem;
    std::vector<const QSGTexture*> Textures;

  protected:
    QSGNode* updatePaintNode(QSGNode* Old, UpdatePaintNodeData* Data) override {
        auto* Node = static_cast<QSGImageNode*>(QxLEDArrayItem::updatePaintNode(Old, Data));
        Textures.push_back(Node ? Node->texture() : nullptr);
        return Node;
    }
};
} // namespace

// A frame without changes uploads nothing; a frame with many changes uploads the surface once.
// (A new texture is made before the old one goes, so a new one never has the old one's address.)
TEST(Frames, ATextureOnlyWhenTheStatesChanged) {
    QQuickWindow Window;
    auto* Item = new TextureWatch(Window.contentItem());
    Window.resize(100, 100);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    const auto Frame = [&] {
        const size_t Before = Item->Textures.size();
        Item->update();
        return QTest::qWaitFor([&] { return Item->Textures.size() > Before; }) ? Item->Textures.back()
                                                                               : nullptr;
    };
    const QSGTexture* First = Frame();
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(Frame(), First); // nothing changed
    for (int I = 0; I < 4; ++I) Item->setLed(I, I, Qt::red);
    Item->scroll(1, 0);
    const size_t Before = Item->Textures.size();
    const QSGTexture* Changed = Frame();
    EXPECT_NE(Changed, First);
    EXPECT_EQ(Item->Textures.size(), Before + 1); // one frame, one texture for all five changes
    EXPECT_EQ(Frame(), Changed);
    Item->setNumColumns(6); // a repaint request: drawn in the polish, shown in the next frame
    const QSGTexture* Repainted = Frame();
    EXPECT_NE(Repainted, Changed);
    EXPECT_EQ(Repainted->textureSize().width(), Item->leds()->Width());
}

namespace {
// The module as a program imports it, from the build's QML folder.
struct QmlScene {
    QQmlEngine Engine;
    std::unique_ptr<QObject> Root;
    explicit QmlScene(const QByteArray& Body) {
        Engine.addImportPath(QStringLiteral(LEDARRAY_QML_DIR));
        QQmlComponent Component(&Engine);
        Component.setData("import QtQuick\nimport QxLEDArray 1.3\n" + Body, QUrl("file:///test.qml"));
        Root.reset(Component.create());
        if (!Root) ADD_FAILURE() << Component.errorString().toStdString();
    }
};
} // namespace

TEST(QmlModule, PropertiesEnumsInvokablesAndBadInput) {
    QmlScene Qml(R"(Item {
        property alias leds: leds
        function paint() {
            leds.setLed(1, 1, "lime");
            return leds.drawText(0, 1, "HI", "red");
        }
        LEDArray {
            id: leds
            numColumns: 32; numRows: 8; ledWidth: 6; ledHeight: 6; spacing: 1
            shape: LEDArray.stEllipse; bevelType: LEDArray.btRaised
            outlineColor: "navy"
        }
    })");
    ASSERT_TRUE(Qml.Root);
    auto* Item = qobject_cast<QxLEDArrayItem*>(Qml.Root->property("leds").value<QObject*>());
    ASSERT_NE(Item, nullptr);
    EXPECT_EQ(Item->numColumns(), 32);
    EXPECT_EQ(Item->leds()->LEDWidth(), int(std::round(6 * qApp->devicePixelRatio())));
    EXPECT_EQ(Item->shape(), QxLEDArrayItem::stEllipse);
    EXPECT_EQ(Item->bevelType(), QxLEDArrayItem::btRaised);
    EXPECT_EQ(Item->outlineColor(), QColor("navy"));
    EXPECT_GT(Item->implicitWidth(), 32 * 6);

    QVariant Width;
    ASSERT_TRUE(QMetaObject::invokeMethod(Qml.Root.get(), "paint", Q_RETURN_ARG(QVariant, Width)));
    EXPECT_EQ(Width.toInt(), TqxLEDArray::TextWidth("HI"));
    EXPECT_EQ(Item->led(0, 1), QColor(Qt::red));

    // Out of range: ignored as by the widget, no signal.
    QSignalSpy Columns(Item, &QxLEDArrayItem::numColumnsChanged);
    Item->setProperty("numColumns", 0);
    Item->setProperty("spacing", -1);
    Item->setProperty("bevelWidth", 0);
    Item->setProperty("bevelType", 7);
    Item->setProperty("shape", -1);
    EXPECT_EQ(Item->numColumns(), 32);
    EXPECT_EQ(Item->spacing(), 1);
    EXPECT_EQ(Item->bevelWidth(), 1);
    EXPECT_EQ(Item->bevelType(), QxLEDArrayItem::btRaised);
    EXPECT_EQ(Item->shape(), QxLEDArrayItem::stEllipse);
    EXPECT_EQ(Columns.count(), 0);
    Item->setProperty("numColumns", 20);
    ASSERT_EQ(Columns.count(), 1);
    EXPECT_EQ(Columns[0][0].toInt(), 20);
}

// setLeds converts any format; a null image (or nothing usable) is refused with a warning.
TEST(QmlModule, SetLedsConvertsAnyImageAndRefusesANullOne) {
    QxLEDArrayItem Item;
    Item.setNumColumns(3);
    Item.setNumRows(2);
    QImage Indexed(3, 2, QImage::Format_Indexed8);
    Indexed.setColorTable({qRgb(0, 0, 255), qRgb(255, 255, 0)});
    Indexed.fill(1);
    Indexed.setPixel(2, 1, 0);
    QImage Mono(3, 2, QImage::Format_Mono);
    Mono.fill(1);
    QImage Argb(3, 2, QImage::Format_ARGB32_Premultiplied);
    Argb.fill(QColor(10, 20, 30));
    for (const QImage& Image : {Indexed, Mono, Argb}) {
        SCOPED_TRACE(testing::Message() << "format " << Image.format());
        ASSERT_TRUE(Item.setLeds(QVariant(Image)));
        EXPECT_EQ(Item.led(2, 1), Image.pixelColor(2, 1).toRgb());
        EXPECT_EQ(Item.led(0, 0), Image.pixelColor(0, 0).toRgb());
    }
    const QColor Before = Item.led(0, 0);
    const WarningLog Counter;
    const int Counted = WarningLog::Counted;
    EXPECT_FALSE(Item.setLeds(QVariant(QImage())));
    EXPECT_FALSE(Item.setLeds(QVariant()));
    EXPECT_FALSE(Item.setLeds(QVariant(QStringLiteral("/nonexistent/picture.png"))));
    EXPECT_EQ(WarningLog::Counted - Counted, 3);
    EXPECT_EQ(Item.led(0, 0), Before);
}

// A click is the control's click: ledPressed and ledClicked name the LED under the pointer, and a
// handler may destroy the item, from C++ at once or from QML with destroy().
TEST(Clicks, SignalsNameTheLEDAndTheItemMayBeDestroyed) {
    Scene S;
    S.Item->setNumColumns(5);
    S.Item->setNumRows(3);
    S.Show();
    const TqxLEDArray& Leds = *S.Item->leds();
    const qreal Ratio = S.Window.effectiveDevicePixelRatio();
    const auto Centre = [&](int Column, int Row) {
        const int X = Leds.Margin() + Column * (Leds.LEDWidth() + Leds.Spacing()) + Leds.LEDWidth() / 2;
        const int Y = Leds.Margin() + Row * (Leds.LEDHeight() + Leds.Spacing()) + Leds.LEDHeight() / 2;
        return QPoint(int(X / Ratio), int(Y / Ratio));
    };
    QSignalSpy Pressed(S.Item, &QxLEDArrayItem::ledPressed);
    QSignalSpy Clicked(S.Item, &QxLEDArrayItem::ledClicked);
    QTest::mouseClick(&S.Window, Qt::LeftButton, {}, Centre(3, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Clicked.count() > 0; }));
    ASSERT_EQ(Clicked.count(), 1);
    EXPECT_EQ(Clicked[0][0].toInt(), 3);
    EXPECT_EQ(Clicked[0][1].toInt(), 2);
    EXPECT_EQ(Pressed.count(), 1);

    QPointer<QxLEDArrayItem> Item(S.Item);
    QObject::connect(S.Item, &QxLEDArrayItem::ledClicked, S.Item, [&] { delete Item.data(); });
    const QPoint Target = Centre(1, 1); // worked out while the item (and its geometry) still exists
    QTest::mouseClick(&S.Window, Qt::LeftButton, {}, Target);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Item.isNull(); }));
    QTest::mouseClick(&S.Window, Qt::LeftButton, {}, Target); // nothing there any more
}

TEST(Clicks, QmlHandlerDestroysTheItem) {
    QmlScene Qml(R"(Window {
        width: 100; height: 60; visible: true
        property var leds: null
        Component {
            id: maker
            LEDArray { onLedClicked: (column, row) => destroy() }
        }
        Component.onCompleted: leds = maker.createObject(contentItem)
    })");
    auto* Window = qobject_cast<QQuickWindow*>(Qml.Root.get());
    ASSERT_NE(Window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    QPointer<QObject> Item(Qml.Root->property("leds").value<QObject*>());
    ASSERT_TRUE(Item);
    QTest::mouseClick(Window, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Item.isNull(); }));
}
