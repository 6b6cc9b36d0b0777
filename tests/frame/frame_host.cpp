/*
 * Sets up a numbered folder with its own ini files, loads Frame.dll and links it to the test
 * program's bus. The modules file grows by one section per added module, so modules must be added
 * before Initialize passes its path to the frame. Calls that the frame makes to a spy come back
 * through one static function, which records them and looks up the test's answer under a lock. The
 * destructor terminates the frame first and cuts the route afterwards.
 */
#include "tests/frame/frame_host.h"

#include <stdexcept>
#include <utility>

#include "bus/dll_link.h"
#include "bus/files.h"
#include "bus/separated_text.h"
#include "bus/text.h"

namespace {

// AnswerAsSpy is handed out as a plain function pointer and carries no object, so it finds its
// host here. That allows one live host at a time.
FrameHost* theHost;
int theHostCount;

}  // namespace

FrameHost::FrameHost() : m_folder(Format("%s\\Host%d", GetHostFolder(), ++theHostCount)), m_frame("Frame.dll") {
    theHost = this;
    MakePath(m_folder);
    for (const char* file : {"Frame.ini", "Menus.ini", "Colors.ini"}) {
        CopyFileA(CommonConfigPath(file).c_str(), PathOf(file).c_str(), FALSE);
    }
    FrameIni().SetText("LogPathname", PathOf("Log"));
    AddModule("GlobalData.dll");

    BusEntry* const entry = FindBusEntry(m_frame.Handle(), "DoDataTransfer");
    std::string busName, error;
    if (!entry || !OfferDllLink(entry, GetModuleHandleA(nullptr), kHostshell, busName, error) ||
        busName != kFrameWindow) {
        throw std::runtime_error("cannot link the frame");
    }
    bus.Route("", entry);
    bus.On(kHostshell, "_GetSpyEntry", [](const BusCall& call) {
        *call.ResultAs<BusEntry*>() = AnswerAsSpy;
        return 1;
    });
}

FrameHost::~FrameHost() {
    SendBus(kFrameWindow, "_Terminate");
    bus.Route("", nullptr);
    theHost = nullptr;
}

void FrameHost::AddModule(const std::string& path, int type) {
    // Sections count from 1. The constructor's GlobalData.dll takes Model1, so the first spy of a
    // test becomes Model2.
    const IniFile section(PathOf("Modules.ini"), Format("Model%d", ++m_moduleCount));
    section.SetText("ModelDllPathName", path);
    section.SetInt("Type", type);
    IniFile(PathOf("Modules.ini"), "Model").SetInt("ModelCount", m_moduleCount);
}

void FrameHost::AddSpy(const std::string& busName, int type) {
    char spy[MAX_PATH] = {};
    SearchPathA(nullptr, "Spy.dll", nullptr, sizeof spy, spy, nullptr);
    CopyFileA(spy, PathOf(busName + ".dll").c_str(), FALSE);
    AddModule(PathOf(busName + ".dll"), type);
}

void FrameHost::OnSpy(const std::string& busName, const std::string& command, FakeBus::Handler handler) {
    const std::lock_guard lock(m_lock);
    m_spyHandlers[busName + " " + command] = std::move(handler);
}

void FrameHost::OnSpy(const std::string& busName, const std::string& command, int result) {
    OnSpy(busName, command, [result](const BusCall&) { return result; });
}

std::vector<std::string> FrameHost::TakeSpyCalls() {
    const std::lock_guard lock(m_lock);
    return std::exchange(m_spyCalls, {});
}

int WINAPI FrameHost::AnswerAsSpy(const char* module, const char* command, ParamTable* table, void* result,
                                  int resultSize, char* error, int errorSize) {
    const BusCall call{module, command, table, result, resultSize, error, errorSize};
    std::string text = Format("%s %s", module, command);

    std::unique_lock lock(theHost->m_lock);
    // Copied under the lock, so replacing the handler meanwhile cannot disturb the running one. A
    // command without a handler gets an empty entry, which gives the answer 0.
    const FakeBus::Handler handler = theHost->m_spyHandlers[text];
    for (int index = 0; index < call.Count(); ++index) text += Format(" %s", call.Text(index));
    theHost->m_spyCalls.push_back(text);
    // A handler may send bus calls that end in another spy on this thread, and std::mutex cannot
    // be locked twice by one thread.
    lock.unlock();
    return handler ? handler(call) : 0;
}

int FrameHost::Initialize(std::string* error) {
    return SendBus(kFrameWindow, "_Initialize",
                   {PathOf("Modules.ini"), PathOf("Frame.ini"), PathOf("Menus.ini"), PathOf("Colors.ini")}, {}, error);
}

std::vector<std::string> FrameHost::LogEntries() const {
    SYSTEMTIME now;
    GetLocalTime(&now);
    const std::string path = PathOf(Format("Log\\Quorvane_%04d%02d%02d.qzx", now.wYear, now.wMonth, now.wDay));
    std::vector<std::string> entries = SplitLines(ReadFileContents(path).value_or(""));
    // Cuts the time up to the first space. Without a space, npos + 1 wraps to 0 and the entry
    // stays whole.
    for (std::string& entry : entries) entry.erase(0, entry.find(' ') + 1);
    return entries;
}
