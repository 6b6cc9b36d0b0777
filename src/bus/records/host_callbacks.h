// The two functions whose addresses the host gives the communication module at `_Initialize`. They are called on the
// portal library's threads, and must not wait for a request or close a connection.
#pragma once

#include <windows.h>

// `state` is a LinkState.
using HostLinkStateCallback = void WINAPI(int connection, int state);

// Nonzero when the host has dealt with the push; otherwise it is queued for `_ReceiveComData`, as a record with an
// empty reply module, this reply command, and the push as its only status line.
using HostPushCallback = int WINAPI(int connection, const char* text);
inline constexpr char kReceivePushData[] = "_ReceivePushData";
