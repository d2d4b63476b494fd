// SPDX-License-Identifier: MIT
// The window of a form: a top-level widget whose close button closes the form. With a main menu the
// window holds a menu bar on top and, below it, the client area in which the form's controls live, so
// that the form's coordinates start below the bar as on the classic platform.
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <vector>

#include "vcl/Forms.h"
#include "vcl/Icon.h"
#include "vcl/native/NativeForms.h"
#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/FontMapping.h"
#include "vcl/qt/MenuFill.h"
#include "vcl/qt/ScreenScaling.h"
#include "vcl/qt/WindowPeer.h"

namespace vcl::qt {

namespace {

// This is the top-level widget of a form. Window activation calls Form->Activate, the close button
// calls Form->Close, and a resize with a menu bar splits the window into the bar and the client
// area.
class TFormWidget : public TControlWidget {
  public:
    explicit TFormWidget(TForm& Form) : TControlWidget(Form, nullptr, false) {}

  protected:
    bool event(QEvent* Event) override {
        if (Event->type() == QEvent::WindowActivate)
            if (auto* Form = static_cast<TForm*>(Control())) GuardedCall([Form] { Form->Activate(); });
        return TControlWidget::event(Event);
    }
    // The form decides: closing hides it, and closing the main form ends the application's loop.
    void closeEvent(QCloseEvent* Event) override {
        // Ignoring the event keeps Qt from closing the window itself; whether it hides is left to
        // Form->Close.
        Event->ignore();
        if (auto* Form = static_cast<TForm*>(Control())) GuardedCall([Form] { Form->Close(); });
    }
    // The user resized the window: the bar spans it and the form takes what is below the bar.
    void resizeEvent(QResizeEvent* Event) override {
        auto* Bar = findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
        // Without a bar, the generic handling applies and the whole window is the form's client
        // size.
        if (!Bar) return TControlWidget::resizeEvent(Event);
        QWidget::resizeEvent(Event);
        // The bar's height is its size hint, the same measure TQtFormPeer::BarHeight uses, so both
        // always agree.
        const int BarHeight = Bar->sizeHint().height();
        Bar->setGeometry(0, 0, width(), BarHeight);
        // The client height never goes below 0. For example, a 300-pixel window with a 24-pixel
        // bar leaves 276.
        const QSize Client(width(), std::max(0, height() - BarHeight));
        if (auto* Area = findChild<QWidget*>(ClientAreaName, Qt::FindDirectChildrenOnly))
            Area->setGeometry(QRect(QPoint(0, BarHeight), Client));
        TWinControl* Form = Control();
        // An unchanged size returns early, so the form's own SetBounds does not echo back into it.
        if (!Form || (Client.width() == Form->Width() && Client.height() == Form->Height())) return;
        GuardedCall([&] { Form->SetBounds(Form->Left(), Form->Top(), Client.width(), Client.height()); });
    }

  public:
    // The client area is found among the window's direct children by this object name.
    static constexpr const char* ClientAreaName = "FormClientArea";
};

// This peer remembers the form's bounds and whether its size is fixed. With a main menu it also
// owns a bar and a client widget, and Container hands the client to the child windows.
class TQtFormPeer : public TQtWindowPeer {
  public:
    using TQtWindowPeer::TQtWindowPeer;

    // Child windows go into the client area while there is a menu, and into the window itself
    // otherwise.
    [[nodiscard]] QWidget* Container() const override { return FClient ? FClient.data() : FWidget.data(); }

    // The bounds are kept in FBounds so that SetFixedSize and ShowMenu can apply them again. The
    // window grows by the bar's height, so a 400x300 form with a 24-pixel bar gets a 400x324
    // window.
    void SetBounds(const TRect& Bounds) override {
        FBounds = Bounds;
        if (!FWidget) return;
        const QRect Geometry = WidgetRect(Bounds);
        FWidget->move(Geometry.topLeft());
        const QSize Size = Geometry.size() + QSize(0, BarHeight());
        if (FFixedSize) {
            FWidget->setFixedSize(Size);
        } else {
            // This clears the limits a previous fixed size left behind, which would otherwise
            // clamp resize.
            FWidget->setMinimumSize(0, 0);
            FWidget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            FWidget->resize(Size);
        }
    }

    void SetFixedSize(bool Fixed) {
        FFixedSize = Fixed;
        SetBounds(FBounds);
    }

    void Present(const TRect& Rect) override {
        // With a menu bar the rectangle is in client coordinates, so the client widget is the one
        // repainted.
        if (FClient)
            FClient->update(WidgetRect(Rect));
        else
            TQtWindowPeer::Present(Rect);
    }

