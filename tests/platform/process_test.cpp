/*
 * Checks what the platform layer reports about the running process and its user settings: the path
 * of the executable and the number separators.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/platform.h"

namespace {

TEST(ExecutablePath, NamesThisTest) {
    const std::string path = platform::ExecutablePath();
#ifdef _WIN32
    const std::string name = "\\test_platform.exe";
    EXPECT_EQ(path.substr(1, 2), ":\\");
#else
    const std::string name = "/test_platform";
    EXPECT_EQ(path.substr(0, 1), "/");
#endif
    // Guards the subtraction below, which is unsigned and would wrap for a shorter path.
    ASSERT_GE(path.size(), name.size());
    EXPECT_EQ(path.substr(path.size() - name.size()), name);
    EXPECT_TRUE(platform::FileAttributes(path));
}

TEST(UserNumberSeparators, AreTwoDifferentTexts) {
    const platform::NumberSeparators separators = platform::UserNumberSeparators();
    EXPECT_FALSE(separators.decimal.empty());
    EXPECT_FALSE(separators.thousands.empty());
    EXPECT_NE(separators.decimal, separators.thousands);
}

#ifndef _WIN32
TEST(UserNumberSeparators, CLocaleGivesPointAndComma) {
    for (const char* locale : {"C", "POSIX", "C.UTF-8"}) {
        SCOPED_TRACE(locale);
        // A null result means that this locale is not installed; the current one stays in force,
        // so the case is skipped.
        if (std::setlocale(LC_ALL, locale) == nullptr) continue;
        const platform::NumberSeparators separators = platform::UserNumberSeparators();
        EXPECT_EQ(separators.decimal, ".");
        EXPECT_EQ(separators.thousands, ",");
    }
    // The locale belongs to the whole process, so it goes back to the one every C program starts
    // with.
    std::setlocale(LC_ALL, "C");
}
#endif

}  // namespace
