// Handing files and web addresses to the programs that Windows has for them. Results are the shell's own codes.
#pragma once

#include <windows.h>

#include <string>

constexpr bool IsShellSuccess(INT_PTR result) {
    return result > 32;
}

INT_PTR ShellOpen(const std::string& target, int showCommand, HWND owner = nullptr);

// When the shell cannot open the address, the program that opens web pages is started directly.
INT_PTR OpenLink(const std::string& address, int showCommand);
void ReportLinkError(INT_PTR result);

// The registered command line of a browser, with the address in place of its placeholder.
std::string BrowserCommandLine(const std::string& registered, const std::string& address);