    // Shows Menu's items as the window's menu bar (none: no bar), moving the form's child windows
    // into the client area below it (or back).
    void ShowMenu(TMainMenu* Menu) {
        if (!FWidget) return;
        if (!Menu) {
            if (!FBar) return;
            // The children go back to the window before the client area is deleted, since Qt
            // deletes a widget's children with it.
            MoveChildren(*FClient, *FWidget);
            // Both QPointers turn null on deletion, which puts the peer back into its no-menu
            // state.
            delete FBar.data();
            delete FClient.data();
        } else {
            if (!FBar) {
                // The client is created first; MoveChildren skips the target and the bar, so
                // neither moves into itself.
                FClient = new QWidget(FWidget);
                FClient->setObjectName(TFormWidget::ClientAreaName);
                MoveChildren(*FWidget, *FClient);
                FBar = new QMenuBar(FWidget);
                // Widgets created inside an already visible window stay hidden until they are
                // shown.
                FClient->show();
                FBar->show();
            }
            FillBar(*Menu);
        }
        // The bounds are applied again, so the window's height gains or loses the bar's height.
        SetBounds(FBounds);
    }

  private:
    // The bar's height is 0 when there is no bar.
    int BarHeight() const { return FBar ? FBar->sizeHint().height() : 0; }

