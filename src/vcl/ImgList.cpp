// SPDX-License-Identifier: MIT
#include "vcl/ImgList.h"

#include "vcl/SysUtils.h"

namespace vcl {

// Builds the class entry once, holding a creator for form reading and the four published
// properties with their defaults: 16×16, BkColor clNone and Masked 1.
const TClassInfo& TImageList::StaticClassInfo() {
    static const TClassInfo Info = [] {
        using L = TImageList;
        TClassInfo I{"TImageList",
                     &TComponent::StaticClassInfo(),
                     [](TComponent* Owner) -> TComponent* { return new TImageList(Owner); },
                     {},
                     {}};
        I.Properties = {
            OrdProp("BkColor", TPropKind::Color, &L::BkColor, &L::SetBkColor, clNone),
            OrdProp("Height", TPropKind::Integer, &L::Height, &L::SetHeight, 16),
            OrdProp("Masked", TPropKind::Boolean, &L::Masked, &L::SetMasked, 1),
            OrdProp("Width", TPropKind::Integer, &L::Width, &L::SetWidth, 16),
        };
        // The designer position, then the images, as the classic designer writes them.
        I.DefinedProperties = DesignPositionProperties();
        // The images are written as binary "Bitmap" data only when StoredImages is not empty, so a
        // list with no images writes no such property.
        I.DefinedProperties.push_back(BinaryProp<L>(
            "Bitmap", [](const L& List) { return List.StoredImages(); },
            [](L& List, const std::vector<uint8_t>& Bytes) { List.SetStoredImages(Bytes); },
            [](const L& List) { return !List.StoredImages().empty(); }));
        return I;
    }();
    return Info;
}

// Values outside 1 to 4096, such as 0 or 5000, raise and leave the width as it was.
void TImageList::SetWidth(int Value) {
    if (Value < 1 || Value > 4096)
        throw Exception("Width " + std::to_string(Value) + " is out of range 1 .. 4096");
    FWidth = Value;
}

// The same range check as SetWidth: a refused height leaves FHeight unchanged.
void TImageList::SetHeight(int Value) {
    if (Value < 1 || Value > 4096)
        throw Exception("Height " + std::to_string(Value) + " is out of range 1 .. 4096");
    FHeight = Value;
}

} // namespace vcl
