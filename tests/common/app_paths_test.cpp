/*
 * Checks that the executable's folder ends in exactly one separator and that folder plus file name
 * gives its full path. The expected name is this test program's own, so renaming it breaks the
 * test.
 */
#include "common/app_paths.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"

namespace {

TEST(AppPaths, FolderAndBaseNameMakeTheExecutablePath) {
    const std::string folder = ExecutableDir();
    ASSERT_GE(folder.size(), 2u);
    EXPECT_EQ(folder.back(), platform::kPathSeparator);
    EXPECT_NE(folder[folder.size() - 2], platform::kPathSeparator);
    EXPECT_EQ(ExecutableBaseName(), "test_common");
#ifdef _WIN32
    EXPECT_EQ(platform::ExecutablePath(), folder + "test_common.exe");
#else
    EXPECT_EQ(platform::ExecutablePath(), folder + "test_common");
#endif
}

}  // namespace
