/*
 * Checks the manifest file next to the program, from its text to the restart that follows it.
 * StyleManifestText builds the text for a base name, WriteManifestIfMissing stores it only where
 * no file exists, and RestartWithManifest also calls a start function and keeps the new file only
 * if that succeeds. The results are compared byte for byte with kManifest, the file expected for
 * the base name fotoskop.
 */
#include "styles/style_manifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/file_helpers.h"
#include "support/exif_builder.h"

namespace {

// The closing CR LF belongs to the file and not to StyleManifestText, so tests of the bare text
// append it.
const char kManifest[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><assembly "
    "xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\"><assemblyIdentity "
    "processorArchitecture=\"x86\" version=\"1.1.0.0\" type=\"win32\" name=\"fotoskop\"/>"
    "<description>Fotoskop</description><dependency><dependentAssembly><assemblyIdentity "
    "type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\" "
    "publicKeyToken=\"6595b64144ccf1df\" language=\"*\" processorArchitecture=\"x86\"/>"
    "</dependentAssembly></dependency></assembly>\r\n";

std::string FileBytes(const std::string& path) {
    // Binary mode keeps the CR LF as it is stored. A file that cannot be opened reads as empty.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(StyleManifest, WritesOneLineWhenMissingAndNothingElse) {
    const std::string folder = fixture::TestFolder("manifest-new");
    const std::string path = folder + "\\fotoskop.exe.manifest";
    EXPECT_TRUE(WriteManifestIfMissing(path, StyleManifestText("fotoskop")));
    EXPECT_EQ(FileBytes(path), kManifest);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(fixture::FsPath(folder)))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"fotoskop.exe.manifest"});
}

// Any file name gives a plain assembly name, so the manifest stays well-formed and the
// program starts.
TEST(StyleManifest, NameKeepsOnlyPlainCharacters) {
    const struct {
        const char* baseName;
        const char* name;
    } cases[] = {
        {"fotoskop", "fotoskop"},
        {"Foto&Co (2)", "Foto_Co__2_"},
        {"\xC3\x9C" "bersicht", "_bersicht"},                  // one character, two bytes
        {"\xE5\x86\x99\xE7\x9C\x9F \xF0\x9F\x93\xB7", "____"},  // CJK, a blank, an emoji
        {"a.b-c_d<\"'>", "a.b-c_d____"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baseName);
        // One underscore stands for each character, not for each byte: the four-byte emoji gives
        // one, as does the two-byte letter.
        EXPECT_EQ(AssemblyName(c.baseName), c.name);
        std::string expected = kManifest;
        // The 15 characters are name="fotoskop" with its quotes. The search includes the value, so
        // the name of the Common-Controls assembly is not touched.
        expected.replace(expected.find("name=\"fotoskop\""), 15,
                         std::string("name=\"") + c.name + "\"");
        EXPECT_EQ(StyleManifestText(c.baseName) + "\r\n", expected);
    }
}

TEST(StyleManifest, LeavesAnExistingFileAlone) {
    const std::string folder = fixture::TestFolder("manifest-present");
    // An empty file counts as present too.
    for (const char* content : {"", "<other/>"}) {
        SCOPED_TRACE(content);
        const std::string path = folder + "\\fotoskop.exe.manifest";
        fixture::WriteFile(path, content);
        EXPECT_FALSE(WriteManifestIfMissing(path, StyleManifestText("fotoskop")));
        EXPECT_EQ(FileBytes(path), content);
    }
}

TEST(StyleManifest, RestartOnlyForANewManifestAndNoManifestWithoutIt) {
    const std::string folder = fixture::TestFolder("manifest-restart");
    const std::string path = folder + "\\fotoskop.exe.manifest";
    int starts = 0;
    // Both functions count their calls; the first returns true and the second false, as the count
    // is never negative.
    const auto starting = [&starts] { return ++starts > 0; };
    const auto failing = [&starts] { return ++starts < 0; };

    EXPECT_FALSE(RestartWithManifest(path, StyleManifestText("fotoskop"), failing));
    EXPECT_EQ(starts, 1);
    // After a failed start the manifest is gone again, so the next attempt finds the same state as
    // the first.
    EXPECT_FALSE(FileExists(path));

    EXPECT_TRUE(RestartWithManifest(path, StyleManifestText("fotoskop"), starting));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(FileBytes(path), kManifest);

    // With the manifest in place nothing is started. Otherwise the restarted program would restart
    // itself over and over.
    EXPECT_FALSE(RestartWithManifest(path, StyleManifestText("fotoskop"), starting));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(FileBytes(path), kManifest);
}

TEST(StyleManifest, UnwritableFolderGivesNoManifest) {
    const std::string path =
        fixture::TestFolder("manifest-fail") + "\\missing\\fotoskop.exe.manifest";
    EXPECT_FALSE(WriteManifestIfMissing(path, StyleManifestText("fotoskop")));
    EXPECT_FALSE(FileExists(path));
}

}  // namespace
