// SPDX-License-Identifier: MIT
// TFormIcon: a form's stored window icon ("Icon.Data = { ... }", the .ico file itself).
//
// The stored bytes are kept exactly as read and written back unchanged, also when this platform
// cannot decode them (an icon of PNG-compressed images only, say): a form file must not lose what
// another tool put there. When they decode, Icon() holds the picture and the form's window shows it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vcl/Classes.h"

namespace vcl {

class TIcon;

class TFormIcon : public TPersistent {
  public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    TFormIcon();
    ~TFormIcon() override;
    TFormIcon(const TFormIcon&) = delete;
    TFormIcon& operator=(const TFormIcon&) = delete;

    // The stored bytes; empty: no icon.
    [[nodiscard]] const std::vector<uint8_t>& Data() const { return FData; }
    // Keeps Bytes and decodes them when it can (Icon() is empty otherwise); then OnChange.
    void SetData(const std::vector<uint8_t>& Bytes);
    // The decoded picture; empty when there is none or the bytes do not decode.
    [[nodiscard]] const TIcon& Icon() const { return *FIcon; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  private:
    std::vector<uint8_t> FData;
    std::unique_ptr<TIcon> FIcon;
    TNotifyEvent FOnChange;
};

} // namespace vcl
