/*
 * Gives the program a manifest beside its executable and starts it anew once. The path and the
 * text both come from the executable's base name; the text is written only when no file has that
 * path, and a successful write leads to the new instance and the end of this process. The new
 * instance finds the file and goes on, which keeps the restart from repeating.
 */
#include "styles/style_manifest.h"

#include <windows.h>

#include "common/app_paths.h"
#include "common/file_helpers.h"
#include "common/version.h"
#include "platform/utf8.h"
#include "platform/win32/file_write.h"
#include "platform/win32/wide_text.h"
#include "styles/restart.h"

namespace {

bool IsAssemblyNameCharacter(char c) {
    // The ranges are spelled out, so the result depends on no locale and each byte of a non-ASCII
    // character fails.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '.' || c == '-' || c == '_';
}

}  // namespace

std::string StyleManifestPath() {
    return AppDir + ExecutableBaseName() + ".exe.manifest";
}

std::string AssemblyName(std::string_view baseName) {
    std::string name;
    // A multi-byte character yields one underscore, for its lead byte; the continuation bytes add
    // nothing. "Łódź" is seven bytes and becomes "__d_".
    for (const char c : baseName) {
        if (IsAssemblyNameCharacter(c))
            name += c;
        else if (!platform::IsUtf8Continuation(c))
            name += '_';
    }
    return name;
}

std::string StyleManifestText(std::string_view baseName) {
    const std::string version = std::to_string(FOTOSKOP_VERSION_MAJOR) + "." +
                                std::to_string(FOTOSKOP_VERSION_MINOR) + ".0." +
                                std::to_string(FOTOSKOP_VERSION_REVISION);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
           "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">"
           "<assemblyIdentity processorArchitecture=\"x86\" version=\"" +
           version + "\" type=\"win32\" name=\"" + AssemblyName(baseName) +
           "\"/><description>" FOTOSKOP_PRODUCT_NAME
           "</description><dependency><dependentAssembly><assemblyIdentity type=\"win32\" "
           "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\" "
           "publicKeyToken=\"6595b64144ccf1df\" language=\"*\" processorArchitecture=\"x86\"/>"
           "</dependentAssembly></dependency></assembly>";
}

bool WriteManifestIfMissing(const std::string& path, const std::string& text) {
    if (FileExists(path)) return false;
    // A cut manifest would keep the program from starting at all: the system reads only the
    // whole file under the manifest's name.
    return platform::WriteFileWhole(path, text + "\r\n", false) == 0;
}

bool RestartWithManifest(const std::string& path, const std::string& text,
                         const std::function<bool()>& startNewInstance) {
    if (!WriteManifestIfMissing(path, text)) return false;
    if (startNewInstance()) return true;
    // Without the new instance it was written for, things stay as they were before this start.
    DeleteFileW(platform::Utf8ToWide(path).c_str());
    return false;
}

void WriteStyleManifest() {
    if (RestartWithManifest(StyleManifestPath(), StyleManifestText(ExecutableBaseName()),
                            StartNewInstance))
        ExitProcess(0);
}
