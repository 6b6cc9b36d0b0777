#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bus/ini_file.h"
#include "tests/support/fake_bus.h"
#include "winkit/handles.h"

// Makes the test program the host of a freshly loaded Frame.dll, with copies of the shipped ini files, a log folder of
// its own and the real global data. SendBus and the wrappers then reach the frame; `bus` answers as `_Hostshell`.
class FrameHost {
public:
    FrameHost();
    ~FrameHost();

    // Before Initialize: further lines of the modules file. A spy is a module whose answers the test gives.
    void AddModule(const std::string& path, int type = 0);
    void AddSpy(const std::string& busName, int type = 0);
    // Spies answer 0 unless told otherwise.
    void OnSpy(const std::string& busName, const std::string& command, FakeBus::Handler handler);
    void OnSpy(const std::string& busName, const std::string& command, int result);
    // What the spies were sent since the last time, each as "<bus name> <command> <item> ...".
    std::vector<std::string> TakeSpyCalls();

    int Initialize(std::string* error = nullptr);

    std::string PathOf(const std::string& fileName) const { return m_folder + "\\" + fileName; }
    IniFile FrameIni(const std::string& section = "FrameWindow") const { return {PathOf("Frame.ini"), section}; }
    // The entries of the first instance's log, without their times.
    std::vector<std::string> LogEntries() const;

    FakeBus bus;

private:
    static BusEntry AnswerAsSpy;

    std::string m_folder;
    LoadedLibrary m_frame;
    int m_moduleCount = 0;
    std::mutex m_lock;
    std::map<std::string, FakeBus::Handler> m_spyHandlers;
    std::vector<std::string> m_spyCalls;
};
