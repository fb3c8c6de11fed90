// Writing a new file that no reader ever sees in part and that never replaces another one:
// a temporary file in the target folder first, given its name when it is complete.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Writes `bytes` to a new temporary file in `folder` and flushes it to the disk: its path,
// or nothing when it could not be written whole (nothing of it is then left).
std::optional<std::string> WriteTemporaryFile(const std::string& folder, std::string_view bytes);

enum class PublishResult { Done, NameTaken, Failed };
// Gives the file at `temporary` the path `path` unless a file of that path exists (or, with
// `replace`, in its place: the user said yes to that). The temporary file stays where it is
// unless the result is Done.
PublishResult PublishFile(const std::string& temporary, const std::string& path,
                          bool replace = false);

// Deletes the file; a failure is not reported.
void RemoveFile(const std::string& path);

// True when both paths name the same existing file, whichever way they are spelt.
bool SameFile(const std::string& first, const std::string& second);

}  // namespace platform
