// Working windows as a trader does. Input is queued and goes through the real pump, pre-translation included; each
// function returns once it has been handled.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/boxes.h"
#include "winkit/app.h"
#include "winkit/wnd.h"

// Pumps messages until the condition holds. False when it still does not after half a minute.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

// Runs the action from whatever loop pumps next: the way to work a modal dialog.
void Later(std::function<void()> action);

// Points are in the window's client coordinates. The pointer really moves, and a window that holds the mouse gets the
// messages in the window's place.
void MoveMouse(const WindowRef& window, CPoint point, UINT keys = 0);
void MouseDown(const WindowRef& window, CPoint point);
void MouseUp(const WindowRef& window, CPoint point);
void Click(const WindowRef& window, CPoint point);
void Click(const WindowRef& window);  // in its middle
void DoubleClick(const WindowRef& window, CPoint point);
void RightClick(const WindowRef& window, CPoint point);

// To the focused window. The modifier is VK_SHIFT, VK_CONTROL or VK_MENU.
void PressKey(UINT key, UINT modifier = 0);
// Chinese characters are inserted, and so pass no character filter.
void Type(std::string_view text);
// Focuses the edit and types over its text.
void TypeInto(WindowRef edit, std::string_view text);
// Chooses an entry, and notifies the parent as a choice by hand does.
void ChooseEntry(const WindowRef& comboBox, int index);

// Lets the window and its children paint, then saves its picture (see screenshot.h).
void PaintAndSave(const WindowRef& window, const std::string& name);

// A visible, active top-level window with that client size, which records the commands that it gets.
class TestWindow : public CWnd {
public:
    struct Command {
        UINT id;
        UINT code;
        HWND control;

        bool operator==(const Command&) const = default;
    };

    explicit TestWindow(CSize clientSize = {800, 600});

    std::vector<Command> commands;

protected:
    bool OnCommand(UINT id, UINT code, HWND control) override;
};

// While it lives, answers this program's system message boxes with that button and records their texts.
class MessageBoxAnswerer : private CWnd {
public:
    explicit MessageBoxAnswerer(int button = IDOK);

    int answer;
    std::vector<std::string> texts;

private:
    void OnTimer(UINT_PTR id) override;

    ExpectedBoxes m_expected;
    HWND m_answered = nullptr;
};
