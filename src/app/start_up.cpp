#include "app/start_up.h"

#include "app/browse/start_file.h"
#include "app/ole_session.h"
#include "app/settings/preview_setting.h"
#include "app/settings/settings_file.h"
#include "app/windows/frm_main.h"
#include "app/windows/screen_scale.h"
#include "app/windows/window_step.h"
#include "common/app_paths.h"
#include "language/lang_table.h"
#include "platform/win32/command_line.h"
#include "styles/control_library.h"
#include "styles/style_manifest.h"

namespace {

int RunMessageLoop(FrmMain& window) {
    MSG message;
    BOOL got;
    // GetMessageW gives 0 for WM_QUIT but -1 for an error, so a plain truth test would go on
    // looping after a failure.
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        if (window.PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // After WM_QUIT, wParam carries the exit code; a failed GetMessageW ends the program with 1.
    return got == 0 ? static_cast<int>(message.wParam) : 1;
}

}  // namespace

int Main(HINSTANCE instance) {
    // Declared before the window, so it is destroyed after it.
    const OleSession ole;
    // Has to come before a window is made, as the system settles the process's awareness by then.
    DeclareDpiAware();
    RegisterControlLibrary("comctl32.ocx", true);
    AppDir = ExecutableDir();
    IniPath = AppDir + ExecutableBaseName() + ".ini";
    RunStep([] {
        // Only "0" turns the styles off; a missing, empty or other value leaves them on.
        AppSettings.UseStyleXP = ReadIni(IniPath, "Settings", "UseStyleXP", "1") != "0";
    });
    if (AppSettings.UseStyleXP) RunStep(WriteStyleManifest);
    RunStep([] { AppSettings.Language = ReadIni(IniPath, "Settings", "Language", ""); });
    RunStep([] { AppSettings.ShowPreview = ReadShowPreview(); });
    LoadLanguageFile(AppSettings.Language);

    FrmMain window;
    if (window.Create(instance) == nullptr) return 1;
    window.Show();
    // A file handed over at the start opens once the window is there, as if chosen in the open
    // dialog.
    RunStep([&] {
        if (const std::optional<std::string> file = FileToOpenAtStart(platform::ProgramArguments()))
            window.OpenFile(*file);
    });
    return RunMessageLoop(window);
}
