// SPDX-License-Identifier: MIT
// TPicture: holds one graphic (a TBitmap or a TIcon) or none; what a TImage shows.
//
// The picture owns its graphic. SetGraphic and Assign store a copy; LoadFromFile chooses the class by
// the file's extension. OnChange fires whenever the held graphic is replaced or reloaded through the
// picture (changes made directly on the graphic do not notify).
//
// In a form file the picture is stored as its "Data" property (layout in GraphicData.h): the class
// name of the graphic, then that class's data; it is stored whenever a graphic is held.
#pragma once

#include <memory>
#include <string>

#include "vcl/Classes.h"

namespace vcl {

class TGraphic;
class TBitmap;

class TPicture : public TPersistent {
  public:
    TPicture();
    ~TPicture() override;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // The held graphic, nullptr when there is none (the default).
    [[nodiscard]] TGraphic* Graphic() const { return FGraphic.get(); }
    // Stores a copy of Value (nullptr: no graphic).
    void SetGraphic(const TGraphic* Value);

    // The held graphic when it is a bitmap; otherwise the graphic is replaced by a new empty bitmap,
    // which is returned. Never nullptr.
    TBitmap* Bitmap();

    // The held graphic's size; 0 without one.
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;

    // Extension (case-insensitive) "bmp" -> TBitmap, "ico" -> TIcon; any other raises Exception
    // "Unknown picture file extension (.ext)". If loading fails the picture keeps its old graphic.
    void LoadFromFile(const std::string& FileName);
    // Writes the held graphic in its own format; without a graphic nothing is written.
    void SaveToFile(const std::string& FileName) const;

    // Accepts a TPicture (copies its graphic), a TGraphic (copies it) or nullptr (no graphic).
    void Assign(const TPersistent* Source) override;

    [[nodiscard]] const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  private:
    void Replace(std::unique_ptr<TGraphic> NewGraphic);

    std::unique_ptr<TGraphic> FGraphic;
    TNotifyEvent FOnChange;
};

} // namespace vcl
