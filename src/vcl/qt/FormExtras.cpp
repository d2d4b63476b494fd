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
#include "vcl/qt/WindowPeer.h"

namespace vcl::native {

namespace {

std::vector<QEventLoop*>& ModalLoops() {
    static std::vector<QEventLoop*> Loops;
    return Loops;
}

// The caption with its accelerator as Qt marks it: "&&" stays a literal ampersand in both.
QString MenuText(const TMenuItem& Item) { return QString::fromStdString(Item.Caption()); }

void FillMenu(QMenu& Target, const TMenuItem& Source) {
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
            FillMenu(*Sub, *Item);
            continue;
        }
        QAction* Action = Target.addAction(MenuText(*Item));
        Action->setEnabled(Item->Enabled());
        Action->setCheckable(Item->Checked() || Item->AutoCheck() || Item->RadioItem());
        Action->setChecked(Item->Checked());
        Action->setShortcut(QKeySequence(QString::fromStdString(ShortCutToText(Item->ShortCut()))));
        Action->setData(QVariant::fromValue(static_cast<void*>(Item)));
    }
}

} // namespace

bool RunModalLoop() {
    if (!GuiRunning()) return false;
    QEventLoop Loop;
    ModalLoops().push_back(&Loop);
    Loop.exec();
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
    FillMenu(Shown, *Menu.Items());
    QPointer<QAction> Chosen = Shown.exec(Widget->mapToGlobal(QPoint(ClientPoint.X, ClientPoint.Y)));
    if (!Chosen) return;
    // The item is looked up again in the menu's tree: the menu may have changed while it ran.
    auto* Item = static_cast<TMenuItem*>(Chosen->data().value<void*>());
    std::vector<const TMenuItem*> Stack{Menu.Items()};
    while (!Stack.empty()) {
        const TMenuItem* Node = Stack.back();
        Stack.pop_back();
        for (int I = 0; I < Node->Count(); ++I) {
            if (Node->Items(I) == Item) return GuardedCall([Item] { Item->Click(); });
            Stack.push_back(Node->Items(I));
        }
    }
}

} // namespace vcl::native
