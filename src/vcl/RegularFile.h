// SPDX-License-Identifier: MIT
// Opening a file to read it whole, refusing whatever is not a regular file.
//
// A FIFO without a writer would block the opening for ever, a directory or a device has no size to
// read: the file is opened without waiting (O_NONBLOCK) and then checked on the open descriptor
// (fstat), so the file checked is the file read, even if its name changes meanwhile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vcl {

class TRegularFile {
  public:
    // Opens FileName for reading; raises nothing: Problem() says why it is not open.
    explicit TRegularFile(const std::string& FileName);
    ~TRegularFile();
    TRegularFile(const TRegularFile&) = delete;
    TRegularFile& operator=(const TRegularFile&) = delete;

    [[nodiscard]] bool IsOpen() const { return FHandle >= 0; }
    // Why the file could not be opened: "it is a directory", "it is a FIFO (named pipe), not a regular
    // file", or the system's text ("No such file or directory"); empty when it is open.
    [[nodiscard]] const std::string& Problem() const { return FProblem; }
    [[nodiscard]] int Handle() const { return FHandle; }
    // The size when it was opened.
    [[nodiscard]] uint64_t Size() const { return FSize; }

    // Reads up to Count bytes from the start into Buffer and returns how many it got (fewer when the
    // file has shrunk since it was opened); -1 on a read error, with the system's text in Problem().
    [[nodiscard]] int64_t ReadFromStart(void* Buffer, size_t Count);

  private:
    int FHandle = -1;
    uint64_t FSize = 0;
    std::string FProblem;
};

} // namespace vcl
