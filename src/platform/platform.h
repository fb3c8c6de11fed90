// The thin platform layer: everything the portable code needs from the operating system.
// Texts are UTF-8; paths use the platform's separator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Code page 0 is the system's ANSI code page (Windows-1252 on POSIX).
inline constexpr unsigned kAnsiCodePage = 0;

// Each byte becomes one character of the code page, returned as UTF-8 (in the double-byte
// code pages 932, 936, 949 and 950 a lead and a trail byte make one character). The five
// bytes Windows-1252 leaves undefined give the C1 controls of the same value, as on Windows;
// a byte another code page does not define gives U+FFFD on POSIX. A code page the system
// cannot convert is read as the ANSI code page.
std::string DecodeCodePage(std::string_view bytes, unsigned codePage = kAnsiCodePage);
// The reverse: UTF-8 text as bytes of the code page; a character the code page lacks
// becomes "?".
std::string EncodeCodePage(std::string_view utf8, unsigned codePage = kAnsiCodePage);

// File attribute bits, as the system's file-attribute query reports them.
inline constexpr std::uint32_t kAttributeReadOnly = 0x01;
inline constexpr std::uint32_t kAttributeHidden = 0x02;
inline constexpr std::uint32_t kAttributeSystem = 0x04;
inline constexpr std::uint32_t kAttributeVolumeLabel = 0x08;
inline constexpr std::uint32_t kAttributeDirectory = 0x10;

// The attributes of the file or folder at `path`; nothing when the query fails. On POSIX
// they are made as Wine shows a Unix file: a folder has kAttributeDirectory, any other file
// 0x20 (archive); read-only is added when the file has no write permission or the user
// cannot write it, hidden when its name starts with "." (but is not "." or "..").
std::optional<std::uint32_t> FileAttributes(const std::string& path);

class OpenedFolder;

// A file open for reading bytes at given offsets. Only regular files open.
class InputFile {
public:
    explicit InputFile(const std::string& path);
    // The file `name` in `folder`, opened without looking up the folder's path again.
    InputFile(const OpenedFolder& folder, const std::string& name);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool IsOpen() const;
    // The file's size in bytes; nothing when it cannot be learnt.
    std::optional<std::uint64_t> Size() const;
    // Reads up to `count` bytes at `offset` into `buffer`: the number read (fewer only at the
    // end of the file), or nothing when the read fails.
    std::optional<std::size_t> ReadAt(std::uint64_t offset, void* buffer, std::size_t count);

private:
#ifdef _WIN32
    void Open(const std::string& path);

    void* handle_;
#else
    void Open(int folder, const char* path);

    int descriptor_;
    std::uint64_t size_ = 0;  // from the status read at opening
#endif
};

// Reads the whole file into `bytes`. On a failure part-way, `bytes` keeps what was read
// before it and the result is false.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// The full path of the running executable.
std::string ExecutablePath();

// The user's decimal and thousands separators.
struct NumberSeparators {
    std::string decimal;
    std::string thousands;
};
NumberSeparators UserNumberSeparators();

// How many processors the program may run on: those its affinity allows where the system
// tells them, otherwise all it has; at least 1.
std::size_t UsableProcessorCount();

// Gives the calling thread a table of open files of its own, so that its opens and closes do
// not wait for the other threads' (on Linux they all take one lock). The handles the process
// opens later are then not the thread's. False where the system has no such table for a
// thread (Windows) or refuses one: the thread shares the process's handles as before.
bool TakeOwnFileTable();

// How many files the process may have open at once, where the system sets a number for it
// (POSIX's limit of open files); nothing where none is near (Windows).
std::optional<std::size_t> OpenFileLimit();

#ifndef _WIN32
// Takes the numbers' conventions of the locale that the environment names. A C locale is the
// program's own already, and loading it costs a one-file report some of its start-up time.
void UseEnvironmentNumberLocale();
#endif

}  // namespace platform
