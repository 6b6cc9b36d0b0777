#include "frame/shell/shell_open.h"

#include <shellapi.h>

#include <optional>

#include "bus/text.h"
#include "winkit/app.h"

namespace {

std::optional<std::string> ReadClassValue(const std::string& key) {
    char value[MAX_PATH] = {};
    LONG size = sizeof value;
    if (RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), value, &size) != ERROR_SUCCESS) return std::nullopt;
    return std::string(FieldText(value));
}

std::string LinkErrorText(INT_PTR result) {
    switch (result) {
        case 0: return "The operating system is out\nof memory or resources.";
        case SE_ERR_FNF: return "The specified file was not found.";
        case SE_ERR_PNF: return "The specified path was not found.";
        case SE_ERR_ACCESSDENIED: return "The operating system denied\naccess to the specified file.";
        case SE_ERR_OOM: return "There was not enough memory to complete the operation.";
        case ERROR_BAD_FORMAT: return "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
        case SE_ERR_SHARE: return "A sharing violation occurred. ";
        case SE_ERR_ASSOCINCOMPLETE: return "The filename association is\nincomplete or invalid.";
        case SE_ERR_DDETIMEOUT: return "The DDE transaction could not\nbe completed because the request timed out.";
        case SE_ERR_DDEFAIL: return "The DDE transaction failed.";
        case SE_ERR_DDEBUSY:
            return "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.";
        case SE_ERR_NOASSOC: return "There is no application associated\nwith the given filename extension.";
        case SE_ERR_DLLNOTFOUND: return "The specified dynamic-link library was not found.";
        default: return Format("Unknown Error (%d) occurred.", result);
    }
}

}  // namespace

INT_PTR ShellOpen(const std::string& target, int showCommand, HWND owner) {
    return reinterpret_cast<INT_PTR>(ShellExecuteA(owner, "open", target.c_str(), nullptr, nullptr, showCommand));
}

INT_PTR OpenLink(const std::string& address, int showCommand) {
    const INT_PTR result = ShellOpen(address, showCommand);
    if (IsShellSuccess(result)) return result;
    const auto pageClass = ReadClassValue(".htm");
    const auto command = pageClass ? ReadClassValue(*pageClass + "\\shell\\open\\command") : std::nullopt;
    return command ? static_cast<INT_PTR>(WinExec(BrowserCommandLine(*command, address).c_str(), showCommand)) : result;
}

void ReportLinkError(INT_PTR result) {
    MessageBeep(MB_ICONEXCLAMATION);
    AppMessageBox("Unable to open hyperlink:\n\n" + LinkErrorText(result));
}

std::string BrowserCommandLine(const std::string& registered, const std::string& address) {
    const std::size_t quoted = registered.find("\"%1\"");
    return registered.substr(0, quoted != std::string::npos ? quoted : registered.find("%1")) + " " + address;
}
