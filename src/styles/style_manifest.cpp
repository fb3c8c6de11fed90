#include "styles/style_manifest.h"

#include <windows.h>

#include "common/app_paths.h"
#include "common/file_helpers.h"
#include "common/version.h"
#include "platform/platform.h"
#include "platform/win32/wide_text.h"
#include "styles/restart.h"
#include "platform/win32/win_handles.h"

std::string StyleManifestPath() {
    return AppDir + ExecutableBaseName() + ".exe.manifest";
}

std::string StyleManifestText(const std::string& baseName) {
    const std::string version = std::to_string(FOTOSKOP_VERSION_MAJOR) + "." +
                                std::to_string(FOTOSKOP_VERSION_MINOR) + ".0." +
                                std::to_string(FOTOSKOP_VERSION_REVISION);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
           "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">"
           "<assemblyIdentity processorArchitecture=\"x86\" version=\"" +
           version + "\" type=\"win32\" name=\"" + baseName + "\"/><description>" +
           FOTOSKOP_PRODUCT_NAME +
           "</description><dependency><dependentAssembly><assemblyIdentity type=\"win32\" "
           "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\" "
           "publicKeyToken=\"6595b64144ccf1df\" language=\"*\" processorArchitecture=\"x86\"/>"
           "</dependentAssembly></dependency></assembly>";
}

bool WriteManifestIfMissing(const std::string& path, const std::string& text) {
    if (FileExists(path)) return false;
    const std::wstring widePath = platform::Utf8ToWide(path);
    const HANDLE created = CreateFileW(widePath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE) return false;
    const std::string bytes = platform::EncodeCodePage(text) + "\r\n";
    DWORD written = 0;
    bool whole = false;
    {
        const KernelHandle file(created);
        whole = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                          nullptr) &&
                written == bytes.size();
    }
    // A cut manifest would keep the program from starting at all.
    if (!whole) DeleteFileW(widePath.c_str());
    return whole;
}

void WriteStyleManifest() {
    const std::string path = StyleManifestPath();
    if (!WriteManifestIfMissing(path, StyleManifestText(ExecutableBaseName()))) return;
    StartNewInstance();
    ExitProcess(0);
}
