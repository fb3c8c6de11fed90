#include "styles/style_manifest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "common/file_helpers.h"
#include "support/exif_builder.h"

namespace {

const char kManifest[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><assembly "
    "xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\"><assemblyIdentity "
    "processorArchitecture=\"x86\" version=\"1.1.0.0\" type=\"win32\" name=\"fotoskop\"/>"
    "<description>Fotoskop</description><dependency><dependentAssembly><assemblyIdentity "
    "type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\" "
    "publicKeyToken=\"6595b64144ccf1df\" language=\"*\" processorArchitecture=\"x86\"/>"
    "</dependentAssembly></dependency></assembly>\r\n";

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(StyleManifest, WritesOneLineWhenMissing) {
    const std::string path = fixture::TestFolder("manifest-new") + "\\fotoskop.exe.manifest";
    EXPECT_TRUE(WriteManifestIfMissing(path, StyleManifestText("fotoskop")));
    EXPECT_EQ(FileBytes(path), kManifest);
}

TEST(StyleManifest, LeavesAnExistingFileAlone) {
    const std::string folder = fixture::TestFolder("manifest-present");
    for (const char* content : {"", "<other/>"}) {
        SCOPED_TRACE(content);
        const std::string path = folder + "\\fotoskop.exe.manifest";
        fixture::WriteFile(path, content);
        EXPECT_FALSE(WriteManifestIfMissing(path, StyleManifestText("fotoskop")));
        EXPECT_EQ(FileBytes(path), content);
    }
}

TEST(StyleManifest, UnwritableFolderGivesNoManifest) {
    const std::string path =
        fixture::TestFolder("manifest-fail") + "\\missing\\fotoskop.exe.manifest";
    EXPECT_FALSE(WriteManifestIfMissing(path, StyleManifestText("fotoskop")));
    EXPECT_FALSE(FileExists(path));
}

}  // namespace
