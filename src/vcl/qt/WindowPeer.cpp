#include "vcl/qt/WindowPeer.h"

#include <QApplication>

#include "vcl/qt/ControlWidget.h"

namespace vcl::qt {

TQtWindowPeer::TQtWindowPeer(QWidget* Widget) : FWidget(Widget) {}

TQtWindowPeer::~TQtWindowPeer() {
    if (auto* Own = qobject_cast<TControlWidget*>(FWidget.data())) Own->DetachControl();
    delete FWidget.data(); // QPointer: already gone if a native parent took it with it
}

void TQtWindowPeer::SetBounds(const TRect& Bounds) {
    if (!FWidget) return;
    if (FWidget->isWindow()) {
        // A top-level window: the position is the frame's, the size the client area's.
        FWidget->move(Bounds.Left, Bounds.Top);
        FWidget->resize(std::max(0, Bounds.Width()), std::max(0, Bounds.Height()));
    } else {
        FWidget->setGeometry(Bounds.Left, Bounds.Top, std::max(0, Bounds.Width()),
                             std::max(0, Bounds.Height()));
    }
}

void TQtWindowPeer::SetVisible(bool Visible) {
    if (FWidget) FWidget->setVisible(Visible);
}

void TQtWindowPeer::ScheduleRepaint() {
    if (FWidget) FWidget->update();
}

void TQtWindowPeer::Present(const TRect& Rect) {
    if (FWidget) FWidget->update(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()));
}

void TQtWindowPeer::SetEnabled(bool Enabled) {
    if (FWidget) FWidget->setEnabled(Enabled);
}

void TQtWindowPeer::SetCaption(const std::string& Caption) {
    if (FWidget) FWidget->setWindowTitle(QString::fromStdString(Caption));
}

QWidget* ParentContainer(TWinControl& Control) {
    TWinControl* Parent = Control.Parent();
    // A parentless control lives in its foreign native window ("created parented"), or is top level.
    if (!Parent) return static_cast<QWidget*>(Control.ParentWindow());
    if (!Parent->WindowHandle() || !Parent->WindowHandle()->Peer) return nullptr;
    return static_cast<QWidget*>(Parent->WindowHandle()->Peer->NativeContainer());
}

} // namespace vcl::qt

namespace vcl {

std::unique_ptr<TWindowPeer> CreateDefaultWindowPeer(TWinControl& Control) {
    if (!QApplication::instance()) return nullptr;
    HWND Window = Control.WindowHandle();
    auto* Widget =
        new qt::TControlWidget(Control, qt::ParentContainer(Control), Window && Window->SelfPainted);
    return std::make_unique<qt::TQtWindowPeer>(Widget);
}

} // namespace vcl
