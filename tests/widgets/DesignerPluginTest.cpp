// SPDX-License-Identifier: MIT
// The Designer plugin as Designer and QUiLoader see it. This binary does not link the widget: every
// QxLEDArrayWidget here comes from the plugin, so it is read through Qt properties only.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPluginLoader>
#include <QUiLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>

// Loads the Designer plugin by file path and checks what Designer reads from it: name, group,
// include file, icon and the XML naming the class. It then makes widgets before and after
// initialize() to show the preview pattern appears only once initialized. The second test goes
// through QUiLoader instead, loading the form from a plugin folder and reading each property back
// through the Qt property system, since the widget's class is not linked here.
TEST(DesignerPlugin, OffersTheWidgetInItsGroupWithAnIcon) {
    QPluginLoader Loader(QStringLiteral(DESIGNER_PLUGIN_FILE));
    ASSERT_TRUE(Loader.load()) << Loader.errorString().toStdString();
    auto* Plugin = qobject_cast<QDesignerCustomWidgetInterface*>(Loader.instance());
    ASSERT_NE(Plugin, nullptr);
    EXPECT_EQ(Plugin->name(), QStringLiteral("QxLEDArrayWidget"));
    EXPECT_EQ(Plugin->group(), QStringLiteral("LED Displays"));
    EXPECT_EQ(Plugin->includeFile(), QStringLiteral("QxLEDArrayWidget.h"));
    EXPECT_FALSE(Plugin->icon().isNull());
    EXPECT_TRUE(Plugin->domXml().contains(QStringLiteral("class=\"QxLEDArrayWidget\"")));
    const std::unique_ptr<QWidget> Widget(Plugin->createWidget(nullptr));
    ASSERT_NE(Widget, nullptr);
    EXPECT_EQ(Widget->property("numColumns").toInt(), 4);

    // Made for Designer (which initialises its plugins, as QUiLoader does not), the widget shows
    // its preview pattern: lit LEDs.
    const auto HasRed = [](const QImage& Image) {
        // Looks for pure red qRgb(255, 0, 0) anywhere and stops at the first match; any other
        // shade of red does not count.
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X)
                if (Image.pixel(X, Y) == qRgb(255, 0, 0)) return true;
        return false;
    };
    // Must run before initialize(): that call changes what later createWidget calls produce, so
    // this is the only point where an uninitialized widget can be seen.
    EXPECT_FALSE(HasRed(Widget->grab().toImage()));
    Plugin->initialize(nullptr);
    const std::unique_ptr<QWidget> OnForm(Plugin->createWidget(nullptr));
    EXPECT_TRUE(HasRed(OnForm->grab().toImage()));
}

TEST(DesignerPlugin, QUiLoaderBuildsTheFormWithItsProperties) {
    QUiLoader Loader;
    Loader.addPluginPath(QStringLiteral(DESIGNER_PLUGIN_DIR));
    ASSERT_TRUE(Loader.availableWidgets().contains(QStringLiteral("QxLEDArrayWidget")));
    QFile File(QStringLiteral(DESIGNER_FORM));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const std::unique_ptr<QWidget> Form(Loader.load(&File));
    ASSERT_NE(Form, nullptr) << Loader.errorString().toStdString();
    // Searched as plain QWidget, because the class is not linked here. inherits() then checks the
    // class name through the meta-object the plugin supplies.
    auto* Leds = Form->findChild<QWidget*>(QStringLiteral("ledArray"));
    ASSERT_NE(Leds, nullptr);
    EXPECT_TRUE(Leds->inherits("QxLEDArrayWidget"));
    const std::pair<const char*, QVariant> Expected[] = {
        {"numColumns", 10},
        {"numRows", 2},
        {"ledWidth", 12},
        {"ledHeight", 12},
        {"spacing", 3},
        {"bevelType", 2 /* btRaised */},
        {"shape", 0 /* stEllipse */},
        {"showHighlight", false},
        {"outlineColor", QColor(0, 0, 128)},
    };
    for (const auto& [Name, Value] : Expected) {
        QVariant Read = Leds->property(Name);
        // Int expectations are compared after converting the read value to int, so an enum-typed
        // property such as bevelType compares as its number 2. Bool and QColor values compare as
        // read.
        if (Value.typeId() == QMetaType::Int) Read = Read.toInt();
        EXPECT_EQ(Read, Value) << Name;
    }
    // The accessible name follows the column and row counts the form set.
    EXPECT_EQ(Leds->accessibleName(), QStringLiteral("LED array, 10 columns x 2 rows"));
}
