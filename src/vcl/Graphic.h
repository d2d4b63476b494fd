// SPDX-License-Identifier: MIT
// TGraphic: the common base of pictures that a TPicture can hold (bitmaps, icons).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "vcl/Classes.h"

namespace vcl {

class TCanvas;
struct TRect;

class TGraphic : public TPersistent {
  public:
    ~TGraphic() override = default;
    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Height() const = 0;
    [[nodiscard]] virtual bool Empty() const = 0;
    // Reads the whole graphic from its file image; on failure raises Exception and keeps the old content.
    virtual void LoadFromBytes(const std::vector<uint8_t>& Bytes) = 0;
    [[nodiscard]] virtual std::vector<uint8_t> SaveToBytes() const = 0;
    // Draws the graphic unscaled with its top-left corner at (X, Y).
    virtual void Draw(TCanvas& Canvas, int X, int Y) const = 0;
    [[nodiscard]] virtual std::unique_ptr<TGraphic> Clone() const = 0;

    void LoadFromStream(std::istream& Stream);
    void SaveToStream(std::ostream& Stream) const;
    // Reads the whole file through LoadFromBytes; a class may read its files more directly.
    virtual void LoadFromFile(const std::string& FileName);
    // Writes SaveToBytes as the file, whole or not at all (WriteFileAtomically); Exception naming the
    // file and the reason.
    void SaveToFile(const std::string& FileName) const;
};

// Reads a whole stream, refusing more than MaxGraphicFileBytes so a hostile file cannot exhaust memory.
constexpr uint64_t MaxGraphicFileBytes = uint64_t(512) << 20;
std::vector<uint8_t> ReadAllBytes(std::istream& Stream);
std::vector<uint8_t> ReadFileBytes(const std::string& FileName);

} // namespace vcl
