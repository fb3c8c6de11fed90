/*
 * Hands the copy's file operations on to the platform functions, through one shared writer.
 */
#include "strip/copy_writer.h"

namespace {

class FileSystem : public CopyWriter {
public:
    std::optional<std::string> WriteTemporaryFile(const std::string& folder,
                                                  std::string_view bytes) override {
        // The platform:: qualifier matters: without it the name would mean this method, which
        // would call itself without end.
        return platform::WriteTemporaryFile(folder, bytes);
    }
    platform::PublishResult PublishFile(const std::string& temporary, const std::string& path,
                                        bool replace) override {
        return platform::PublishFile(temporary, path, replace);
    }
    void RemoveFile(const std::string& path) override { platform::RemoveFile(path); }
};

}  // namespace

// The writer is made at the first call, and the same object is returned from then on.
CopyWriter& FileSystemWriter() {
    static FileSystem writer;
    return writer;
}
