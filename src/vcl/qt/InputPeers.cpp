// SPDX-License-Identifier: MIT
// Edits, check boxes, radio buttons and lists as Qt's own widgets. Values set from our side are
// applied with the widget's signals blocked, so only the user's changes come back.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <vector>

#include "vcl/native/NativeInputCtrls.h"
#include "vcl/qt/GuiRunning.h"
#include "vcl/qt/WindowPeer.h"

namespace vcl::native {

namespace {

// Yields null when the peer's widget is not a W, and each Apply function then does nothing. The
// static_cast requires Peer to be a TQtWindowPeer.
template <class W> W* WidgetOf(TWindowPeer& Peer) {
    return qobject_cast<W*>(static_cast<qt::TQtWindowPeer&>(Peer).Widget());
}

QString ToQ(const std::string& Text) { return QString::fromStdString(Text); }

// Keeps the order of the lines and converts each one from UTF-8.
QStringList ToQ(const TStringList& Lines) {
    QStringList List;
    List.reserve(Lines.Count());
    for (const std::string& S : Lines.Lines()) List.push_back(ToQ(S));
    return List;
}

} // namespace

// Returns null without a QApplication, so the control gets no widget. textEdited fires only for
// the user's typing, not for setText, so text set by ApplyEdit never comes back.
std::unique_ptr<TWindowPeer> CreateEditPeer(TEdit& Edit) {
    if (!GuiRunning()) return nullptr;
    auto* Widget = new QLineEdit(qt::ParentContainer(Edit));
    QObject::connect(Widget, &QLineEdit::textEdited, Widget, [&Edit](const QString& Text) {
        GuardedCall([&] { Edit.TextChangedByUser(Text.toStdString()); });
    });
    return std::make_unique<qt::TQtWindowPeer>(Widget);
}

void ApplyEdit(TWindowPeer& Peer, const TEdit& Edit) {
    auto* Widget = WidgetOf<QLineEdit>(Peer);
    if (!Widget) return;
    const QSignalBlocker Block(Widget);
    // A MaxLength of zero or less means no limit and maps to 32767, QLineEdit's default maximum.
    Widget->setMaxLength(Edit.MaxLength() > 0 ? Edit.MaxLength() : 32767);
    // Setting the text only when it differs keeps the cursor position and selection when nothing
    // changed.
    if (Widget->text() != ToQ(Edit.Text())) Widget->setText(ToQ(Edit.Text()));
    Widget->setReadOnly(Edit.ReadOnly());
    // Any non-empty PasswordChar gives Qt's password echo; the character itself is not used.
    Widget->setEchoMode(Edit.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
}

std::unique_ptr<TWindowPeer> CreateMemoPeer(TMemo& Memo) {
    if (!GuiRunning()) return nullptr;
    auto* Widget = new QPlainTextEdit(qt::ParentContainer(Memo));
    // textChanged also fires for setPlainText, so only the signal blocker in ApplyMemo keeps our
    // own text from coming back as the user's.
    QObject::connect(Widget, &QPlainTextEdit::textChanged, Widget, [&Memo, Widget] {
        GuardedCall([&] { Memo.TextChangedByUser(Widget->toPlainText().toStdString()); });
    });
    return std::make_unique<qt::TQtWindowPeer>(Widget);
}

void ApplyMemo(TWindowPeer& Peer, TMemo& Memo) {
    auto* Widget = WidgetOf<QPlainTextEdit>(Peer);
    if (!Widget) return;
    const QSignalBlocker Block(Widget);
    // The lines are joined with '\n' and no trailing newline, then compared, so unchanged text
    // does not reset the cursor.
    const QString Text = ToQ(Memo.Lines()).join(QLatin1Char('\n'));
    if (Widget->toPlainText() != Text) Widget->setPlainText(Text);
    Widget->setReadOnly(Memo.ReadOnly());
    Widget->setLineWrapMode(Memo.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    const TScrollStyle Bars = Memo.ScrollBars();
    // Each scroll bar is either always shown or always hidden; Qt's as-needed policy is never
    // used.
    Widget->setHorizontalScrollBarPolicy(Bars == ssHorizontal || Bars == ssBoth ? Qt::ScrollBarAlwaysOn
                                                                                : Qt::ScrollBarAlwaysOff);
    Widget->setVerticalScrollBarPolicy(Bars == ssVertical || Bars == ssBoth ? Qt::ScrollBarAlwaysOn
                                                                            : Qt::ScrollBarAlwaysOff);
}

std::unique_ptr<TWindowPeer> CreateCheckBoxPeer(TCheckBox& Box) {
    if (!GuiRunning()) return nullptr;
    auto* Widget = new QCheckBox(qt::ParentContainer(Box));
    // The state follows the control: a click asks it for the next one.
    QObject::connect(Widget, &QCheckBox::clicked, Widget, [&Box] { GuardedCall([&] { Box.Toggle(); }); });
    return std::make_unique<qt::TQtWindowPeer>(Widget);
}

void ApplyCheckBox(TWindowPeer& Peer, const TCheckBox& Box) {
    auto* Widget = WidgetOf<QCheckBox>(Peer);
    if (!Widget) return;
    const QSignalBlocker Block(Widget);
    Widget->setText(ToQ(Box.Caption()));
    // Tristate is also switched on when the state is already grayed but AllowGrayed is off, so Qt
    // can still show the partial state.
    Widget->setTristate(Box.AllowGrayed() || Box.State() == cbGrayed);
    // Any state other than checked or grayed maps to unchecked.
    Widget->setCheckState(Box.State() == cbChecked  ? Qt::Checked
                          : Box.State() == cbGrayed ? Qt::PartiallyChecked
                                                    : Qt::Unchecked);
}

std::unique_ptr<TWindowPeer> CreateRadioButtonPeer(TRadioButton& Button) {
    if (!GuiRunning()) return nullptr;
    auto* Widget = new QRadioButton(qt::ParentContainer(Button));
    Widget->setAutoExclusive(false); // the control keeps its group itself
    QObject::connect(Widget, &QRadioButton::clicked, Widget, [&Button] {
        // With auto-exclusivity off, Qt flips the button on every click, so clicking a checked one
        // unchecks it. Applying the control's state afterwards puts the widget back in line with
        // Checked.
        GuardedCall([&] { Button.SetChecked(true); });
        if (TWindowPeer* P = Button.Peer()) ApplyRadioButton(*P, Button);
    });
    return std::make_unique<qt::TQtWindowPeer>(Widget);
}

void ApplyRadioButton(TWindowPeer& Peer, const TRadioButton& Button) {
    auto* Widget = WidgetOf<QRadioButton>(Peer);
    if (!Widget) return;
    const QSignalBlocker Block(Widget);
    Widget->setText(ToQ(Button.Caption()));
    Widget->setChecked(Button.Checked());
}

std::unique_ptr<TWindowPeer> CreateComboBoxPeer(TComboBox& Box) {
    if (!GuiRunning()) return nullptr;
    auto* Widget = new QComboBox(qt::ParentContainer(Box));
    // activated fires only when the user picks an item, not when setCurrentIndex is called.
    QObject::connect(Widget, &QComboBox::activated, Widget,
                     [&Box](int Index) { GuardedCall([&] { Box.ItemChosenByUser(Index); }); });
    QObject::connect(Widget, &QComboBox::editTextChanged, Widget, [&Box](const QString& Text) {
        GuardedCall([&] { Box.TextChangedByUser(Text.toStdString()); });
    });
    return std::make_unique<qt::TQtWindowPeer>(Widget);
}

void ApplyComboBox(TWindowPeer& Peer, TComboBox& Box) {
    auto* Widget = WidgetOf<QComboBox>(Peer);
    if (!Widget) return;
    const QSignalBlocker Block(Widget);
    // Only csDropDown and csSimple have an edit field; every other style is a plain list.
    const bool Editable = Box.Style() == csDropDown || Box.Style() == csSimple;
    Widget->setEditable(Editable);
    const QStringList Items = ToQ(Box.Items());
    QStringList Shown;
    // The whole list is compared and the items are rebuilt only when it differs, since clear()
    // also drops the current index.
    for (int I = 0; I < Widget->count(); ++I) Shown.push_back(Widget->itemText(I));
    if (Shown != Items) {
        Widget->clear();
        Widget->addItems(Items);
    }
    Widget->setMaxVisibleItems(Box.DropDownCount());
    // Items come before the index, and the index before the edit text, because on an editable box
    // setCurrentIndex replaces the edit text with the item's text.
    Widget->setCurrentIndex(Box.ItemIndex());
    if (Editable) Widget->setEditText(ToQ(Box.Text()));
}

std::unique_ptr<TWindowPeer> CreateListBoxPeer(TListBox& Box) {
    if (!GuiRunning()) return nullptr;
    auto* Widget = new QListWidget(qt::ParentContainer(Box));
    QObject::connect(Widget, &QListWidget::currentRowChanged, Widget,
                     [&Box](int Row) { GuardedCall([&] { Box.ItemChosenByUser(Row); }); });
    // The full selection is collected at each change and passed on whole, not as a difference.
    QObject::connect(Widget, &QListWidget::itemSelectionChanged, Widget, [&Box, Widget] {
        std::vector<int> Rows;
        for (const QModelIndex& Index : Widget->selectionModel()->selectedRows()) Rows.push_back(Index.row());
        GuardedCall([&] { Box.SelectionChangedByUser(Rows); });
    });
    return std::make_unique<qt::TQtWindowPeer>(Widget);
}

void ApplyListBox(TWindowPeer& Peer, TListBox& Box) {
    auto* Widget = WidgetOf<QListWidget>(Peer);
    if (!Widget) return;
    const QSignalBlocker Block(Widget);
    const QStringList Items = ToQ(Box.Items());
    // Compares the counts first, then each text, and stops at the first mismatch.
    bool Same = Widget->count() == Items.size();
    for (int I = 0; Same && I < Items.size(); ++I) Same = Widget->item(I)->text() == Items[I];
    if (!Same) {
        Widget->clear();
        Widget->addItems(Items);
    }
    Widget->setSelectionMode(Box.MultiSelect() ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
    // In multi-select mode the current row moves without touching the selection, which the loop
    // below sets item by item. In single-select mode the current row becomes the only selected
    // one.
    Widget->setCurrentRow(Box.ItemIndex(), Box.MultiSelect() ? QItemSelectionModel::NoUpdate
                                                             : QItemSelectionModel::ClearAndSelect);
    if (Box.MultiSelect())
        for (int I = 0; I < Widget->count(); ++I) Widget->item(I)->setSelected(Box.Selected(I));
}

} // namespace vcl::native
