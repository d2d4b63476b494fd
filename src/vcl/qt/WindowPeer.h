// SPDX-License-Identifier: MIT
// The Qt implementation of a window peer: one QWidget per window, placed into the parent's container.
#pragma once

#include <QPointer>
#include <QWidget>

#include "vcl/Controls.h"

namespace vcl::qt {

class TQtWindowPeer : public TWindowPeer {
  public:
    // Takes the widget (already parented to the native container of the control's parent).
    explicit TQtWindowPeer(QWidget* Widget);
    ~TQtWindowPeer() override;

    void SetBounds(const TRect& Bounds) override;
    void SetVisible(bool Visible) override;
    void ScheduleRepaint() override;
    void Present(const TRect& Rect) override;
    [[nodiscard]] void* NativeContainer() const override { return Container(); }
    [[nodiscard]] void* NativeWindow() const override { return FWidget.data(); }
    void SetEnabled(bool Enabled) override;
    void SetCaption(const std::string& Caption) override;

    [[nodiscard]] QWidget* Widget() const { return FWidget.data(); }
    // Where child windows go; usually the widget itself (a page control answers its current page).
    [[nodiscard]] virtual QWidget* Container() const { return FWidget.data(); }

  protected:
    QPointer<QWidget> FWidget;
};

// A rectangle as Qt can hold it: Qt keeps the last pixel (Left + Width - 1) in an int and limits a
// widget to QWIDGETSIZE_MAX per side, so the corners and sizes are clamped into that range first.
[[nodiscard]] QRect WidgetRect(const TRect& Rect);

// The native container of a control's parent window, or nullptr for a top-level window.
QWidget* ParentContainer(TWinControl& Control);

} // namespace vcl::qt
