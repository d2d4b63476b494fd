// SPDX-License-Identifier: MIT
#include "vcl/qt/ControlWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "vcl/qt/WindowPeer.h"

namespace vcl::qt {

// Any other button maps to mbLeft, including the extra side buttons and NoButton.
TMouseButton ToMouseButton(Qt::MouseButton Button) {
    switch (Button) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return mbLeft;
    }
}

// Meta and the extra mouse buttons are dropped. For example, Ctrl held during a left drag gives
// ssCtrl | ssLeft.
TShiftState ToShiftState(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) {
    TShiftState S = 0;
    if (Modifiers & Qt::ShiftModifier) S |= ssShift;
    if (Modifiers & Qt::AltModifier) S |= ssAlt;
    if (Modifiers & Qt::ControlModifier) S |= ssCtrl;
    if (Buttons & Qt::LeftButton) S |= ssLeft;
    if (Buttons & Qt::RightButton) S |= ssRight;
    if (Buttons & Qt::MiddleButton) S |= ssMiddle;
    return S;
}

TControlWidget::TControlWidget(TWinControl& Control, QWidget* Parent, bool SelfPainted)
    : QWidget(Parent), FControl(&Control) {
    if (SelfPainted) {
        // Every pixel comes from the control's surface.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAutoFillBackground(false);
    } else {
        // Containers (forms, pages) show the button face, like every page of the classic look.
        const TColor Face = ColorToRGB(clBtnFace);
        QPalette P = palette();
        P.setColor(QPalette::Window, QColor(GetRValue(Face), GetGValue(Face), GetBValue(Face)));
        setPalette(P);
        setAutoFillBackground(true);
    }
}

void TControlWidget::paintEvent(QPaintEvent* Event) {
    if (!FControl) return;
    // The control paints first, so the surface is current before it is copied. The control is then
    // checked again in case painting detached it.
    GuardedCall([&] { FControl->PaintHandler(); });
    HWND Window = FControl ? FControl->WindowHandle() : nullptr;
    if (!Window || !Window->SelfPainted || Window->Surface.Empty()) return;
    const TBitmap& Surface = Window->Surface;
    // The image wraps the surface's bits with its scanline stride. It is used only within this
    // call, while the surface stays unchanged.
    const QImage Image(Surface.Bits(), Surface.Width(), Surface.Height(), Surface.BytesPerScanLine(),
                       QImage::Format_RGB32);
    QPainter Painter(this);
    // Only the rectangle Qt asks to repaint is copied, at the same position.
    Painter.drawImage(Event->rect().topLeft(), Image, Event->rect());
}

void TControlWidget::mousePressEvent(QMouseEvent* Event) {
    if (!FControl) return;
    // The position is in this widget's coordinates, which are the control's client coordinates.
    const QPoint P = Event->position().toPoint();
    GuardedCall([&] {
        FControl->DispatchMouseDown(ToMouseButton(Event->button()),
                                    ToShiftState(Event->modifiers(), Event->buttons()), P.x(), P.y());
    });
}

void TControlWidget::mouseReleaseEvent(QMouseEvent* Event) { DeliverMouseRelease(this, Event); }

void TControlWidget::mouseMoveEvent(QMouseEvent* Event) {
    if (!FControl) return;
    const QPoint P = Event->position().toPoint();
    GuardedCall([&] {
        FControl->DispatchMouseMove(ToShiftState(Event->modifiers(), Event->buttons()), P.x(), P.y());
    });
}

void TControlWidget::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    // A top-level window the user resizes: the form takes the new client size (and its anchored
    // controls follow). Inner windows are sized by their controls only.
    if (!FControl || !isWindow()) return;
    const QSize Size = Event->size();
    // Equal sizes return early, so a resize that the control's own SetBounds caused does not feed
    // back into it.
    if (Size.width() == FControl->Width() && Size.height() == FControl->Height()) return;
    TWinControl* Control = FControl;
    // The control keeps its position and takes only the window's new width and height.
    GuardedCall([&] { Control->SetBounds(Control->Left(), Control->Top(), Size.width(), Size.height()); });
}

void DeliverMouseRelease(QWidget* Receiver, QMouseEvent* Event) {
    // Accepting the event keeps Qt from passing the release on to parent widgets.
    Event->accept();
    auto* Own = qobject_cast<TControlWidget*>(Receiver);
    TControlWidget* Target = Own;
    // A receiver that is not a control widget, has no control, or does not capture the mouse gets
    // its target by hit-testing instead.
    if (!Own || !Own->Control() || !(Own->Control()->ControlStyle() & csCaptureMouse)) {
        // Without capture, the release belongs to the control under the cursor, if any.
        QWidget* Top = Receiver->window();
        // childAt gives the deepest visible child under the cursor. If there is none but the point
        // lies inside the window, the window itself is taken.
        QWidget* Under = Top->childAt(Top->mapFromGlobal(Event->globalPosition().toPoint()));
        if (!Under && Top->rect().contains(Top->mapFromGlobal(Event->globalPosition().toPoint())))
            Under = Top;
        // If the widget under the cursor is not a TControlWidget, such as a native button, Target
        // becomes null and no control hears the release.
        Target = qobject_cast<TControlWidget*>(Under);
        if (Target && Target->Control() && (Target->Control()->ControlStyle() & csCaptureMouse) &&
            Target != Own)
            Target = nullptr; // a capturing control hears only releases of its own presses
    }
    if (!Target || !Target->Control()) return;
    // The point is mapped into the target's coordinates, because the target may not be the
    // receiver.
    const QPoint P = Target->mapFromGlobal(Event->globalPosition().toPoint());
    TWinControl* Control = Target->Control();
    GuardedCall([&] {
        Control->DispatchMouseUp(ToMouseButton(Event->button()),
                                 ToShiftState(Event->modifiers(), Event->buttons()), P.x(), P.y());
    });
}

} // namespace vcl::qt
