/*
 * Hands the system's wide-character entry point straight on to Main.
 */
#include <windows.h>

#include "app/start_up.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return Main(instance);
}
