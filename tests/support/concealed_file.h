// Files the system keeps out of folder listings, for tests of those listings.
#pragma once

#include <string>

namespace fixture {

enum class Concealment { Hidden, System };

// Writes a concealed file into `folder` and gives its name: `name` with the hidden or system
// attribute on Windows; "." + `name` on POSIX, where a dot-name is what hides a file and no
// file is a system file.
std::string WriteConcealedFile(const std::string& folder, const std::string& name,
                               Concealment concealment);

}  // namespace fixture
