// A registration library whose entries end at once: registering succeeds, unregistering
// reports a failure code. Each leaves its name in the process environment.
#include <windows.h>

extern "C" __declspec(dllexport) HRESULT __stdcall DllRegisterServer() {
    SetEnvironmentVariableW(L"FOTOSKOP_TEST_ENTRY", L"register");
    return S_OK;
}

extern "C" __declspec(dllexport) HRESULT __stdcall DllUnregisterServer() {
    SetEnvironmentVariableW(L"FOTOSKOP_TEST_ENTRY", L"unregister");
    return E_FAIL;
}