    void FillBar(TMainMenu& Menu) {
        // Rebuilt from scratch: the old sub-menus go with their entries, so changes never pile up.
        FBar->clear();
        // clear removes only the actions. The menus that addMenu created stay children of the bar
        // until they are deleted here.
        qDeleteAll(FBar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
        const TMenuItem& Root = *Menu.Items();
        for (int I = 0; I < Root.Count(); ++I) {
            TMenuItem* Item = Root.Items(I);
            // Separators are dropped from the bar itself but kept inside its sub-menus.
            if (!Item->Visible() || Item->Caption() == "-") continue;
            if (Item->Count() > 0) {
                QMenu* Sub = FBar->addMenu(native::MenuText(*Item));
                Sub->setEnabled(Item->Enabled());
                native::FillMenu(*Sub, *Item, false);
                continue;
            }
            // Top-level leaf entries carry no shortcut text.
            QAction* Action = FBar->addAction(native::MenuText(*Item));
            Action->setEnabled(Item->Enabled());
            Action->setData(QVariant::fromValue(static_cast<void*>(Item)));
        }
        // Each entry clicks its item (looked up again: a handler may have changed the menu).
        TMainMenu* Shown = &Menu;
        const QList<QAction*> Top = FBar->actions();
        std::vector<QAction*> Entries(Top.begin(), Top.end());
        // The entries are walked depth-first: entries with a sub-menu are only expanded, and each
        // leaf gets a connection.
        while (!Entries.empty()) {
            QAction* Entry = Entries.back();
            Entries.pop_back();
            if (QMenu* Sub = Entry->menu()) {
                const QList<QAction*> Inner = Sub->actions();
                Entries.insert(Entries.end(), Inner.begin(), Inner.end());
                continue;
            }
            // The bar is the connection's context, so the connection disappears with the bar. An
            // entry whose item has been removed clicks nothing.
            QObject::connect(Entry, &QAction::triggered, FBar, [Shown, Entry] {
                if (TMenuItem* Item = native::ChosenItem(*Shown->Items(), Entry))
                    GuardedCall([Item] { Item->Click(); });
            });
        }
        // The geometry is set here because the new entries can change the bar's height before the
        // following SetBounds runs.
        const QRect Area(0, BarHeight(), FWidget->width(), std::max(0, FWidget->height() - BarHeight()));
        FBar->setGeometry(0, 0, FWidget->width(), BarHeight());
        FClient->setGeometry(Area);
    }

    // Only direct children move, and separate top-level windows stay where they are. Visibility is
    // saved first because setParent hides a widget.
    void MoveChildren(QWidget& From, QWidget& To) {
        for (QWidget* Child : From.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (Child == &To || Child == FBar.data() || Child->isWindow()) continue;
            const bool Shown = !Child->isHidden();
            Child->setParent(&To);
            Child->setVisible(Shown);
        }
    }

    // These are the form's client bounds as last set; the window's size adds the bar's height to
    // them.
    TRect FBounds;
    bool FFixedSize = false;
    QPointer<QMenuBar> FBar;
    QPointer<QWidget> FClient;
};

// CustomizeWindowHint makes Qt show only the hints added below. bsNone returns a frameless window
// and ignores BorderIcons.
Qt::WindowFlags FormWindowFlags(const TForm& Form) {
    const TBorderIcons Icons = Form.BorderIcons();
    Qt::WindowFlags Flags = Qt::Window | Qt::CustomizeWindowHint;
    switch (Form.BorderStyle()) {
    case bsNone:
        return Qt::Window | Qt::FramelessWindowHint;
    case bsToolWindow:
    case bsSizeToolWin:
        Flags = Qt::Tool | Qt::CustomizeWindowHint;
        break;
    case bsDialog:
        Flags = Qt::Dialog | Qt::CustomizeWindowHint;
        break;
    default:
        break;
    }
    Flags |= Qt::WindowTitleHint;
    // The system menu icon also brings the close button.
    if (Icons & (1 << biSystemMenu)) Flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    const bool Framed = Form.BorderStyle() == bsSingle || Form.BorderStyle() == bsSizeable;
    // Minimise is offered only for bsSingle and bsSizeable; maximise only for bsSizeable.
    if (Framed && (Icons & (1 << biMinimize))) Flags |= Qt::WindowMinimizeButtonHint;
    if (Form.BorderStyle() == bsSizeable && (Icons & (1 << biMaximize)))
        Flags |= Qt::WindowMaximizeButtonHint;
    if (Icons & (1 << biHelp)) Flags |= Qt::WindowContextHelpButtonHint;
    if (Form.FormStyle() == fsStayOnTop) Flags |= Qt::WindowStaysOnTopHint;
    return Flags;
}

} // namespace

} // namespace vcl::qt

namespace vcl::native {

std::unique_ptr<TWindowPeer> CreateFormPeer(TForm& Form) {
    // Without a widgets application no peer is made.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    return std::make_unique<qt::TQtFormPeer>(new qt::TFormWidget(Form));
}

void ApplyFormStyle(TWindowPeer& Peer, const TForm& Form) {
    auto& FormPeer = static_cast<qt::TQtFormPeer&>(Peer);
    QWidget* Widget = FormPeer.Widget();
    if (!Widget) return;
    const Qt::WindowFlags Flags = qt::FormWindowFlags(Form);
    // The flags are set only when they differ.
    if (Widget->windowFlags() != Flags) {
        // Changing the flags hides a shown window; show it again.
        const bool WasVisible = Widget->isVisible();
        Widget->setWindowFlags(Flags);
        if (WasVisible) Widget->show();
    }
    const TFormBorderStyle Style = Form.BorderStyle();
    // Every style except the two sizeable ones gets a fixed size, and SetFixedSize applies the
    // stored bounds again.
    FormPeer.SetFixedSize(Style != bsSizeable && Style != bsSizeToolWin);
    QPalette Palette = Widget->palette();
    // clDefault (stored by the other designer): the window's default colours, Qt's palette for it.
    const QPalette Default = QApplication::palette(Widget);
    // The window colour and the text colour each fall back to Qt's palette for this widget when
    // set to clDefault.
    Palette.setColor(QPalette::Window, Form.Color() == clDefault ? Default.color(QPalette::Window)
                                                                 : qt::ToQColor(Form.Color()));
    Palette.setColor(QPalette::WindowText, Form.Font().Color() == clDefault
                                               ? Default.color(QPalette::WindowText)
                                               : qt::ToQColor(Form.Font().Color()));
    Widget->setPalette(Palette);
    Widget->setFont(qt::ToQFont(Form.Font()));
}

// A null Menu removes the bar and moves the children back into the window.
void ApplyFormMenu(TWindowPeer& Peer, TMainMenu* Menu) { static_cast<qt::TQtFormPeer&>(Peer).ShowMenu(Menu); }

int ScreenPixelsPerInch() {
    auto* App = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return qt::ScreenDensity(App ? QGuiApplication::primaryScreen() : nullptr);
}

namespace {

// Transparency comes from each pixel's opacity in the icon, unlike a glyph's single key colour.
QIcon ToQIcon(const TIcon& Icon) {
    if (Icon.Empty()) return {};
    const TBitmap& Colours = Icon.Image();
    QImage Image(Icon.Width(), Icon.Height(), QImage::Format_ARGB32);
    for (int Y = 0; Y < Icon.Height(); ++Y)
        for (int X = 0; X < Icon.Width(); ++X) {
            const TColor C = Colours.PixelRGB(X, Y);
            Image.setPixel(X, Y, qRgba(GetRValue(C), GetGValue(C), GetBValue(C), Icon.Opacity(X, Y)));
        }
    return QIcon(QPixmap::fromImage(Image));
}

} // namespace

void SetApplicationIcon(const TIcon& Icon) {
    // Without a widgets application the icon is ignored.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QApplication::setWindowIcon(ToQIcon(Icon));
}

void SetFormIcon(TWindowPeer& Peer, const TIcon& Icon) {
    // A peer without a widget leaves the call without effect.
    if (QWidget* Widget = static_cast<qt::TQtFormPeer&>(Peer).Widget()) Widget->setWindowIcon(ToQIcon(Icon));
}

} // namespace vcl::native
