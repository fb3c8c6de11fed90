#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <iterator>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>
#endif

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

// A run limited to one processor counts one, however many the machine has.
TEST(UsableProcessorCount, IsWhatTheAffinityAllows) {
#ifdef _WIN32
    DWORD_PTR allowed = 0;
    DWORD_PTR present = 0;
    ASSERT_TRUE(GetProcessAffinityMask(GetCurrentProcess(), &allowed, &present));
    ASSERT_NE(allowed, 0u);
    ASSERT_TRUE(SetProcessAffinityMask(GetCurrentProcess(), allowed & (~allowed + 1)));
    EXPECT_EQ(platform::UsableProcessorCount(), 1u);
    ASSERT_TRUE(SetProcessAffinityMask(GetCurrentProcess(), allowed));
#else
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(platform::UsableProcessorCount(), static_cast<std::size_t>(CPU_COUNT(&before)));
    int first = 0;
    while (!CPU_ISSET(first, &before)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(platform::UsableProcessorCount(), 1u);
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
#endif
}

#ifdef _WIN32
TEST(TakeOwnFileTable, IsRefusedOnWindows) {
    std::thread([] { EXPECT_FALSE(platform::TakeOwnFileTable()); }).join();
}
#else
bool IsOpenHere(int descriptor) { return fcntl(descriptor, F_GETFD) != -1; }

int OpenFolder() { return open(".", O_RDONLY | O_DIRECTORY); }

// A thread that takes a table of its own keeps what was open then, and what the process opens
// afterwards is not the thread's.
TEST(TakeOwnFileTable, KeepsWhatTheProcessOpensLaterFromTheThread) {
    const int before = OpenFolder();
    ASSERT_GE(before, 0);
    std::promise<bool> taken;
    std::promise<int> opened;
    std::thread thread([&] {
        taken.set_value(platform::TakeOwnFileTable());
        const int later = opened.get_future().get();
        EXPECT_TRUE(IsOpenHere(before));
        EXPECT_FALSE(IsOpenHere(later));
    });
    EXPECT_TRUE(taken.get_future().get());
    const int later = OpenFolder();
    opened.set_value(later);
    thread.join();
    EXPECT_TRUE(IsOpenHere(later));
    close(before);
    close(later);
}
#endif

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
        if (std::setlocale(LC_ALL, locale) == nullptr) continue;
        const platform::NumberSeparators separators = platform::UserNumberSeparators();
        EXPECT_EQ(separators.decimal, ".");
        EXPECT_EQ(separators.thousands, ",");
    }
    std::setlocale(LC_ALL, "C");
}

// The variables in the order the C library reads them, each in turn naming a C locale while
// the ones before it are unset or empty and the ones after it name another: the program stays
// in its own C locale. (Loaded, the C locale would go by the name it was given.)
TEST(UserNumberSeparators, ACLocaleThatTheEnvironmentNamesIsNotLoaded) {
    const char* const variables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::vector<std::optional<std::string>> before;
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        before.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    for (std::size_t named = 0; named < std::size(variables); ++named) {
        SCOPED_TRACE(variables[named]);
        for (std::size_t i = 0; i < std::size(variables); ++i) {
            if (i < named && i % 2 == 0) unsetenv(variables[i]);
            if (i < named && i % 2 == 1) setenv(variables[i], "", 1);
            if (i == named) setenv(variables[i], "C.utf8", 1);
            if (i > named) setenv(variables[i], "xx_XX.UTF-8", 1);
        }
        platform::UseEnvironmentNumberLocale();
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
        EXPECT_EQ(platform::UserNumberSeparators().thousands, ",");
    }
    for (std::size_t i = 0; i < std::size(variables); ++i) {
        if (before[i]) {
            setenv(variables[i], before[i]->c_str(), 1);
        } else {
            unsetenv(variables[i]);
        }
    }
}
#endif

}  // namespace
