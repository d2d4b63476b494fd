// SPDX-License-Identifier: MIT
#include "AccessibleLEDArray.h"

#include <QPointer>

#include "QxLEDArrayWidget.h"
#include "vcl/Color.h"

namespace qxledarray_widgets {

namespace {

// One LED as a table cell; it asks the widget for everything, so it never shows a stale value.
class TAccessibleLED final : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    // The cell keeps only the widget, through a QPointer that reads null once the widget is
    // destroyed, and its own row and column. Every answer is worked out from the widget at the
    // moment of the call.
    TAccessibleLED(TAccessibleLEDArray* Table, int Row, int Column)
        : FWidget(Table->Widget()), FRow(Row), FColumn(Column) {}

    [[nodiscard]] bool isValid() const override {
        // A cell becomes invalid when its widget is gone or the grid shrinks past it. For example,
        // a cell in row 4 is invalid once NumRows drops to 4.
        return FWidget && FRow < FWidget->numRows() && FColumn < FWidget->numColumns();
    }
    // The cell has no QObject of its own, so QAccessible can reach it only through the table's
    // registered Id.
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override { return FWidget ? FWidget->windowHandle() : nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        // The parent is the widget's own accessible interface, which table() also returns, so a
        // cell and its table always agree.
        return FWidget ? QAccessible::queryAccessibleInterface(FWidget.data()) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Cell; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State State;
        State.invisible = !FWidget || !FWidget->isVisible();
        return State;
    }
    [[nodiscard]] QRect rect() const override { return {}; } // the widget's geometry is the table's
    [[nodiscard]] QString text(QAccessible::Text Kind) const override {
        if (!isValid()) return {};
        switch (Kind) {
        case QAccessible::Name:
            // Numbers are one-based for the listener. The cell at column index 0 and row index 2
            // reads "Column 1, row 3".
            return QStringLiteral("Column %1, row %2").arg(FColumn + 1).arg(FRow + 1);
        case QAccessible::Value:
            // The widget takes column first, then row: the reverse of the cell's constructor.
            return ColorName(FWidget->led(FColumn, FRow));
        default:
            return {};
        }
    }
    [[nodiscard]] void* interface_cast(QAccessible::InterfaceType Type) override {
        // Only the cell interface is answered. Every other interface type gets nullptr.
        return Type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    // QAccessibleTableCellInterface
    [[nodiscard]] bool isSelected() const override { return false; }
    [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    [[nodiscard]] int columnIndex() const override { return FColumn; }
    [[nodiscard]] int rowIndex() const override { return FRow; }
    [[nodiscard]] int columnExtent() const override { return 1; }
    [[nodiscard]] int rowExtent() const override { return 1; }
    [[nodiscard]] QAccessibleInterface* table() const override { return parent(); }

  private:
    QPointer<QxLEDArrayWidget> FWidget;
    int FRow, FColumn;
};

} // namespace

// An invalid colour has no name and yields an empty string.
QString ColorName(const QColor& Color) {
    if (!Color.isValid()) return {};
    // Only red, green and blue are used, so alpha never changes the name. An identifier is used
    // only when it starts with "cl", and those two letters are dropped.
    const vcl::TColor Value = vcl::RGB(Color.red(), Color.green(), Color.blue());
    // The platform's named colours ("clRed" -> "Red"); system colours are not colours of their own.
    if (const auto Ident = vcl::ColorToIdent(Value); Ident && Value >= 0 && Ident->rfind("cl", 0) == 0)
        return QString::fromStdString(Ident->substr(2));
    // Any other colour is said in Qt's "#rrggbb" form.
    return Color.name();
}

TAccessibleLEDArray::TAccessibleLEDArray(QxLEDArrayWidget* Widget)
    : QAccessibleWidget(Widget, QAccessible::Table) {}

// Deleting the registered cells here keeps no cell interface registered after its table.
TAccessibleLEDArray::~TAccessibleLEDArray() { ForgetCells(); }

// widget() is the widget given to the constructor, and the factory admits only QxLEDArrayWidget,
// so the cast holds.
QxLEDArrayWidget* TAccessibleLEDArray::Widget() const { return static_cast<QxLEDArrayWidget*>(widget()); }

void* TAccessibleLEDArray::interface_cast(QAccessible::InterfaceType Type) {
    // The table interface is this object itself. Everything else is answered by QAccessibleWidget.
    if (Type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
}

int TAccessibleLEDArray::rowCount() const { return Widget()->numRows(); }
int TAccessibleLEDArray::columnCount() const { return Widget()->numColumns(); }

int TAccessibleLEDArray::childCount() const {
    // The product is computed in 64 bits and capped. A 50000 x 50000 grid reports 2147483647
    // rather than an overflowed int.
    return int(std::min<qint64>(qint64(rowCount()) * columnCount(), INT_MAX));
}

QAccessibleInterface* TAccessibleLEDArray::child(int Index) const {
    if (Index < 0 || Index >= childCount()) return nullptr;
    // Children are numbered row by row. With 8 columns, index 19 is row 2, column 3. With no
    // columns, childCount() is 0 and the range check returns before dividing.
    return cellAt(Index / columnCount(), Index % columnCount());
}

int TAccessibleLEDArray::indexOfChild(const QAccessibleInterface* Child) const {
    const auto* Cell =
        Child ? static_cast<QAccessibleTableCellInterface*>(
                    const_cast<QAccessibleInterface*>(Child)->interface_cast(QAccessible::TableCellInterface))
              : nullptr;
    // Only cells whose parent is this very table are counted. A cell of another table, or any
    // other interface, gets -1.
    if (!Cell || Child->parent() != this) return -1;
    // This is the inverse of child(). Row 2, column 3 with 8 columns gives 2 * 8 + 3 = 19. Results
    // past childCount() give -1.
    const qint64 Index = qint64(Cell->rowIndex()) * columnCount() + Cell->columnIndex();
    return Index < childCount() ? int(Index) : -1;
}

// There is no hit testing. Cells report an empty rect, so no position can name one.
QAccessibleInterface* TAccessibleLEDArray::childAt(int, int) const { return nullptr; }

QAccessibleInterface* TAccessibleLEDArray::cellAt(int Row, int Column) const {
    // Out-of-range coordinates return nullptr without registering anything.
    if (Row < 0 || Row >= rowCount() || Column < 0 || Column >= columnCount()) return nullptr;
    // A key depends on the column count. If 8 columns became 10, key 19 would name row 1, column
    // 9, so all cached cells are deleted first.
    if (FCellColumns != columnCount()) ForgetCells(); // the keys are made with the column count
    FCellColumns = columnCount();
    const qint64 Key = qint64(Row) * FCellColumns + Column;
    // A cached cell is looked up by its registered Id rather than by pointer.
    if (const auto It = FCells.constFind(Key); It != FCells.constEnd())
        return QAccessible::accessibleInterface(*It);
    // cellAt is const, while the cell's constructor takes a non-const table, used only to read
    // Widget().
    auto* Cell = new TAccessibleLED(const_cast<TAccessibleLEDArray*>(this), Row, Column);
    // QAccessible owns the registered cell. Its Id is kept so that ForgetCells can delete it
    // later.
    FCells.insert(Key, QAccessible::registerAccessibleInterface(Cell));
    return Cell;
}

QString TAccessibleLEDArray::columnDescription(int Column) const {
    return QStringLiteral("Column %1").arg(Column + 1);
}
QString TAccessibleLEDArray::rowDescription(int Row) const { return QStringLiteral("Row %1").arg(Row + 1); }

// Any change of the grid drops every cell. They are made again on the next request.
void TAccessibleLEDArray::modelChange(QAccessibleTableModelChangeEvent*) { ForgetCells(); }

void TAccessibleLEDArray::ForgetCells() const {
    // Each registered cell is deleted before the hash is cleared, so no Id outlives its interface.
    for (const QAccessible::Id Id : std::as_const(FCells)) QAccessible::deleteAccessibleInterface(Id);
    FCells.clear();
}

QAccessibleInterface* MakeAccessibleLEDArray(const QString& Key, QObject* Object) {
    auto* Widget = qobject_cast<QxLEDArrayWidget*>(Object);
    // The factory answers only for the widget's class key and an object that really is a
    // QxLEDArrayWidget. Otherwise it returns nullptr.
    if (Key != QLatin1String("QxLEDArrayWidget") || !Widget) return nullptr;
    return new TAccessibleLEDArray(Widget);
}

} // namespace qxledarray_widgets
