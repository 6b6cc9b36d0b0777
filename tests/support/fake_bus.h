#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bus/bus_call.h"

using Items = std::vector<std::string>;

// Makes the test program the router of the bus for as long as it lives. A call goes to the handler set with On, else
// to the real module loaded under that bus name, else it fails. Frame memory is served here, and must all be back
// when the bus ends. Any thread may call.
class FakeBus {
public:
    using Handler = std::function<int(const BusCall&)>;

    FakeBus();
    ~FakeBus();

    void On(const std::string& module, const std::string& command, Handler handler);
    void On(const std::string& module, const std::string& command, int result = 1);

    // Loads a library of the installation folder and links it; returns its entry. It is unloaded with the bus.
    BusEntry* Load(const std::string& library);

    // Lets a library answer the bus name, as the real frame does once a test has linked itself to it as its host.
    // The empty name stands for all that nobody else answers, frame memory included. A null entry ends the route.
    void Route(const std::string& module, BusEntry* entry);

    // The items of every call of that command so far, in order.
    std::vector<Items> Calls(const std::string& module, const std::string& command) const;
    void ForgetCalls();

    std::size_t OutstandingBlocks() const;

    int Dispatch(const BusCall& call);

private:
    using Key = std::pair<std::string, std::string>;

    Handler FindHandler(const BusCall& call);
    int AllocateBlock(const BusCall& call);
    int FreeBlock(const BusCall& call);

    mutable std::mutex m_lock;
    std::map<Key, Handler> m_handlers;
    std::map<Key, std::vector<Items>> m_calls;
    std::map<std::string, BusEntry*> m_routes;
    std::vector<HMODULE> m_libraries;
    std::set<void*> m_blocks;
};
