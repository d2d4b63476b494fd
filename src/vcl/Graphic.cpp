// SPDX-License-Identifier: MIT
// Streams and files for every graphic class: the bytes go through LoadFromBytes / SaveToBytes.
#include "vcl/Graphic.h"

#include <istream>
#include <ostream>

#include "vcl/AtomicFile.h"
#include "vcl/RegularFile.h"
#include "vcl/SysUtils.h"

namespace vcl {

namespace {

std::string TooLarge() {
    return "Graphic file is larger than the limit of " + std::to_string(MaxGraphicFileBytes >> 20) + " MiB";
}

[[noreturn]] void RaiseTooLarge() { throw Exception(TooLarge()); }

// A stream that knows its length is refused before anything is read. Returns the length still to
// read, or 0 when the stream cannot tell.
uint64_t KnownLength(std::istream& Stream) {
    const std::streampos Start = Stream.tellg();
    if (Start == std::streampos(-1)) return 0;
    Stream.seekg(0, std::ios::end);
    const std::streampos End = Stream.tellg();
    Stream.clear(); // a stream that cannot seek to its end is read as it comes
    Stream.seekg(Start);
    if (End == std::streampos(-1) || End <= Start) return 0;
    if (uint64_t(End - Start) > MaxGraphicFileBytes) RaiseTooLarge();
    return uint64_t(End - Start);
}

} // namespace

std::vector<uint8_t> ReadAllBytes(std::istream& Stream) {
    const uint64_t Known = KnownLength(Stream);
    std::vector<uint8_t> Bytes;
    if (Known > 0) {
        // A stream that knows its length (a file) is read with one read of that size.
        Bytes.resize(size_t(Known));
        Stream.read(reinterpret_cast<char*>(Bytes.data()), std::streamsize(Known));
        Bytes.resize(size_t(Stream.gcount()));
        if (Stream.bad()) throw Exception("Cannot read graphic data from the stream");
        if (!Stream) return Bytes; // ended early or exactly at its end
    }
    char Chunk[64 * 1024];
    while (Stream) {
        Stream.read(Chunk, sizeof Chunk);
        const auto Got = size_t(Stream.gcount());
        if (Bytes.size() + Got > MaxGraphicFileBytes) RaiseTooLarge(); // streams of unknown length
        Bytes.insert(Bytes.end(), Chunk, Chunk + Got);
    }
    if (Stream.bad()) throw Exception("Cannot read graphic data from the stream");
    return Bytes;
}

std::vector<uint8_t> ReadFileBytes(const std::string& FileName) {
    TRegularFile File(FileName);
    if (!File.IsOpen()) throw Exception("Cannot open file \"" + FileName + "\": " + File.Problem());
    if (File.Size() > MaxGraphicFileBytes) throw Exception(TooLarge() + " (file \"" + FileName + "\")");
    std::vector<uint8_t> Bytes(size_t(File.Size()));
    const int64_t Got = File.ReadFromStart(Bytes.data(), Bytes.size());
    if (Got < 0) throw Exception("Cannot read file \"" + FileName + "\": " + File.Problem());
    Bytes.resize(size_t(Got));
    return Bytes;
}

void TGraphic::LoadFromStream(std::istream& Stream) { LoadFromBytes(ReadAllBytes(Stream)); }

void TGraphic::SaveToStream(std::ostream& Stream) const {
    const std::vector<uint8_t> Bytes = SaveToBytes();
    Stream.write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Bytes.size()));
    if (!Stream) throw Exception("Cannot write graphic data to the stream");
}

void TGraphic::LoadFromFile(const std::string& FileName) { LoadFromBytes(ReadFileBytes(FileName)); }

void TGraphic::SaveToFile(const std::string& FileName) const {
    // Encode first, and write beside the file: a graphic or a disk that fails leaves an existing file
    // untouched and no partial one behind.
    const std::vector<uint8_t> Bytes = SaveToBytes();
    if (const std::string Problem = WriteFileAtomically(FileName, Bytes.data(), Bytes.size());
        !Problem.empty())
        throw Exception("Cannot write file \"" + FileName + "\": " + Problem);
}

} // namespace vcl
