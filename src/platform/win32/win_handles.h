// One owner type for the Win32 handles the program keeps: a unique_ptr with the release
// function of the handle's kind.
#pragma once

#include <windows.h>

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
