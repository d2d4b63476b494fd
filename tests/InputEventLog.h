// SPDX-License-Identifier: MIT
// Records an LED array's focus, key and context-menu events as text lines, so input tests compare
// what happened with one list. Escape is swallowed in OnKeyDown (no OnKeyPress follows), and the
// context-menu request is marked handled.
#pragma once

#include <string>
#include <vector>

#include "qxLEDArray1_3.h"
#include "vcl/KeyCodes.h"

inline std::string ShiftText(vcl::TShiftState Shift) {
    std::string Text;
    if (Shift & vcl::ssShift) Text += " shift";
    if (Shift & vcl::ssCtrl) Text += " ctrl";
    if (Shift & vcl::ssAlt) Text += " alt";
    return Text;
}

inline void LogInputEvents(TqxLEDArray& L, std::vector<std::string>& Log) {
    using namespace vcl;
    L.SetOnEnter([&Log](TObject*) { Log.push_back("Enter"); });
    L.SetOnExit([&Log](TObject*) { Log.push_back("Exit"); });
    L.SetOnKeyDown([&Log](TObject*, uint16_t& Key, TShiftState Shift) {
        Log.push_back("Down " + std::to_string(Key) + ShiftText(Shift));
        if (Key == VK_ESCAPE) Key = 0; // swallowed: no OnKeyPress
    });
    L.SetOnKeyPress([&Log](TObject*, char& Key) { Log.push_back("Press #" + std::to_string(Key)); });
    L.SetOnKeyUp([&Log](TObject*, uint16_t& Key, TShiftState Shift) {
        Log.push_back("Up " + std::to_string(Key) + ShiftText(Shift));
    });
    L.SetOnContextPopup([&Log](TObject*, TPoint At, bool& Handled) {
        Log.push_back("Popup " + std::to_string(At.X) + "," + std::to_string(At.Y));
        Handled = true;
    });
}
