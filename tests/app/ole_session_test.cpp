#include "app/ole_session.h"

#include <gtest/gtest.h>

namespace {

// While the session lasts the thread is in a single-threaded apartment with OLE, as the
// shell's handlers and the picture loader want; afterwards it is in none.
TEST(OleSession, HoldsTheThreadInOleWhileItLasts) {
    {
        const OleSession ole;
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
    }
    const HRESULT afterwards = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    EXPECT_EQ(afterwards, S_OK);
    if (SUCCEEDED(afterwards)) CoUninitialize();
}

}  // namespace
