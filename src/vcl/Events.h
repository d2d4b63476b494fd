// SPDX-License-Identifier: MIT
// Event handler types. Handlers are std::function objects; a form description binds them by name.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "vcl/Types.h"

namespace vcl {

class TObject; // Classes.h

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
enum TShiftStateFlag : uint8_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32
};
using TShiftState = uint8_t;

using TNotifyEvent = std::function<void(TObject* Sender)>;
// A click on one cell of a grid control: I is the column, J the row.
using TClickEvent = std::function<void(TObject* Sender, int I, int J)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;
// What closing a form does after its OnClose: nothing, hide it, free it, or minimise it.
enum TCloseAction : uint8_t { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// Calls Handler, when one is assigned, through a copy of it. A handler may free its sender, and the
// sender's stored handler with it, while it runs: the copy keeps the handler and what it captured
// alive until it returns. The caller must touch nothing of the sender afterwards.
template <class... TParams, class... TArgs>
void CallHandler(const std::function<void(TParams...)>& Handler, TArgs&&... Args) {
    if (!Handler) return;
    const std::function<void(TParams...)> Copy = Handler;
    Copy(std::forward<TArgs>(Args)...);
}

// The kind of handler an event property takes, in the order of TMethodBinding's alternatives.
enum class TEventSignature : uint8_t {
    Notify,
    Click,
    Mouse,
    MouseMove,
    Key,
    KeyPress,
    ContextPopup,
    Close,
    CloseQuery
};

} // namespace vcl
