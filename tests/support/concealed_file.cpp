/*
 * Writes a small text file and then makes it one the system hides, by an attribute on Windows and
 * by a leading dot elsewhere.
 */
#include "support/concealed_file.h"

#include <stdexcept>

#include "platform/platform.h"
#include "support/exif_builder.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/win32/wide_text.h"
#endif

namespace fixture {

std::string WriteConcealedFile(const std::string& folder, const std::string& name,
                               Concealment concealment) {
#ifdef _WIN32
    const std::string concealedName = name;
#else
    const std::string concealedName = "." + name;
#endif
    const std::string path = folder + platform::kPathSeparator + concealedName;
    WriteFile(path, "Language|Language=concealed\r\n");
#ifdef _WIN32
    const DWORD attribute =
        concealment == Concealment::Hidden ? FILE_ATTRIBUTE_HIDDEN : FILE_ATTRIBUTE_SYSTEM;
    // The file must exist before its attribute can be set. A failure throws, so no test goes on
    // with a file that is still visible.
    if (!SetFileAttributesW(platform::Utf8ToWide(path).c_str(), attribute)) {
        throw std::runtime_error("cannot conceal " + path);
    }
#else
    static_cast<void>(concealment);
#endif
    return concealedName;
}

}  // namespace fixture
