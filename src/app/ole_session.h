// OLE on the user-interface thread for the program's run: the shell's handlers of web and
// mail addresses are COM objects on current systems, and the picture loader expects it.
#pragma once

#include <ole2.h>

class OleSession {
public:
    OleSession() : initialized_(SUCCEEDED(OleInitialize(nullptr))) {}
    ~OleSession() {
        if (initialized_) OleUninitialize();
    }
    OleSession(const OleSession&) = delete;
    OleSession& operator=(const OleSession&) = delete;

private:
    bool initialized_;
};
