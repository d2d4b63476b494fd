// SPDX-License-Identifier: MIT
#include "vcl/qt/WindowPeer.h"

#include <QApplication>
#include <algorithm>

#include "vcl/qt/ControlWidget.h"

namespace vcl::qt {

QRect WidgetRect(const TRect& Rect) {
    const auto Coordinate = [](int V) { return std::clamp(V, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); };
    const auto Extent = [](int V) { return std::clamp(V, 0, QWIDGETSIZE_MAX); };
    return QRect(Coordinate(Rect.Left), Coordinate(Rect.Top), Extent(Rect.Width()), Extent(Rect.Height()));
}

TQtWindowPeer::TQtWindowPeer(QWidget* Widget) : FWidget(Widget) {}

TQtWindowPeer::~TQtWindowPeer() {
    if (auto* Own = qobject_cast<TControlWidget*>(FWidget.data())) Own->DetachControl();
    delete FWidget.data(); // QPointer: already gone if a native parent took it with it
}

void TQtWindowPeer::SetBounds(const TRect& Bounds) {
    if (!FWidget) return;
    const QRect Geometry = WidgetRect(Bounds);
    if (FWidget->isWindow()) {
        // A top-level window: the position is the frame's, the size the client area's.
        FWidget->move(Geometry.topLeft());
        FWidget->resize(Geometry.size());
    } else {
        FWidget->setGeometry(Geometry);
    }
}

void TQtWindowPeer::SetVisible(bool Visible) {
    if (FWidget) FWidget->setVisible(Visible);
}

void TQtWindowPeer::ScheduleRepaint() {
    if (FWidget) FWidget->update();
}

void TQtWindowPeer::Present(const TRect& Rect) {
    if (FWidget) FWidget->update(WidgetRect(Rect));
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
    TWindowPeer* Peer = Parent->Peer();
    return Peer ? static_cast<QWidget*>(Peer->NativeContainer()) : nullptr;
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
