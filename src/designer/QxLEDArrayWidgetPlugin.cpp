// SPDX-License-Identifier: MIT
#include "QxLEDArrayWidgetPlugin.h"

#include <QIcon>
#include <QPixmap>

#include "QxLEDArrayWidget.h"

QxLEDArrayWidgetPlugin::QxLEDArrayWidgetPlugin(QObject* parent) : QObject(parent) {}

QString QxLEDArrayWidgetPlugin::name() const { return QStringLiteral("QxLEDArrayWidget"); }
QString QxLEDArrayWidgetPlugin::group() const { return QStringLiteral("LED Displays"); }
QString QxLEDArrayWidgetPlugin::toolTip() const { return QStringLiteral("LED array"); }
QString QxLEDArrayWidgetPlugin::whatsThis() const {
    return QStringLiteral("A grid of simulated LEDs whose states are set from code.");
}
QString QxLEDArrayWidgetPlugin::includeFile() const { return QStringLiteral("QxLEDArrayWidget.h"); }
bool QxLEDArrayWidgetPlugin::isContainer() const { return false; }
bool QxLEDArrayWidgetPlugin::isInitialized() const { return FInitialized; }
void QxLEDArrayWidgetPlugin::initialize(QDesignerFormEditorInterface*) { FInitialized = true; }

// The icon is the control itself: three by three round LEDs in red, yellow and green.
QIcon QxLEDArrayWidgetPlugin::icon() const {
    QxLEDArrayWidget Sample;
    Sample.setNumColumns(3);
    Sample.setNumRows(3);
    Sample.setLedWidth(6);
    Sample.setLedHeight(6);
    Sample.setSpacing(1);
    Sample.setBorderWidth(1);
    Sample.setShape(QxLEDArrayWidget::stEllipse);
    Sample.setShowHighlight(false);
    const vcl::TColor Colors[] = {vcl::clRed, vcl::clYellow, vcl::clLime};
    for (int J = 0; J < 3; ++J)
        for (int I = 0; I < 3; ++I) Sample.leds()->SetState(I, J, Colors[(I + J) % 3]);
    Sample.resize(Sample.sizeHint());
    return QIcon(Sample.grab());
}

// The form snippet Designer drops: the widget with its natural size (auto-size is on).
QString QxLEDArrayWidgetPlugin::domXml() const {
    return QStringLiteral(R"(<ui language="c++">
 <widget class="QxLEDArrayWidget" name="ledArray"/>
</ui>
)");
}

// Designer initialises its plugins; QUiLoader, which also creates widgets through this plugin for a
// program, does not: only Designer's widgets show the preview pattern.
QWidget* QxLEDArrayWidgetPlugin::createWidget(QWidget* parent) {
    auto* Widget = new QxLEDArrayWidget(parent);
    Widget->setDesignPreview(FInitialized);
    return Widget;
}
