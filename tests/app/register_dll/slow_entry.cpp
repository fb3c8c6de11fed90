// A registration library whose register entry runs far past any wait, and that has no
// unregister entry at all.
#include <windows.h>

extern "C" __declspec(dllexport) HRESULT __stdcall DllRegisterServer() {
    Sleep(INFINITE);
    return S_OK;
}
