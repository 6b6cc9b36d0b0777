// The system's message boxes, as a test meets them.
#pragma once

#include <windows.h>

#include <string>

// The label that holds the text of a system message box; null for any other window.
HWND SystemBoxLabel(HWND window);
// "caption: text" of a box.
std::string BoxText(HWND box, HWND label);

// While one lives, the test answers this program's boxes itself (MessageBoxAnswerer holds one). Otherwise a box that
// opens in this program, on any of its threads, ends the program at once with the running test failed and the box's
// text: a box that nobody answers would hold the test until its time is up, and one answered by a guess would let
// the test go on along a path that nobody chose.
class ExpectedBoxes {
public:
    ExpectedBoxes();
    ~ExpectedBoxes();
    ExpectedBoxes(const ExpectedBoxes&) = delete;
    ExpectedBoxes& operator=(const ExpectedBoxes&) = delete;
};

// Starts the watch for boxes that nobody expects, for the whole life of the program. It hands `abandon` the reason,
// and `abandon` ends the program.
void WatchForUnexpectedBoxes(void (*abandon)(const char* reason));
