// What the trader's key strokes do before any window sees them.
#pragma once

#include <windows.h>

struct KeyMessage {
    UINT message = 0;
    UINT virtualKey = 0;
    LPARAM keyData = 0;
    HWND target = nullptr;  // without it, the key places no one-key order
};

// One-key orders first, then the global shortcuts, then those of the normal order area. Both return whether the key
// was used.
bool DispatchKeyDown(const KeyMessage& key);
bool PlaceOneKeyOrder(const KeyMessage& key);

// Lets the trader change the shortcut keys.
void RunShortcutSetup();
