#include "platform/new_file.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

namespace platform {

namespace {

// Temporary names never collide between the threads of one process or between processes.
std::atomic<unsigned> nextTemporary{0};

std::string TemporaryName(const std::string& folder) {
    std::string name = folder;
    if (!name.empty() && name.back() != '/') name += '/';
    return name + ".fotoskop-" + std::to_string(getpid()) + "-" +
           std::to_string(nextTemporary++) + ".tmp";
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> WriteTemporaryFile(const std::string& folder, std::string_view bytes) {
    const std::string path = TemporaryName(folder);
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) return std::nullopt;
    const bool written = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    if (close(descriptor) != 0 || !written) {
        unlink(path.c_str());
        return std::nullopt;
    }
    return path;
}

PublishResult PublishFile(const std::string& temporary, const std::string& path, bool replace) {
    if (replace) {
        return rename(temporary.c_str(), path.c_str()) == 0 ? PublishResult::Done
                                                            : PublishResult::Failed;
    }
    // A hard link is made only when the name is free, in one step; the temporary name then
    // goes. Folders that know no hard links get the rename after a look at the name.
    if (link(temporary.c_str(), path.c_str()) == 0) {
        unlink(temporary.c_str());
        return PublishResult::Done;
    }
    if (errno == EEXIST) return PublishResult::NameTaken;
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) return PublishResult::Failed;
    struct stat status;
    if (lstat(path.c_str(), &status) == 0) return PublishResult::NameTaken;
    return rename(temporary.c_str(), path.c_str()) == 0 ? PublishResult::Done
                                                          : PublishResult::Failed;
}

void RemoveFile(const std::string& path) { unlink(path.c_str()); }

bool SameFile(const std::string& first, const std::string& second) {
    struct stat one;
    struct stat other;
    return stat(first.c_str(), &one) == 0 && stat(second.c_str(), &other) == 0 &&
           one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace platform
