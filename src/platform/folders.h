// Listing a folder and ordering names as the user's locale does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// True when `name` matches `pattern`, in which "*" stands for any run of characters and "?"
// for one character; ASCII letters match without regard to case.
bool MatchesNamePattern(std::string_view name, std::string_view pattern);

// One entry of a folder, as a walk through a folder tree sees it. A link to a folder is
// Other: a walk that does not follow links passes it over.
enum class EntryKind { File, Folder, Other };

struct FolderEntry {
    std::string name;
    EntryKind kind;
    // A hidden or a system file, which listings of files leave out; on POSIX a name that
    // starts with "." is hidden.
    bool concealed = false;
};

// Every entry of `folder` but "." and ".." whose name matches `pattern`, concealed ones
// included, in no particular order; a link to a file counts as a file. Nothing when the folder
// cannot be read, with the system's reason in `reason`.
std::optional<std::vector<FolderEntry>> ListFolderEntries(const std::string& folder,
                                                          std::string& reason,
                                                          std::string_view pattern = "*");

// The names of the entries that are files, not concealed, and match `pattern`, in the
// entries' order.
std::vector<std::string> FileNamesMatching(const std::vector<FolderEntry>& entries,
                                           std::string_view pattern);

// The names of the files in `folder` (with or without a trailing separator) that match
// `pattern`, in no particular order; concealed files are left out. An unreadable folder gives
// no names.
std::vector<std::string> ListFolderFiles(const std::string& folder, std::string_view pattern);

// A folder held open while the files in it are opened by name: the folder's path is then
// looked up once, not for every file. On Windows it holds the path alone.
class OpenedFolder {
public:
    explicit OpenedFolder(const std::string& path);
    ~OpenedFolder();
    OpenedFolder(const OpenedFolder&) = delete;
    OpenedFolder& operator=(const OpenedFolder&) = delete;

    // Nothing when the folder cannot be opened or read, with the system's reason in `reason`.
    // Its entries as ListFolderEntries gives them; a folder is listed once.
    std::optional<std::vector<FolderEntry>> Entries(std::string& reason);

    // False when the folder could not be opened; its files then open by their paths.
    bool IsOpen() const;

#ifdef _WIN32
    const std::string& Path() const { return path_; }
#else
    int Descriptor() const;
#endif

private:
#ifdef _WIN32
    std::string path_;
#else
    void* listing_;  // the DIR of the folder, or null
    int error_ = 0;  // why it did not open
#endif
};

// Orders two texts as the user's locale sorts them, letter case ignored: less than 0 when
// `a` comes first, 0 when they sort alike, greater than 0 when `b` comes first.
int CompareTextIgnoringCase(std::string_view a, std::string_view b);

}  // namespace platform
