// Where a copy is written: the file system, or in tests a writer that fails on purpose.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/new_file.h"

class CopyWriter {
public:
    virtual ~CopyWriter() = default;
    // As the platform's functions of the same names.
    virtual std::optional<std::string> WriteTemporaryFile(const std::string& folder,
                                                          std::string_view bytes) = 0;
    virtual platform::PublishResult PublishFile(const std::string& temporary,
                                                const std::string& path, bool replace) = 0;
    virtual void RemoveFile(const std::string& path) = 0;
};

// The writer onto the file system.
CopyWriter& FileSystemWriter();
