// The file the program is started with, and the arguments the restart passes on.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/browse/start_file.h"
#include "platform/win32/command_line.h"
#include "platform/win32/wide_text.h"
#include "support/exif_builder.h"
#include "window_test_support.h"

namespace {

// CommandLineToArgvW returns the pointers and their text in one block, so the words are copied
// into strings before the single LocalFree.
std::vector<std::wstring> SplitAsTheSystemDoes(const std::wstring& line) {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(line.c_str(), &count);
    std::vector<std::wstring> split(words, words + count);
    LocalFree(words);
    return split;
}

TEST(QuotedArgument, ComesBackUnchangedFromTheSystemsSplitting) {
    // The path stands first, as in a real command line, because the system splits the first word
    // by simpler rules in which a backslash does not escape a quote.
    const std::wstring program = L"C:\\Program Files\\Foto&Co (2)\\fotoskop.exe";
    const std::wstring cases[] = {
        L"Z:\\tmp\\a.jpg",
        L"C:\\Meine Bilder\\Urlaub 2024.jpg",
        L"C:\\Fotos\\\u0141\u00F3d\u017A \u03B6.jpg",
        L"",
        L"say \"cheese\"",
        L"a\\\"b",
        L"C:\\Fotos\\",
        L"C:\\Fotos\\\\",
        L"\\\\server\\share\\IMG_0001.JPG",
        L"\\",
        L"\"",
        L"tab\there",
        L"/x",
    };
    for (const std::wstring& argument : cases) {
        SCOPED_TRACE(platform::WideToUtf8(argument));
        // The argument after it shows that nothing of the line was swallowed.
        const std::vector<std::wstring> split = SplitAsTheSystemDoes(
            platform::QuotedArgument(program) + platform::QuotedArguments({argument, L"next"}));
        // Ends the test when the count is wrong, before split is indexed below.
        ASSERT_EQ(split.size(), 3u);
        EXPECT_EQ(split[0], program);
        EXPECT_EQ(split[1], argument);
        EXPECT_EQ(split[2], L"next");
    }
}

class StartFile : public ::testing::Test {
protected:
    // Names are appended directly to folder, so it has to end in a separator.
    void SetUp() override { folder = apptest::UseFreshAppDir("start-file"); }
    std::string Photo(const std::string& name) {
        apptest::WriteSampleJpeg(folder + name);
        return folder + name;
    }
    std::string folder;
};

TEST_F(StartFile, IsTheFirstArgumentThatNamesAFileElseTheFirstThatIsNoOption) {
    const std::string plain = Photo("a.jpg");
    const std::string spaced = Photo("Urlaub am Meer.jpg");
    // The literal is split after \xB3 because a hex escape takes in every hex digit that follows,
    // and the "d" would be read as one.
    const std::string foreign = Photo("\xC5\x81\xC3\xB3" "d\xC5\xBA \xCE\xB6.jpg");  // Łódź ζ
    const std::wstring missing = platform::Utf8ToWide(folder + "missing.jpg");
    // This is the fixture's own folder: it exists but is no file, so it is passed over as long as
    // some argument names a file.
    const std::wstring subfolder = platform::Utf8ToWide(folder);
    // An existing file wins over earlier arguments that name none, and the first of two wins.
    // Without one, the first argument that is neither empty nor an option is returned: {"/dde",
    // subfolder, missing} gives the folder, not the missing file.
    const struct {
        const char* name;
        std::vector<std::wstring> arguments;
        std::string opened;  // empty: none
    } cases[] = {
        {"plain", {platform::Utf8ToWide(plain)}, plain},
        {"with spaces", {platform::Utf8ToWide(spaced)}, spaced},
        {"outside the code page", {platform::Utf8ToWide(foreign)}, foreign},
        {"after a missing file, a folder and an option",
         {missing, subfolder, L"/dde", L"", platform::Utf8ToWide(spaced), platform::Utf8ToWide(plain)},
         spaced},
        {"relative to the current folder", {L"Urlaub am Meer.jpg"}, spaced},
        {"none that names a file", {L"/dde", subfolder, missing}, folder},
        {"a missing file alone", {missing}, platform::WideToUtf8(missing)},
        {"options alone", {L"/dde", L"-x", L""}, ""},
        {"no arguments", {}, ""},
    };
    // Makes folder the current one, so that the relative name in the table is found; the expected
    // result is its full path.
    const fixture::CurrentFolder current(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> file = FileToOpenAtStart(c.arguments);
        if (c.opened.empty()) {
            EXPECT_EQ(file, std::nullopt);
        } else {
            EXPECT_EQ(file, c.opened);
        }
    }
}

}  // namespace
