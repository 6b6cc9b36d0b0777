// Hostshell.exe: the program that a broker would supply to run the terminal's libraries.
#include <winsock2.h>

#include "bus/bus_names.h"
#include "bus/dll_link.h"
#include "bus/files.h"
#include "bus/text.h"
#include "standins/hostshell/host_app.h"
#include "standins/hostshell/host_box.h"
#include "winkit/resources.h"

namespace {

// Both are set before any other thread starts.
HostApp* theHost;
BusEntry* theFrame;

int Route(const BusCall& call) {
    if (call.IsFor(kHostshell)) return call.HasReadableTable() ? theHost->Answer(call) : 0;
    return theFrame ? call.ForwardTo(theFrame) : 0;
}

bool RunFrame(std::string& error) {
    const LoadedLibrary library(GetHostFolder() + "\\Frame.dll");
    BusEntry* const entry = library ? FindBusEntry(library.Handle(), "DoDataTransfer") : nullptr;
    std::string name;
    error = "装载动态连接库Frame.dll失败！";
    if (!entry || !OfferDllLink(entry, ::GetModuleHandleA(nullptr), kHostshell, name, error)) return false;

    error.clear();
    theFrame = entry;
    bool ran = false;
    try {
        ran = theHost->Run(error);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    SendBus(kFrameWindow, "_Terminate");
    theFrame = nullptr;
    return ran;
}

}  // namespace

extern "C" int WINAPI DoDataTransfer(const char* module, const char* command, ParamTable* table, void* result,
                                     int resultSize, char* error, int errorSize) {
    return AnswerGuarded(Route, {module, command, table, result, resultSize, error, errorSize});
}

// Asynchronous work goes to `_Communication` `_SADoFunction`, through the other entry.
extern "C" int WINAPI SADoDataTransfer(const char*, const char*, ParamTable*, void*, int, char*, int) {
    return 0;
}

int main() {
    HostApp host;
    theHost = &host;
    const ResourceLibrary resources(GetHostFolder() + "\\Resources.dll");
    WSADATA sockets;
    std::string error;
    // The libraries name many of their files relative to the current folder.
    if (!::SetCurrentDirectoryA(GetHostFolder().c_str())) {
        error = "无法进入安装目录：" + GetHostFolder();
    } else if (!resources) {
        error = "装载动态连接库Resources.dll失败！";
    } else if (::WSAStartup(MAKEWORD(2, 2), &sockets) != 0) {
        error = "网络初始化失败！";
    } else if (RunFrame(error)) {
        return EXIT_SUCCESS;
    }
    RunHostBox("启动失败", error.empty() ? "功能模块不完整，请检查Modules.ini！" : error, MB_OK);
    return EXIT_FAILURE;
}
