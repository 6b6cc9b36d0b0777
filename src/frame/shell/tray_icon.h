#pragma once

#include <windows.h>

#include <string_view>

// Needs windows.h before it.
#include <shellapi.h>

// A window's icon in the notification area. Its picture and tip may change while it is not there.
class TrayIcon {
public:
    static constexpr UINT kId = 1125;

    TrayIcon() = default;
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;
    ~TrayIcon() { Remove(); }

    // The window gets `message` with kId and the mouse message.
    void Attach(HWND window, UINT message);
    // The icon stays the caller's.
    void Set(HICON icon, std::string_view tip);
    void Add();
    void Remove();

private:
    NOTIFYICONDATAA m_record{.cbSize = sizeof m_record, .uID = kId, .uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP};
    bool m_added = false;
};
