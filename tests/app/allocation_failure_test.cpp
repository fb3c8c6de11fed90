// No allocation failure ends the program: the window step it hits is skipped and the windows
// go on. The test executable's operator new fails once, at a chosen allocation.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "app/app_ids.h"
#include "app/windows/frm_info.h"
#include "app/windows/frm_main.h"
#include "app/windows/frm_opt.h"
#include "language/lang_table.h"
#include "window_test_support.h"

namespace {
// How many allocations succeed before one fails; below 0, none fails.
std::atomic<long> g_allocationsBeforeFailure{-1};
}  // namespace

void* operator new(std::size_t size) {
    if (g_allocationsBeforeFailure.load() >= 0 && g_allocationsBeforeFailure.fetch_sub(1) == 0)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// The replacement new takes its memory from malloc, so free gives it back.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

// One pass through what a user does: start, open a file, switch the language, open both
// dialogs and close; true when the planned failure happened in it.
bool RunWindowsWithFailureAt(long allocation, const std::string& jpeg) {
    g_allocationsBeforeFailure = allocation;
    {
        FrmMain main;
        if (const HWND window = main.Create(GetModuleHandleW(nullptr))) {
            main.ShowPictureInfo(jpeg);
            SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDM_LANGUAGE_FIRST + 1, 0), 0);
            SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDM_EDIT_COPY_ALL, 0), 0);
            FrmOpt settings;
            if (settings.Create(window)) DestroyWindow(settings.Window());
            FrmInfo about;
            if (about.Create(window)) DestroyWindow(about.Window());
            SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDM_LANGUAGE_FIRST, 0), 0);
            DestroyWindow(window);
        }
    }
    const bool failed = g_allocationsBeforeFailure.load() == -1;
    g_allocationsBeforeFailure = -1;
    apptest::TakeQuitMessage();
    return failed;
}

TEST(AllocationFailure, NoFailedAllocationEndsTheWindows) {
    const std::string folder = apptest::UseFreshAppDir("allocation-failure");
    apptest::ResetLanguage();
    apptest::WriteLanguageFile("English.lng", "Language|Language=English\r\nMain|cmdExit=Exit\r\n"
                                              "FontName=Arial\r\nMain|mnuFile=&File\r\n");
    const std::string jpeg = folder + "photo.jpg";
    apptest::WriteSampleJpeg(jpeg);
    // Each pass fails at a later allocation, until a pass has no failure left to meet.
    long allocation = 0;
    while (RunWindowsWithFailureAt(allocation, jpeg)) ++allocation;
    EXPECT_GT(allocation, 100);

    // With nothing failing, the windows still do their work.
    FrmMain main;
    const HWND window = main.Create(GetModuleHandleW(nullptr));
    ASSERT_NE(window, nullptr);
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDM_LANGUAGE_FIRST + 1, 0), 0);
    EXPECT_EQ(apptest::WindowText(GetDlgItem(window, IDC_MAIN_CMDEXIT)), "Exit");
    DestroyWindow(window);
    apptest::TakeQuitMessage();
    apptest::ResetLanguage();
}

}  // namespace
