// SPDX-License-Identifier: MIT
// Qt Designer's entry for QxLEDArrayWidget: the group "LED Displays" of the widget box.
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// Designer finds this plugin through the interface ID in Q_PLUGIN_METADATA; Q_INTERFACES lets
// qobject_cast reach the Designer interface.
class QxLEDArrayWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

  public:
    explicit QxLEDArrayWidgetPlugin(QObject* parent = nullptr);

    [[nodiscard]] QString name() const override;
    [[nodiscard]] QString group() const override;
    [[nodiscard]] QString toolTip() const override;
    [[nodiscard]] QString whatsThis() const override;
    [[nodiscard]] QString includeFile() const override;
    [[nodiscard]] QIcon icon() const override;
    [[nodiscard]] bool isContainer() const override;
    [[nodiscard]] QString domXml() const override;
    QWidget* createWidget(QWidget* parent) override;
    [[nodiscard]] bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;

  private:
    // Set only by initialize(), which Designer calls and QUiLoader does not. createWidget passes
    // it on as the design-preview switch.
    bool FInitialized = false;
};
