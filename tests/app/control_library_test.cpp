/*
 * Checks the registration calls against small test libraries that lie beside the test executable.
 * An entry that runs leaves a word in an environment variable, which both sides can see because
 * they share the process. Each case then compares the result, that word and whether the library is
 * still loaded.
 */
#include "styles/control_library.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "common/app_paths.h"
#include "common/file_helpers.h"
#include "platform/platform.h"
#include "platform/win32/wide_text.h"

namespace {

// Reading also deletes the variable, so that no case sees the word of an earlier one. When it is
// not set, the zeroed buffer gives an empty string.
std::string EntryThatRan() {
    wchar_t value[32] = {};
    GetEnvironmentVariableW(L"FOTOSKOP_TEST_ENTRY", value, 32);
    SetEnvironmentVariableW(L"FOTOSKOP_TEST_ENTRY", nullptr);
    return platform::WideToUtf8(value);
}

// GetModuleHandleW adds no reference, so asking does not itself keep the library loaded.
bool Loaded(const std::string& path) {
    return GetModuleHandleW(platform::Utf8ToWide(path).c_str()) != nullptr;
}

TEST(ControlLibrary, SystemDirIsAFolderEndingInOneBackslash) {
    const std::string folder = SystemDir();
    ASSERT_GE(folder.size(), 2u);
    EXPECT_EQ(folder.back(), '\\');
    EXPECT_NE(folder[folder.size() - 2], '\\');
    const auto attributes = platform::FileAttributes(folder);
    ASSERT_TRUE(attributes);
    EXPECT_TRUE(*attributes & platform::kAttributeDirectory);
}

struct EntryCase {
    const char* library;
    bool register_;
    bool expected;
    const char* entryThatRan;
    bool staysLoaded;
};

TEST(ControlLibrary, RunsTheEntryOnItsOwnThreadAndWaits) {
    // The timeout case comes last: it leaves the slow library loaded, which would break the
    // earlier case that expects it gone.
    const EntryCase cases[] = {
        {"test_register_quick.dll", true, true, "register", false},
        // A failure code of the entry still counts: it ran to its end.
        {"test_register_quick.dll", false, true, "unregister", false},
        {"test_register_slow.dll", false, false, "", false},  // no such entry
        {"missing_library.dll", true, false, "", false},
        // The entry may still run after the wait: its library must stay.
        {"test_register_slow.dll", true, false, "", true},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string(c.library) + (c.register_ ? " register" : " unregister"));
        const std::string path = ExecutableDir() + c.library;
        EXPECT_EQ(RunRegistrationEntry(path, c.register_, 300), c.expected);
        EXPECT_EQ(EntryThatRan(), c.entryThatRan);
        EXPECT_EQ(Loaded(path), c.staysLoaded);
    }
}

TEST(ControlLibrary, MissingSystemLibraryFailsAtOnce) {
    EXPECT_FALSE(RegisterControlLibrary("fotoskop-no-such-control.ocx", true));
}

}  // namespace
