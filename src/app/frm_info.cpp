#include "app/frm_info.h"

// The about dialog with its version data and links is built next; until then the command
// opens nothing.
void ShowInfoDialog(HWND) {}
