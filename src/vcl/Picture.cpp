// SPDX-License-Identifier: MIT
#include "vcl/Picture.h"

#include <algorithm>

#include "vcl/Bitmap.h"
#include "vcl/GraphicData.h"
#include "vcl/Icon.h"
#include "vcl/SysUtils.h"

namespace vcl {

namespace {

// The extension of the file name's last component, without its dot; empty when there is none.
std::string Extension(const std::string& FileName) {
    // Only '/' counts as a separator, so a dot in a directory name is not taken for the extension.
    // For example, "dir.v2/image" has its dot before the slash and gives "", while "photo.BMP"
    // gives "BMP".
    const size_t Slash = FileName.find_last_of('/');
    const size_t Dot = FileName.find_last_of('.');
    if (Dot == std::string::npos || (Slash != std::string::npos && Dot < Slash)) return {};
    return FileName.substr(Dot + 1);
}

// Both tests lowercase the extension, so "BMP" and "Ico" match. A name without an extension fails
// here with the message "(.)".
std::unique_ptr<TGraphic> GraphicForExtension(const std::string& FileName) {
    const std::string Ext = Extension(FileName);
    if (LowerCase(Ext) == "bmp") return std::make_unique<TBitmap>();
    if (LowerCase(Ext) == "ico") return std::make_unique<TIcon>();
    throw Exception(FormatMessage("Unknown picture file extension (.%s)", {Ext}));
}

// The layout is one byte for the class name's length, then the name's bytes, then the graphic's
// own data. With no graphic, the data is the single byte 0, which ReadPictureData turns back into
// no graphic.
std::vector<uint8_t> WritePictureData(const TPicture& Picture) {
    std::vector<uint8_t> Data;
    if (!Picture.Graphic()) return {0};
    const std::string& Name = Picture.Graphic()->ClassName();
    Data.push_back(uint8_t(Name.size()));
    Data.insert(Data.end(), Name.begin(), Name.end());
    const std::vector<uint8_t> GraphicData = WriteGraphicData(*Picture.Graphic());
    Data.insert(Data.end(), GraphicData.begin(), GraphicData.end());
    return Data;
}

// Reads the whole picture data into a new graphic before anything changes.
std::unique_ptr<TGraphic> ReadPictureData(std::span<const uint8_t> Data) {
    if (Data.empty()) throw Exception("Picture data: the class name is missing");
    // The length byte is present because of the check above, so Data.size() - 1 cannot wrap. For
    // example, {7, 'T', 'B', 'i'} has 3 bytes after the length byte, fewer than 7, and is
    // rejected.
    const size_t NameLength = Data[0];
    if (Data.size() - 1 < NameLength)
        throw Exception("Picture data: the " + std::to_string(NameLength) +
                        "-character class name is cut off");
    if (NameLength == 0) {
        // An empty picture is the single zero byte the writer stores; anything after it is damage.
        if (Data.size() > 1)
            throw Exception("Picture data: " + std::to_string(Data.size() - 1) +
                            " bytes follow an empty class name");
        return nullptr;
    }
    const std::string Name(Data.begin() + 1, Data.begin() + 1 + std::ptrdiff_t(NameLength));
    // The class is looked up by the stored name, and the graphic reads everything after the name.
    std::unique_ptr<TGraphic> Graphic = CreateGraphic(Name);
    if (!Graphic) throw Exception("Picture data: unknown graphic class '" + Name + "'");
    ReadGraphicData(*Graphic, Data.subspan(1 + NameLength));
    return Graphic;
}

} // namespace

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

const TClassInfo& TPicture::StaticClassInfo() {
    static const TClassInfo Info = [] {
        TClassInfo I;
        I.Name = "TPicture";
        I.Parent = &TPersistent::StaticClassInfo();
        // The third function makes "Data" stored only while a graphic is held. The reader builds
        // the whole graphic before Replace, so a read that throws leaves the old graphic and fires
        // no OnChange.
        TPropInfo Data = BinaryProp<TPicture>(
            "Data", [](const TPicture& P) { return WritePictureData(P); },
            [](TPicture& P, const std::vector<uint8_t>& Bytes) { P.Replace(ReadPictureData(Bytes)); },
            [](const TPicture& P) { return P.Graphic() != nullptr; });
        I.DefinedProperties.push_back(std::move(Data));
        return I;
    }();
    return Info;
}

// OnChange fires on every replacement, even when a null graphic replaces a null graphic.
void TPicture::Replace(std::unique_ptr<TGraphic> NewGraphic) {
    FGraphic = std::move(NewGraphic);
    if (FOnChange) FOnChange(this);
}

void TPicture::SetGraphic(const TGraphic* Value) { Replace(Value ? Value->Clone() : nullptr); }

// If the held graphic is an icon or there is none, it is dropped for an empty bitmap and OnChange
// fires. The returned pointer stays owned by the picture and lasts only until the next
// replacement.
TBitmap* TPicture::Bitmap() {
    if (auto* Held = dynamic_cast<TBitmap*>(FGraphic.get())) return Held;
    auto Fresh = std::make_unique<TBitmap>();
    TBitmap* Result = Fresh.get();
    Replace(std::move(Fresh));
    return Result;
}

int TPicture::Width() const { return FGraphic ? FGraphic->Width() : 0; }
int TPicture::Height() const { return FGraphic ? FGraphic->Height() : 0; }

void TPicture::LoadFromFile(const std::string& FileName) {
    // Choosing the class and loading both happen before Replace, so an unknown extension or a
    // failed load leaves the picture and its listeners untouched.
    std::unique_ptr<TGraphic> NewGraphic = GraphicForExtension(FileName);
    NewGraphic->LoadFromFile(FileName);
    Replace(std::move(NewGraphic));
}

void TPicture::SaveToFile(const std::string& FileName) const {
    if (FGraphic) FGraphic->SaveToFile(FileName);
}

void TPicture::Assign(const TPersistent* Source) {
    // Assigning the picture to itself returns without cloning or notifying. Any source other than
    // a picture, a graphic or null goes to the base class.
    if (Source == this) return;
    if (!Source) return SetGraphic(nullptr);
    if (const auto* Picture = dynamic_cast<const TPicture*>(Source)) return SetGraphic(Picture->Graphic());
    if (const auto* Graphic = dynamic_cast<const TGraphic*>(Source)) return SetGraphic(Graphic);
    TPersistent::Assign(Source);
}

} // namespace vcl
