// SPDX-License-Identifier: MIT
#include "vcl/FormIcon.h"

#include "vcl/Icon.h"
#include "vcl/SysUtils.h"

namespace vcl {

// Built once, on the first call. The Data property is read through Data() and written through
// SetData. It is stored only when the bytes are not empty, so a form without an icon writes no
// Data.
const TClassInfo& TFormIcon::StaticClassInfo() {
    static const TClassInfo Info = [] {
        TClassInfo I{"TFormIcon", &TPersistent::StaticClassInfo(), nullptr, {}, {}};
        I.DefinedProperties.push_back(BinaryProp<TFormIcon>(
            "Data", [](const TFormIcon& F) { return F.Data(); },
            [](TFormIcon& F, const std::vector<uint8_t>& Bytes) { F.SetData(Bytes); },
            [](const TFormIcon& F) { return !F.Data().empty(); }));
        return I;
    }();
    return Info;
}

TFormIcon::TFormIcon() : FIcon(std::make_unique<TIcon>()) {}

TFormIcon::~TFormIcon() = default;

void TFormIcon::SetData(const std::vector<uint8_t>& Bytes) {
    // Equal bytes change nothing: there is no second decoding and no OnChange.
    if (Bytes == FData) return;
    FData = Bytes;
    // Undecodable bytes are kept all the same; only the picture stays empty.
    try {
        FIcon->LoadFromBytes(Bytes);
    } catch (const Exception&) {
        FIcon->Assign(nullptr);
    }
    // Raised whether or not the bytes decoded.
    CallHandler(FOnChange, this);
}

} // namespace vcl
