// A main window in a fresh program folder, driven by messages, for the tests of browsing.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_ids.h"
#include "app/windows/frm_main.h"
#include "window_test_support.h"

namespace apptest {

class MainWindowTest : public ::testing::Test {
protected:
    // The folder the test's files go in; AppDir and IniPath point into it.
    virtual std::string FolderName() const { return "browse"; }

    void SetUp() override {
        folder = UseFreshAppDir(FolderName());
        ResetLanguage();
        main.errorBox = [this](HWND owner, const std::string& text, const std::string& title) {
            EXPECT_EQ(owner, window);
            EXPECT_EQ(title, "Fotoskop");
            messages.push_back(text);
        };
        window = main.Create(GetModuleHandleW(nullptr));
        ASSERT_NE(window, nullptr);
        txtOut = GetDlgItem(window, IDC_MAIN_TXTOUT);
    }
    void TearDown() override {
        if (IsWindow(window)) DestroyWindow(window);
        TakeQuitMessage();
    }

    void Command(int id) { SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    std::string Report() const { return WindowText(txtOut); }
    std::string Title() const { return WindowText(window); }
    bool Greyed(UINT id) const {
        return (GetMenuState(GetMenu(window), id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }
    // The picture pane's worker reads the shown photo for a moment, and meanwhile the file
    // cannot be replaced or deleted: a test that changes a photo waits for it first.
    bool WaitForPicture() { return PumpUntil([&] { return !main.Preview().Decoding(); }); }
    // A photo of that name in the test's folder; its full path.
    std::string Photo(const std::string& name, const std::string& model = "Canon EOS 5D") {
        WaitForPicture();
        const std::string path = folder + name;
        WriteSampleJpeg(path, model);
        return path;
    }

    void RemovePhoto(const std::string& path) {
        WaitForPicture();
        std::filesystem::remove(fixture::FsPath(path));
    }

    std::string folder;
    // The texts of the failure boxes the window showed, in their order.
    std::vector<std::string> messages;
    FrmMain main;
    HWND window = nullptr;
    HWND txtOut = nullptr;
};

}  // namespace apptest
