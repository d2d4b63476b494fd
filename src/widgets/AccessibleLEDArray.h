// SPDX-License-Identifier: MIT
// QxLEDArrayWidget to assistive technology: a table of NumRows x NumColumns cells, one per LED, each
// cell's value the name of the colour it shows ("Red", or "#1e90ff" for a colour without a name).
// Cells are made when asked for and kept until the grid changes or the widget goes, so a large array
// costs nothing until a screen reader walks it.
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QxLEDArrayWidget;

namespace qxledarray_widgets {

class TAccessibleLEDArray final : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit TAccessibleLEDArray(QxLEDArrayWidget* Widget);
    ~TAccessibleLEDArray() override;

    [[nodiscard]] void* interface_cast(QAccessible::InterfaceType Type) override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int Index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* Child) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int X, int Y) const override;

    // QAccessibleTableInterface: no caption, summary, headers or selection.
    [[nodiscard]] QAccessibleInterface* caption() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* summary() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* cellAt(int Row, int Column) const override;
    [[nodiscard]] int selectedCellCount() const override { return 0; }
    [[nodiscard]] QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    [[nodiscard]] QString columnDescription(int Column) const override;
    [[nodiscard]] QString rowDescription(int Row) const override;
    [[nodiscard]] int columnCount() const override;
    [[nodiscard]] int rowCount() const override;
    [[nodiscard]] int selectedColumnCount() const override { return 0; }
    [[nodiscard]] int selectedRowCount() const override { return 0; }
    [[nodiscard]] QList<int> selectedColumns() const override { return {}; }
    [[nodiscard]] QList<int> selectedRows() const override { return {}; }
    [[nodiscard]] bool isColumnSelected(int) const override { return false; }
    [[nodiscard]] bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* Event) override;

    [[nodiscard]] QxLEDArrayWidget* Widget() const;

  private:
    void ForgetCells() const;
    mutable QHash<qint64, QAccessible::Id> FCells; // row * columns + column -> registered cell
    mutable int FCellColumns = 0;                  // the column count the keys were made with
};

// The factory QAccessible::installFactory takes.
QAccessibleInterface* MakeAccessibleLEDArray(const QString& Key, QObject* Object);

// The name of a colour as a screen reader says it.
QString ColorName(const QColor& Color);

} // namespace qxledarray_widgets
