// SPDX-License-Identifier: MIT
// Text in other code pages, declared without Qt (implemented in TextCodecs.cpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vcl::native {

// Bytes in the code page CodePage ("windows-1251", "Shift_JIS", "CP1250" ...) as UTF-8; nullopt
// when the code page is unknown. Invalid holds whether some bytes were no character of it.
std::optional<std::string> DecodeCodePage(const std::string& CodePage, std::string_view Bytes, bool& Invalid);

} // namespace vcl::native
