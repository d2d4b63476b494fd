// SPDX-License-Identifier: MIT
#include "vcl/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vcl {

namespace {

// A name beside FileName that no other writer picks: hidden, with the process and a counter in it.
std::string TemporaryName(const std::string& FileName) {
    static std::atomic<unsigned> Counter{0};
    const size_t Slash = FileName.find_last_of('/');
    const std::string Folder = Slash == std::string::npos ? std::string() : FileName.substr(0, Slash + 1);
    const std::string Base = Slash == std::string::npos ? FileName : FileName.substr(Slash + 1);
    return Folder + "." + Base + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(Counter++);
}

bool WriteAll(int Handle, const char* Data, size_t Size) {
    while (Size > 0) {
        const ssize_t Done = ::write(Handle, Data, Size);
        if (Done < 0 && errno == EINTR) continue;
        if (Done <= 0) {
            if (Done == 0) errno = EIO;
            return false;
        }
        Data += Done;
        Size -= size_t(Done);
    }
    return true;
}

} // namespace

std::string WriteFileAtomically(const std::string& FileName, const void* Data, size_t Size) {
    std::string Temporary;
    int Handle = -1;
    // The mode 0666 goes through the umask like any new file's; a name taken already is tried again.
    for (int Attempt = 0; Handle < 0 && Attempt < 100; ++Attempt) {
        Temporary = TemporaryName(FileName);
        Handle = ::open(Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Handle < 0 && errno != EEXIST) return std::strerror(errno);
    }
    if (Handle < 0) return std::strerror(errno);
    const bool Written = WriteAll(Handle, static_cast<const char*>(Data), Size) && ::fsync(Handle) == 0;
    int Error = Written ? 0 : errno;
    if (::close(Handle) != 0 && Error == 0) Error = errno;
    if (Error == 0 && ::rename(Temporary.c_str(), FileName.c_str()) != 0) Error = errno;
    if (Error == 0) return {};
    ::unlink(Temporary.c_str());
    return std::strerror(Error);
}

} // namespace vcl
