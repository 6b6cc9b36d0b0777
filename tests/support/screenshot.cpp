#include "tests/support/screenshot.h"

#include <objidl.h>
// objidl.h declares what gdiplus.h uses.
#include <gdiplus.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// Wine and the window manager each take a moment to bring a drawn window to the display, and tell nobody.
constexpr DWORD kDisplayDelayMs = 200;

bool SavePng(HBITMAP bitmap, const std::string& path) {
    wchar_t widePath[MAX_PATH] = {};
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, MAX_PATH);
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    const bool saved = Gdiplus::Bitmap(bitmap, nullptr).Save(widePath, &kPngEncoder, nullptr) == Gdiplus::Ok;
    Gdiplus::GdiplusShutdown(token);
    return saved;
}

}  // namespace

std::string SaveScreenshot(HWND window, const std::string& name) {
    // A wait for messages is what makes Wine flush this thread's drawing.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
    Sleep(kDisplayDelayMs);

    RECT area, display;
    GetWindowRect(window ? window : GetDesktopWindow(), &area);
    // A maximised window reaches beyond the screen, and a copy that does so comes out black.
    GetWindowRect(GetDesktopWindow(), &display);
    IntersectRect(&area, &area, &display);
    const int width = area.right - area.left, height = area.bottom - area.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    const char* folder = std::getenv("QUORVANE_SCREENSHOTS");
    const std::string path = std::string(folder ? folder : ".") + "\\" + name + ".png";
    EXPECT_TRUE(SavePng(bitmap, path)) << "cannot save " << path;
    DeleteObject(bitmap);
    return path;
}
