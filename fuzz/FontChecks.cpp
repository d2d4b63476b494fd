// SPDX-License-Identifier: MIT
// The BDF font reader's fuzz check (see FuzzChecks.h).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "qxLEDFont.h"
#include "vcl/SysUtils.h"

namespace fuzzcheck {

bool CheckBDFInput(const uint8_t* Data, size_t Size) {
    const std::vector<uint8_t> Bytes(Data, Data + Size);
    try {
        const TqxLEDFont Font = TqxLEDFont::LoadBDFFromBytes(Bytes);
        if (Font.Height() < 1 || Font.Height() > TqxLEDFont::MaxHeight)
            Finding("BDF font height outside 1 .. 128");
        // Every printable ASCII character and a few beyond, drawn into a grid exactly as wide as the text.
        std::string Text;
        for (char C = 0x20; C < 0x7F; ++C) Text += C;
        Text += "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x01";
        const int64_t Width = Font.TextWidth(Text);
        if (Width < 0 || Width > int64_t(Text.size()) * 2 * TqxLEDFont::MaxBDFSide) Finding("BDF text width");
        std::vector<int32_t> States(size_t(Width) * size_t(Font.Height()), 0);
        const TqxStateGrid Grid{States.data(), int(Width), Font.Height()};
        if (Font.Render(Grid, 0, 0, Text, 1) != Width) Finding("BDF rendered width differs from TextWidth");
        return true;
    } catch (const vcl::Exception&) {
        return false;
    }
}

} // namespace fuzzcheck
