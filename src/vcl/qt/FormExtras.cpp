// SPDX-License-Identifier: MIT
// The modal loop, the screen's work area and popup menus.
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "vcl/Menus.h"
#include "vcl/native/NativeFormExtras.h"
#include "vcl/qt/GuiRunning.h"
#include "vcl/qt/MenuFill.h"
#include "vcl/qt/WindowPeer.h"

namespace vcl::native {

namespace {

// This holds the running modal loops, with the innermost at the back. It is a function-local
// static, so it exists from first use.
std::vector<QEventLoop*>& ModalLoops() {
    static std::vector<QEventLoop*> Loops;
    return Loops;
}

} // namespace

// The caption with its accelerator as Qt marks it: "&&" stays a literal ampersand in both.
QString MenuText(const TMenuItem& Item) { return QString::fromStdString(Item.Caption()); }

// Hidden items are skipped, a "-" caption becomes a separator, and items with children become
// sub-menus filled recursively with no shortcut of their own. With OwnShortcuts, Qt binds each
// leaf's keys; without it, the keys only appear as text.
void FillMenu(QMenu& Target, const TMenuItem& Source, bool OwnShortcuts) {
    for (int I = 0; I < Source.Count(); ++I) {
        TMenuItem* Item = Source.Items(I);
        if (!Item->Visible()) continue;
        if (Item->Caption() == "-") {
            Target.addSeparator();
            continue;
        }
        if (Item->Count() > 0) {
            QMenu* Sub = Target.addMenu(MenuText(*Item));
            Sub->setEnabled(Item->Enabled());
            FillMenu(*Sub, *Item, OwnShortcuts);
            continue;
        }
        const QString Keys = QString::fromStdString(ShortCutToText(Item->ShortCut()));
        // Qt shows the text after a tab right-aligned as the shortcut label, without binding the
        // keys.
        QAction* Action = Target.addAction(OwnShortcuts || Keys.isEmpty() ? MenuText(*Item)
                                                                          : MenuText(*Item) + '\t' + Keys);
        Action->setEnabled(Item->Enabled());
        Action->setCheckable(Item->Checked() || Item->AutoCheck() || Item->RadioItem());
        Action->setChecked(Item->Checked());
        if (OwnShortcuts) Action->setShortcut(QKeySequence(Keys));
        // The raw item pointer is stored here, and ChosenItem checks it against the tree before
        // anyone uses it.
        Action->setData(QVariant::fromValue(static_cast<void*>(Item)));
    }
}

// The tree is walked depth-first with an explicit stack. The stored pointer is returned only while
// it is still a descendant of Root, so an action whose item was removed yields nullptr. Root
// itself never matches.
TMenuItem* ChosenItem(const TMenuItem& Root, const QAction* Chosen) {
    if (!Chosen) return nullptr;
    auto* Item = static_cast<TMenuItem*>(Chosen->data().value<void*>());
    std::vector<const TMenuItem*> Stack{&Root};
    while (!Stack.empty()) {
        const TMenuItem* Node = Stack.back();
        Stack.pop_back();
        for (int I = 0; I < Node->Count(); ++I) {
            if (Node->Items(I) == Item) return Item;
            Stack.push_back(Node->Items(I));
        }
    }
    return nullptr;
}

bool RunModalLoop() {
    if (!GuiRunning()) return false;
    // Each call runs its own loop, so modal loops nest, and QuitModalLoop ends only the innermost
    // one.
    QEventLoop Loop;
    ModalLoops().push_back(&Loop);
    Loop.exec();
    // The loop is removed only after exec returns, which for an outer loop happens after its inner
    // loops have ended.
    std::erase(ModalLoops(), &Loop);
    return true;
}

void QuitModalLoop() {
    if (!ModalLoops().empty()) ModalLoops().back()->quit();
}

std::optional<TRect> ScreenWorkArea() {
    if (!GuiRunning()) return std::nullopt;
    const QScreen* Screen = QGuiApplication::primaryScreen();
    if (!Screen) return std::nullopt;
    const QRect R = Screen->availableGeometry();
    return Bounds(R.x(), R.y(), R.width(), R.height());
}

void PopupMenu(TPopupMenu& Menu, TWindowPeer& Peer, TPoint ClientPoint) {
    auto* Widget = static_cast<QWidget*>(Peer.NativeWindow());
    if (!GuiRunning() || !Widget) return;
    QMenu Shown;
    FillMenu(Shown, *Menu.Items(), true);
    // The QPointer becomes null if the chosen action is deleted while the menu is open.
    QPointer<QAction> Chosen = Shown.exec(Widget->mapToGlobal(QPoint(ClientPoint.X, ClientPoint.Y)));
    // The item is clicked only after the menu has closed and the action has been checked against
    // the current tree.
    if (TMenuItem* Item = ChosenItem(*Menu.Items(), Chosen.data())) GuardedCall([Item] { Item->Click(); });
}

} // namespace vcl::native
