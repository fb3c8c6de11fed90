// Saving copies of the shown photo for sharing: without the location, without any metadata.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_ids.h"
#include "app/windows/copy_saved_box.h"
#include "main_window_fixture.h"
#include "platform/platform.h"
#include "support/camera_content.h"
#include "support/description_files.h"
#include "support/exif_builder.h"

namespace {

// What one call of the box after a successful save was given to show.
struct SavedBox {
    std::string text;
    std::string title;
    std::string openCaption;
};

// Puts recorders in place of the main window's dialogs, so that a save command runs to its end
// without a user. A test fills answers and openCopy first, sends the command, then looks at
// requests, errors and saved.
class SaveCopy : public apptest::MainWindowTest {
protected:
    std::string FolderName() const override { return "save-copy"; }

    void SetUp() override {
        // The base goes first, so that nothing it sets on main can replace the hooks below.
        apptest::MainWindowTest::SetUp();
        main.saveDialog = [this](const SaveRequest& request) {
            requests.push_back(request);
            // With no answers left the dialog gives back an empty name, rather than taking the
            // front of an empty vector.
            if (answers.empty()) return std::string();
            // Each dialog uses up one answer, in order, so two entries serve a first question and
            // its repetition.
            const std::string answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        };
        main.errorBox = [this](HWND owner, const std::string& text, const std::string& title) {
            EXPECT_EQ(owner, window);
            errors.push_back(title + ": " + text);
        };
        main.copySavedBox = [this](HWND owner, const std::string& text, const std::string& title,
                                   const std::string& openCaption) {
            EXPECT_EQ(owner, window);
            saved.push_back({text, title, openCaption});
            // Stands for the user's choice in the box: true opens the copy just saved, false stays
            // with the photo.
            return openCopy;
        };
    }
    // A photo of every container from the camera content, with its GPS position.
    std::string CameraPhoto(const std::string& name, const std::string& format) {
        WaitForPicture();
        for (const fixture::ContainerSample& sample :
             fixture::InEveryContainer(fixture::CanonCameraContent(), fixture::Order::LittleEndian, 500)) {
            if (sample.format == format) {
                fixture::WriteFile(folder + name, sample.bytes);
                return folder + name;
            }
        }
        // A format that no sample carries fails the test by its name, instead of passing on an
        // empty path unnoticed.
        ADD_FAILURE() << format;
        return {};
    }
    std::string Bytes(const std::string& path) const {
        std::string bytes;
        platform::ReadWholeFile(path, bytes);
        return bytes;
    }

    std::vector<std::string> answers;
    std::vector<SaveRequest> requests;
    std::vector<std::string> errors;
    std::vector<SavedBox> saved;
    bool openCopy = false;
};

TEST_F(SaveCopy, TheItemsAreGreyedUnlessAPhotoThatCanBeCopiedIsShown) {
    EXPECT_TRUE(Greyed(IDM_FILE_SAVE_NO_GPS));
    EXPECT_TRUE(Greyed(IDM_FILE_SAVE_NO_META));
    // Sent in spite of the greyed item: with no photo shown, the command itself must not bring up
    // a dialog.
    Command(IDM_FILE_SAVE_NO_GPS);
    EXPECT_TRUE(requests.empty());
    const struct {
        const char* name;
        const char* format;
        bool copied;
    } photos[] = {
        {"camera.jpg", "jpeg", true}, {"camera.heic", "heif", true}, {"camera.png", "png", true},
        {"camera.webp", "webp", true}, {"camera.tif", "tiff", false}, {"camera.cr3", "cr3", false},
    };
    for (const auto& photo : photos) {
        SCOPED_TRACE(photo.name);
        main.OpenFile(CameraPhoto(photo.name, photo.format));
        EXPECT_EQ(Greyed(IDM_FILE_SAVE_NO_GPS), !photo.copied);
        EXPECT_EQ(Greyed(IDM_FILE_SAVE_NO_META), !photo.copied);
        // The report of a photo that can be copied ends its GPS section with the hint.
        const std::string hint = "  (Kopie ohne Standort: Strg+Umschalt+S)\r\n";
        // The leading line break requires the hint to start a line of its own. The comparison
        // works both ways: the TIFF and CR3 reports must not end with it.
        EXPECT_EQ(Report().ends_with("\r\n" + hint), photo.copied) << Report();
    }
}

TEST_F(SaveCopy, ACopyWithoutLocationIsProposedBesideThePhotoAndCanBeOpened) {
    const std::string photo = CameraPhoto("Urlaub.jpg", "jpeg");
    main.OpenFile(photo);
    const std::string copy = folder + "Urlaub (ohne Standort).jpg";
    answers = {copy};
    openCopy = true;
    // Ctrl+Shift+S, both keys held.
    BYTE keys[256] = {};
    // Starts from the thread's present key table, so that just the two modifier keys change.
    GetKeyboardState(keys);
    // The high bit of an entry marks the key as held down.
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    MSG press{txtOut, WM_KEYDOWN, 'S', 1, 0, {}};
    const bool taken = main.PreTranslate(press);
    // The keys are let go before anything is checked: a failing ASSERT leaves the test at once,
    // and Ctrl and Shift would stay held for whatever runs next on this thread. That is why the
    // result waits in taken.
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    EXPECT_TRUE(taken);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "Kopie ohne Standort speichern");
    EXPECT_EQ(requests[0].folder, folder);
    // The addition goes between the name and its extension, which is also passed on its own
    // without the dot.
    EXPECT_EQ(requests[0].fileName, "Urlaub (ohne Standort).jpg");
    EXPECT_EQ(requests[0].extension, "jpg");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].text, "Kopie gespeichert: " + copy);
    // The literal is split because a hex escape takes in every hex digit that follows; unsplit,
    // the two letters f would become part of it.
    EXPECT_EQ(saved[0].openCaption, "\xC3\x96" "ffnen");
    EXPECT_TRUE(errors.empty());
    // Opened: the copy's report, without the GPS section.
    EXPECT_EQ(Title(), "Urlaub (ohne Standort).jpg - Fotoskop");
    EXPECT_EQ(Report().find("GPS-Position:"), std::string::npos);
    // The camera model must survive, which tells a copy without location from one without any
    // metadata.
    EXPECT_NE(Report().find("Canon EOS R5"), std::string::npos);
}

