// SPDX-License-Identifier: MIT
// Streams and files for every graphic class: the bytes go through LoadFromBytes / SaveToBytes.
#include "vcl/Graphic.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

#include "vcl/SysUtils.h"

namespace vcl {

namespace {

[[noreturn]] void RaiseTooLarge() {
    throw Exception("Graphic file is larger than the limit of " + std::to_string(MaxGraphicFileBytes >> 20) +
                    " MiB");
}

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
    std::error_code Error;
    if (std::filesystem::is_directory(FileName, Error))
        throw Exception("Cannot open file \"" + FileName + "\": it is a directory");
    std::ifstream File(FileName, std::ios::binary);
    if (!File) throw Exception("Cannot open file \"" + FileName + "\": " + std::strerror(errno));
    try {
        return ReadAllBytes(File);
    } catch (const Exception& E) {
        throw Exception(E.Message() + " (file \"" + FileName + "\")");
    }
}

void TGraphic::LoadFromStream(std::istream& Stream) { LoadFromBytes(ReadAllBytes(Stream)); }

void TGraphic::SaveToStream(std::ostream& Stream) const {
    const std::vector<uint8_t> Bytes = SaveToBytes();
    Stream.write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Bytes.size()));
    if (!Stream) throw Exception("Cannot write graphic data to the stream");
}

void TGraphic::LoadFromFile(const std::string& FileName) { LoadFromBytes(ReadFileBytes(FileName)); }

void TGraphic::SaveToFile(const std::string& FileName) const {
    // Encode first: a graphic that cannot be written leaves an existing file untouched.
    const std::vector<uint8_t> Bytes = SaveToBytes();
    std::ofstream File(FileName, std::ios::binary | std::ios::trunc);
    if (!File) throw Exception("Cannot create file \"" + FileName + "\": " + std::strerror(errno));
    File.write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Bytes.size()));
    File.close();
    if (!File) throw Exception("Cannot write file \"" + FileName + "\"");
}

} // namespace vcl
