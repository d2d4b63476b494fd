// SPDX-License-Identifier: MIT
// Failure messages show the platform's enumerations by name and its points and rectangles by their
// coordinates, not as raw bytes or bare numbers. Every test that compares one of these types includes
// this, so all of them print alike.
#pragma once

#include <iterator>
#include <ostream>

#include "vcl/Bitmap.h"
#include "vcl/Classes.h"
#include "vcl/Controls.h"
#include "vcl/Types.h"

namespace vcl {

inline void PrintTo(const TPoint& P, std::ostream* Os) { *Os << "(" << P.X << ", " << P.Y << ")"; }

// The edges, then the size: {Left, Top, Right, Bottom} (Width x Height).
inline void PrintTo(const TRect& R, std::ostream* Os) {
    *Os << "{" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom << "} (" << R.Width()
        << " x " << R.Height() << ")";
}

inline void PrintTo(TPaintRequest Request, std::ostream* Os) {
    switch (Request) {
    case TPaintRequest::None:
        *Os << "None";
        return;
    case TPaintRequest::Paint:
        *Os << "Paint";
        return;
    case TPaintRequest::PaintErase:
        *Os << "PaintErase";
        return;
    }
    *Os << "TPaintRequest(" << int(Request) << ")";
}

inline void PrintTo(TPixelFormat Format, std::ostream* Os) {
    static const char* const Names[] = {"pfDevice", "pf1bit",  "pf4bit",  "pf8bit",  "pf15bit",
                                        "pf16bit",  "pf24bit", "pf32bit", "pfCustom"};
    if (size_t(Format) < std::size(Names))
        *Os << Names[Format];
    else
        *Os << "TPixelFormat(" << int(Format) << ")";
}

inline void PrintTo(TPropKind Kind, std::ostream* Os) {
    static const char* const Names[] = {"Integer", "Boolean", "Enumeration", "Set",   "Color", "Float",
                                        "String",  "Object",  "Component",   "Event", "Binary"};
    if (size_t(Kind) < std::size(Names))
        *Os << Names[size_t(Kind)];
    else
        *Os << "TPropKind(" << int(Kind) << ")";
}

} // namespace vcl
