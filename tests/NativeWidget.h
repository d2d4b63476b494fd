// SPDX-License-Identifier: MIT
// The Qt widget that shows a windowed control, for tests that look at or send events to it.
#pragma once

#include <QWidget>

#include "vcl/Controls.h"

inline QWidget* WidgetOf(vcl::TWinControl& Control) {
    return static_cast<QWidget*>(Control.Handle()->Peer->NativeContainer());
}
