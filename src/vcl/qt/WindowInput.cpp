// SPDX-License-Identifier: MIT
// Keyboard focus, keys, hints and context-menu requests of our windows.
//
// One event filter serves every window: it looks the widget up in a table that holds only live
// controls (a window is entered when it is made and removed before it goes), so a focus or key event
// that arrives for a control being destroyed, or after, finds nothing and is dropped. A handler may
// destroy its own control: the table is consulted again after every call into our code.
#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

#include "vcl/KeyCodes.h"
#include "vcl/qt/ControlWidget.h"

namespace vcl::qt {

namespace {

struct TEntry {
    TWinControl* Control;
    bool Entered; // OnEnter ran and OnExit has not yet
};

QWidget* WidgetOf(const TWinControl& Control) {
    TWindowPeer* Peer = Control.Peer();
    return Peer ? static_cast<QWidget*>(Peer->NativeWindow()) : nullptr;
}

// The classic virtual-key code of a Qt key; 0 when it has none.
uint16_t VirtualKey(int Key) {
    if ((Key >= Qt::Key_A && Key <= Qt::Key_Z) || (Key >= Qt::Key_0 && Key <= Qt::Key_9))
        return uint16_t(Key);
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24) return uint16_t(VK_F1 + (Key - Qt::Key_F1));
    switch (Key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_Pause:
        return VK_PAUSE;
    case Qt::Key_CapsLock:
        return VK_CAPITAL;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_NumLock:
        return VK_NUMLOCK;
    case Qt::Key_ScrollLock:
        return VK_SCROLL;
    default:
        return 0;
    }
}

TShiftState KeyShift(Qt::KeyboardModifiers Modifiers) { return ToShiftState(Modifiers, Qt::NoButton); }

class TWindowInput : public QObject {
  public:
    static TWindowInput& Instance() {
        static TWindowInput* Router = new TWindowInput; // lives as long as the program
        return *Router;
    }

    void Attach(TWinControl& Control, QWidget* Widget, bool JoinTabOrder) {
        FEntries.insert(Widget, {&Control, false});
        FWidgets.insert(&Control, Widget);
        Widget->installEventFilter(this);
        // A widget that a native parent takes with it leaves no entry behind.
        connect(Widget, &QObject::destroyed, this, [this](QObject* Gone) { Forget(Gone); });
        ApplyFocusPolicy(Control, Widget);
        if (TWinControl* Parent = Control.Parent(); Parent && JoinTabOrder) ChainTabOrder(*Parent);
    }

    // Looks up the control's own widgets only: a scan of every entry per control would make
    // destroying a form take the square of its controls' number.
    void Detach(const TWinControl& Control) {
        for (QObject* Widget : FWidgets.values(&Control)) {
            Widget->removeEventFilter(this);
            disconnect(Widget, &QObject::destroyed, this, nullptr);
            FEntries.remove(Widget);
        }
        FWidgets.remove(&Control);
    }

    void ApplyFocusPolicy(const TWinControl& Control, QWidget* Widget) {
        // Only the controls we decide for: those that paint themselves, and buttons.
        const bool SelfPainted = Control.WindowHandle() && Control.WindowHandle()->SelfPainted;
        const bool Button = Widget->inherits("QAbstractButton");
        if (!SelfPainted && !Button) return;
        Widget->setFocusPolicy(Control.TabStop() ? Qt::StrongFocus
                               : SelfPainted     ? Qt::ClickFocus
                                                 : Qt::NoFocus);
    }

    // Tab visits the parent's TabStop controls by TabOrder (unnumbered ones last, in creation order).
    static void ChainTabOrder(const TWinControl& Parent) {
        std::vector<std::pair<int, QWidget*>> Stops;
        for (int I = 0; I < Parent.ControlCount(); ++I) {
            auto* Win = dynamic_cast<TWinControl*>(Parent.Controls(I));
            QWidget* Widget = Win && Win->TabStop() ? WidgetOf(*Win) : nullptr;
            if (Widget) Stops.emplace_back(Win->TabOrder() < 0 ? INT32_MAX : Win->TabOrder(), Widget);
        }
        std::stable_sort(Stops.begin(), Stops.end(),
                         [](const auto& A, const auto& B) { return A.first < B.first; });
        for (size_t I = 1; I < Stops.size(); ++I)
            if (Stops[I - 1].second->window() == Stops[I].second->window())
                QWidget::setTabOrder(Stops[I - 1].second, Stops[I].second);
    }

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        switch (Event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            FocusChanged(Watched, static_cast<QFocusEvent*>(Event));
            return false;
        case QEvent::KeyPress:
            return KeyPressed(Watched, static_cast<QKeyEvent*>(Event));
        case QEvent::KeyRelease:
            return KeyReleased(Watched, static_cast<QKeyEvent*>(Event));
        case QEvent::ToolTip:
            return ToolTip(Watched, static_cast<QHelpEvent*>(Event));
        case QEvent::ContextMenu:
            return ContextMenu(Watched, static_cast<QContextMenuEvent*>(Event));
        default:
            return false;
        }
    }

  private:
    TWindowInput() = default;

