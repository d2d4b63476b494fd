// SPDX-License-Identifier: MIT
// The generic native window of a control: presents the control's surface and forwards mouse input.
#pragma once

#include <QWidget>

#include "vcl/Controls.h"

namespace vcl::qt {

class TControlWidget : public QWidget {
    Q_OBJECT
  public:
    TControlWidget(TWinControl& Control, QWidget* Parent, bool SelfPainted);
    // The control is going away: forget it, so late events do nothing.
    void DetachControl() { FControl = nullptr; }
    [[nodiscard]] TWinControl* Control() const { return FControl; }

  protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

  private:
    TWinControl* FControl;
};

// Delivers a button release the classic way: a control that does not capture the mouse hears a
// release only when it happens over it, wherever the press was.
void DeliverMouseRelease(QWidget* Receiver, QMouseEvent* Event);

TMouseButton ToMouseButton(Qt::MouseButton Button);
TShiftState ToShiftState(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons);

} // namespace vcl::qt
