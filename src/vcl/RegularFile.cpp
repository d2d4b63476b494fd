// SPDX-License-Identifier: MIT
#include "vcl/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vcl {

namespace {

// What a file of this type is, for a message that refuses it.
const char* NotRegular(mode_t Mode) {
    // Directories are tested first, then FIFOs and sockets; character and block devices share one
    // message, and any other non-regular type gets the general one.
    if (S_ISDIR(Mode)) return "it is a directory";
    if (S_ISFIFO(Mode)) return "it is a FIFO (named pipe), not a regular file";
    if (S_ISSOCK(Mode)) return "it is a socket, not a regular file";
    if (S_ISCHR(Mode) || S_ISBLK(Mode)) return "it is a device, not a regular file";
    return "it is not a regular file";
}

} // namespace

TRegularFile::TRegularFile(const std::string& FileName) {
    // O_CLOEXEC keeps the descriptor out of programs started by exec.
    const int Handle = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Handle < 0) {
        FProblem = std::strerror(errno);
        return;
    }
    struct stat Info {};
    if (::fstat(Handle, &Info) != 0) {
        FProblem = std::strerror(errno);
    } else if (!S_ISREG(Info.st_mode)) {
        FProblem = NotRegular(Info.st_mode);
    } else {
        // Only this path keeps the descriptor; every failure after a successful open falls through
        // to the close below and leaves FHandle at -1.
        FHandle = Handle;
        FSize = uint64_t(Info.st_size);
        return;
    }
    ::close(Handle);
}

TRegularFile::~TRegularFile() {
    if (FHandle >= 0) ::close(FHandle);
}

int64_t TRegularFile::ReadFromStart(void* Buffer, size_t Count) {
    size_t Done = 0;
    while (Done < Count) {
        // pread takes its offset from Done, so a short read continues where it stopped, the
        // descriptor's file position is neither used nor moved, and each call starts again at byte
        // 0.
        const ssize_t Got = ::pread(FHandle, static_cast<char*>(Buffer) + Done, Count - Done, off_t(Done));
        if (Got < 0 && errno == EINTR) continue;
        if (Got < 0) {
            FProblem = std::strerror(errno);
            return -1;
        }
        if (Got == 0) break;
        Done += size_t(Got);
    }
    return int64_t(Done);
}

} // namespace vcl