    void Forget(QObject* Gone) {
        const auto It = FEntries.constFind(Gone);
        if (It == FEntries.constEnd()) return;
        FWidgets.remove(It->Control, Gone);
        FEntries.erase(It);
    }

    // The live control of a widget, or nullptr (none, or one being destroyed).
    TWinControl* Live(QObject* Watched) const {
        const auto It = FEntries.constFind(Watched);
        if (It == FEntries.constEnd() || (It->Control->ComponentState() & csDestroying)) return nullptr;
        return It->Control;
    }

    // Switching windows is no focus change inside the form: OnEnter and OnExit wait for a real one.
    void FocusChanged(QObject* Watched, QFocusEvent* Event) {
        TWinControl* Control = Live(Watched);
        if (!Control) return;
        TEntry& Entry = FEntries[Watched];
        const bool WindowSwitch =
            Event->reason() == Qt::ActiveWindowFocusReason || Event->reason() == Qt::PopupFocusReason;
        if (Event->gotFocus() && !Entry.Entered) {
            Entry.Entered = true;
            GuardedCall([Control] { Control->DispatchEnter(); });
        } else if (Event->lostFocus() && Entry.Entered && !WindowSwitch) {
            Entry.Entered = false;
            GuardedCall([Control] { Control->DispatchExit(); });
        }
    }

    // Keys belong to the focused control only: a key it leaves unused must not reach its parents.
    TWinControl* KeyTarget(QObject* Watched) const {
        return Watched == QApplication::focusWidget() ? Live(Watched) : nullptr;
    }

    bool KeyPressed(QObject* Watched, QKeyEvent* Event) {
        TWinControl* Control = KeyTarget(Watched);
        if (!Control) return false;
        uint16_t Key = VirtualKey(Event->key());
        const TShiftState Shift = KeyShift(Event->modifiers());
        if (Key != 0) {
            GuardedCall([&] { Control->DispatchKeyDown(Key, Shift); });
            if (!Live(Watched)) return true; // the handler destroyed the control
            if (Key == 0) return true;       // swallowed
        }
        const QString Text = Event->text();
        if (Text.size() != 1 || Text[0].unicode() >= 0x80) return false;
        char Char = char(Text[0].unicode());
        GuardedCall([&] { Control->DispatchKeyPress(Char); });
        return !Live(Watched) || Char == 0;
    }

    bool KeyReleased(QObject* Watched, QKeyEvent* Event) {
        TWinControl* Control = KeyTarget(Watched);
        uint16_t Key = VirtualKey(Event->key());
        if (!Control || Key == 0 || Event->isAutoRepeat()) return false;
        GuardedCall([&] { Control->DispatchKeyUp(Key, KeyShift(Event->modifiers())); });
        return !Live(Watched) || Key == 0;
    }

    bool ToolTip(QObject* Watched, QHelpEvent* Event) {
        TWinControl* Control = Live(Watched);
        // A tooltip set on the widget the Qt way is the widget's own business.
        if (!Control || !static_cast<QWidget*>(Watched)->toolTip().isEmpty()) return false;
        const std::string Hint = Control->ShortHint();
        if (!Control->HintShown() || Hint.empty()) {
            QToolTip::hideText();
            Event->ignore();
            return true;
        }
        QToolTip::showText(Event->globalPos(), QString::fromStdString(Hint), static_cast<QWidget*>(Watched));
        return true;
    }

    bool ContextMenu(QObject* Watched, QContextMenuEvent* Event) {
        TWinControl* Control = Live(Watched);
        if (!Control) return false;
        bool Handled = false;
        const TPoint At = Control->WindowHandle()->Peer->ClientPoint(Event->pos().x(), Event->pos().y());
        GuardedCall([&] { Control->DispatchContextPopup(At, Handled); });
        return !Live(Watched) || Handled;
    }

    QHash<QObject*, TEntry> FEntries;
    QMultiHash<const TWinControl*, QObject*> FWidgets; // the keys of FEntries by control
};

} // namespace

} // namespace vcl::qt

namespace vcl {

void AttachWindowInput(TWinControl& Control, bool JoinTabOrder) {
    if (QWidget* Widget = qt::WidgetOf(Control))
        qt::TWindowInput::Instance().Attach(Control, Widget, JoinTabOrder);
}

void ChainTabOrder(TWinControl& Parent) { qt::TWindowInput::ChainTabOrder(Parent); }

void UpdateWindowInput(TWinControl& Control) {
    QWidget* Widget = qt::WidgetOf(Control);
    if (!Widget) return;
    qt::TWindowInput::Instance().ApplyFocusPolicy(Control, Widget);
    if (TWinControl* Parent = Control.Parent()) qt::TWindowInput::ChainTabOrder(*Parent);
}

void DetachWindowInput(TWinControl& Control) { qt::TWindowInput::Instance().Detach(Control); }

bool WindowHasFocus(const TWinControl& Control) {
    QWidget* Widget = qt::WidgetOf(Control);
    return Widget && Widget->hasFocus();
}

void FocusWindow(TWinControl& Control) {
    if (QWidget* Widget = qt::WidgetOf(Control)) Widget->setFocus(Qt::OtherFocusReason);
}

} // namespace vcl
