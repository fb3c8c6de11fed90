// One owner type for the Win32 handles the program keeps: a unique_ptr with the release
// function of the handle's kind.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <memory>
#include <type_traits>

template <auto Release>
struct HandleRelease {
    template <typename Handle>
    void operator()(Handle handle) const {
        Release(handle);
    }
};

template <typename Handle, auto Release>
using OwnedHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleRelease<Release>>;

using ModuleHandle = OwnedHandle<HMODULE, FreeLibrary>;
using KernelHandle = OwnedHandle<HANDLE, CloseHandle>;
using FontHandle = OwnedHandle<HFONT, DeleteObject>;
using GlobalMemory = OwnedHandle<HGLOBAL, GlobalFree>;

// COM objects are released, whatever their interface.
struct ComRelease {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <typename Interface>
using ComObject = std::unique_ptr<Interface, ComRelease>;

// The object a COM call makes through its out parameter: `make` gets the parameter's address
// and returns the call's result. Null when the call fails.
template <typename Interface, typename Make>
ComObject<Interface> MakeComObject(Make&& make) {
    Interface* made = nullptr;
    const HRESULT result = make(&made);
    if (FAILED(result)) {
        if (made != nullptr) made->Release();
        return nullptr;
    }
    return ComObject<Interface>(made);
}
