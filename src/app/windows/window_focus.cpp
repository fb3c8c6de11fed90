#include "app/windows/window_focus.h"

void FocusMemory::OnActivate(HWND window, WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(window, focus)) control_ = focus;
        return;
    }
    // A minimized window takes no focus.
    if (HIWORD(wParam) != 0) return;
    SetFocus(control_ && IsChild(window, control_) ? control_ : window);
}