// The report shows the sidecar beside the photo; the copy never carries it, and is saved all
// the same in both ways.
TEST_F(SaveCopy, APhotoWithASidecarBesideItIsCopiedBothWays) {
    const std::string photo = CameraPhoto("Urlaub.jpg", "jpeg");
    // Has to be there before the photo is opened, since the report is what takes in its title.
    fixture::WriteFile(folder + "Urlaub.jpg.xmp",
                       fixture::XmpPacket("<dc:title>" +
                                          fixture::AltOf({{"x-default", "Aus der Datei daneben"}}) +
                                          "</dc:title>"));
    main.OpenFile(photo);
    // Makes sure the sidecar really was part of the shown report; otherwise the saves below would
    // not test this case.
    ASSERT_NE(Report().find("Aus der Datei daneben"), std::string::npos);
    const struct {
        int command;
        const char* copy;
    } items[] = {{IDM_FILE_SAVE_NO_GPS, "geteilt.jpg"}, {IDM_FILE_SAVE_NO_META, "ohne alles.jpg"}};
    for (const auto& item : items) {
        SCOPED_TRACE(item.copy);
        answers = {folder + item.copy};
        // Emptied for each round, so that the count of one belongs to this command alone.
        saved.clear();
        Command(item.command);
        // The streamed text is evaluated on failure alone, when errors has a first entry.
        EXPECT_TRUE(errors.empty()) << errors.front();
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0].text, "Kopie gespeichert: " + folder + item.copy);
        // One comparison covers both ways: the model is still found in geteilt.jpg and must be
        // missing from ohne alles.jpg.
        EXPECT_EQ(Bytes(folder + item.copy).find("Canon EOS R5") == std::string::npos,
                  item.command == IDM_FILE_SAVE_NO_META);
    }
}

TEST_F(SaveCopy, TheOriginalsOwnPathIsRefusedAndAnotherNameAsked) {
    const std::string photo = CameraPhoto("Haus.png", "png");
    // Kept from before the attempt, to show byte for byte that the refused save left the photo
    // alone.
    const std::string before = Bytes(photo);
    main.OpenFile(photo);
    const std::string other = folder + "geteilt.png";
    // The first dialog names the photo itself and is refused with an error; the second, asked by
    // the same command, gets a usable name.
    answers = {photo, other};
    Command(IDM_FILE_SAVE_NO_META);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].fileName, "Haus (ohne Metadaten).png");
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match at the start alone, so this pins how the
    // message begins and leaves its rest open.
    EXPECT_EQ(errors[0].rfind("Kopie ohne Metadaten speichern: Die Kopie kann das Foto nicht", 0), 0u);
    EXPECT_EQ(Bytes(photo), before);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(Bytes(other).find("Canon EOS R5"), std::string::npos);
    // Not opened: the photo's report stays.
    EXPECT_EQ(Title(), "Haus.png - Fotoskop");
}

TEST_F(SaveCopy, AnExistingFileIsReplacedOnlyAfterTheDialogsQuestion) {
    main.OpenFile(CameraPhoto("camera.webp", "webp"));
    const std::string older = folder + "older.webp";
    fixture::WriteFile(older, "older copy");
    // The system dialog asked before it gave the name back.
    answers = {older};
    Command(IDM_FILE_SAVE_NO_GPS);
    // One answer was enough: the save replaces the older file without a second question or an
    // error of its own.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_NE(Bytes(older), "older copy");
    EXPECT_TRUE(errors.empty());
}

}  // namespace
