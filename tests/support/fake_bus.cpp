#include "tests/support/fake_bus.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <utility>

#include "bus/dll_link.h"

namespace {

std::atomic<FakeBus*> theBus;

bool IsMemoryCommand(const BusCall& call) {
    return std::string_view(call.command).ends_with("GlobalMemory");
}

}  // namespace

extern "C" int WINAPI DoDataTransfer(const char* module, const char* command, ParamTable* table, void* result,
                                     int resultSize, char* error, int errorSize) {
    FakeBus* bus = theBus;
    return bus ? bus->Dispatch({module, command, table, result, resultSize, error, errorSize}) : 0;
}

extern "C" int WINAPI SADoDataTransfer(const char*, const char*, ParamTable*, void*, int, char*, int) {
    return 0;
}

FakeBus::FakeBus() {
    theBus = this;
}

FakeBus::~FakeBus() {
    for (; !m_libraries.empty(); m_libraries.pop_back()) FreeLibrary(m_libraries.back());
    EXPECT_EQ(OutstandingBlocks(), 0u) << "blocks of frame memory were not freed";
    theBus = nullptr;
}

void FakeBus::On(const std::string& module, const std::string& command, Handler handler) {
    const std::lock_guard lock(m_lock);
    m_handlers[{module, command}] = std::move(handler);
}

void FakeBus::On(const std::string& module, const std::string& command, int result) {
    On(module, command, [result](const BusCall&) { return result; });
}

BusEntry* FakeBus::Load(const std::string& library) {
    HMODULE handle = LoadLibraryA(library.c_str());
    if (!handle) throw std::runtime_error("cannot load " + library);
    m_libraries.push_back(handle);

    BusEntry* entry = FindBusEntry(handle, "DoDataTransfer");
    std::string busName, error;
    if (!OfferDllLink(entry, GetModuleHandleA(nullptr), kFrameWindow, busName, error)) throw std::runtime_error(error);
    Route(busName, entry);
    return entry;
}

void FakeBus::Route(const std::string& module, BusEntry* entry) {
    const std::lock_guard lock(m_lock);
    if (entry) {
        m_routes[module] = entry;
    } else {
        m_routes.erase(module);
    }
}

std::vector<Items> FakeBus::Calls(const std::string& module, const std::string& command) const {
    const std::lock_guard lock(m_lock);
    const auto found = m_calls.find({module, command});
    return found == m_calls.end() ? std::vector<Items>() : found->second;
}

void FakeBus::ForgetCalls() {
    const std::lock_guard lock(m_lock);
    m_calls.clear();
}

std::size_t FakeBus::OutstandingBlocks() const {
    const std::lock_guard lock(m_lock);
    return m_blocks.size();
}

int FakeBus::Dispatch(const BusCall& call) {
    const Handler handler = FindHandler(call);
    return handler ? handler(call) : 0;
}

FakeBus::Handler FakeBus::FindHandler(const BusCall& call) {
    const Key key(call.module ? call.module : "", call.command);
    const std::lock_guard lock(m_lock);
    if (!IsMemoryCommand(call)) {
        Items& items = m_calls[key].emplace_back();
        for (int index = 0; index < call.Count(); ++index) items.emplace_back(call.Text(index));
    }

    if (const auto handler = m_handlers.find(key); handler != m_handlers.end()) return handler->second;
    auto route = m_routes.find(key.first);
    // The host's own commands must not go round to the frame that sent them here.
    if (route == m_routes.end() && !call.IsFor(kHostshell)) route = m_routes.find("");
    if (route != m_routes.end()) return std::bind(&BusCall::ForwardTo, std::placeholders::_1, route->second);

    if (!IsMemoryCommand(call)) return nullptr;
    return std::bind_front(key.second.starts_with("_Alloc") ? &FakeBus::AllocateBlock : &FakeBus::FreeBlock, this);
}

int FakeBus::AllocateBlock(const BusCall& call) {
    // Frame memory comes with whatever was in it; a pattern shows up code that relies on zeros.
    void* block = std::malloc(call.resultSize);
    std::memset(block, call.Is("_AllocTrueGlobalMemory") ? 0 : 0xCD, call.resultSize);
    *static_cast<void**>(call.result) = block;
    const std::lock_guard lock(m_lock);
    return m_blocks.insert(block).second;
}

int FakeBus::FreeBlock(const BusCall& call) {
    void* block = std::exchange(*static_cast<void**>(call.result), nullptr);
    const std::lock_guard lock(m_lock);
    if (block && !m_blocks.erase(block)) {
        ADD_FAILURE() << "a block of frame memory was freed twice, or never allocated";
        return 0;
    }
    std::free(block);
    return 1;
}
