// SPDX-License-Identifier: MIT
// The window of a form: a top-level widget whose close button closes the form.
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QScreen>

#include "vcl/Forms.h"
#include "vcl/Icon.h"
#include "vcl/native/NativeForms.h"
#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/FontMapping.h"
#include "vcl/qt/ScreenScaling.h"
#include "vcl/qt/WindowPeer.h"

namespace vcl::qt {

namespace {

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
        Event->ignore();
        if (auto* Form = static_cast<TForm*>(Control())) GuardedCall([Form] { Form->Close(); });
    }
};

class TQtFormPeer : public TQtWindowPeer {
  public:
    using TQtWindowPeer::TQtWindowPeer;

    void SetBounds(const TRect& Bounds) override {
        FBounds = Bounds;
        if (!FWidget) return;
        const QRect Geometry = WidgetRect(Bounds);
        FWidget->move(Geometry.topLeft());
        const QSize Size = Geometry.size();
        if (FFixedSize) {
            FWidget->setFixedSize(Size);
        } else {
            FWidget->setMinimumSize(0, 0);
            FWidget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            FWidget->resize(Size);
        }
    }

    void SetFixedSize(bool Fixed) {
        FFixedSize = Fixed;
        SetBounds(FBounds);
    }

  private:
    TRect FBounds;
    bool FFixedSize = false;
};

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
    if (Icons & (1 << biSystemMenu)) Flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    const bool Framed = Form.BorderStyle() == bsSingle || Form.BorderStyle() == bsSizeable;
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
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    return std::make_unique<qt::TQtFormPeer>(new qt::TFormWidget(Form));
}

void ApplyFormStyle(TWindowPeer& Peer, const TForm& Form) {
    auto& FormPeer = static_cast<qt::TQtFormPeer&>(Peer);
    QWidget* Widget = FormPeer.Widget();
    if (!Widget) return;
    const Qt::WindowFlags Flags = qt::FormWindowFlags(Form);
    if (Widget->windowFlags() != Flags) {
        // Changing the flags hides a shown window; show it again.
        const bool WasVisible = Widget->isVisible();
        Widget->setWindowFlags(Flags);
        if (WasVisible) Widget->show();
    }
    const TFormBorderStyle Style = Form.BorderStyle();
    FormPeer.SetFixedSize(Style != bsSizeable && Style != bsSizeToolWin);
    QPalette Palette = Widget->palette();
    Palette.setColor(QPalette::Window, qt::ToQColor(Form.Color()));
    Palette.setColor(QPalette::WindowText, qt::ToQColor(Form.Font().Color()));
    Widget->setPalette(Palette);
    Widget->setFont(qt::ToQFont(Form.Font()));
}

int ScreenPixelsPerInch() {
    auto* App = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return qt::ScreenDensity(App ? QGuiApplication::primaryScreen() : nullptr);
}

void SetApplicationIcon(const TIcon& Icon) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (Icon.Empty()) {
        QApplication::setWindowIcon(QIcon());
        return;
    }
    const TBitmap& Colours = Icon.Image();
    QImage Image(Icon.Width(), Icon.Height(), QImage::Format_ARGB32);
    for (int Y = 0; Y < Icon.Height(); ++Y)
        for (int X = 0; X < Icon.Width(); ++X) {
            const TColor C = Colours.PixelRGB(X, Y);
            Image.setPixel(X, Y, qRgba(GetRValue(C), GetGValue(C), GetBValue(C), Icon.Opacity(X, Y)));
        }
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Image)));
}

} // namespace vcl::native
