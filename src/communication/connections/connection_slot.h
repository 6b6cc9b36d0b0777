#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "bus/threading.h"
#include "communication/connections/receive_queue.h"
#include "outside/gatewire.h"


// One logical connection. While it is open, its worker thread carries out the queued requests one by one, the most
// urgent first. No line is ever sent twice.
class CConnectionSlot {
public:
    explicit CConnectionSlot(ReceiveQueue& finished) : m_finished(finished) {}

    bool IsOpen() const;

    // Logs in, in place of any connection that the slot had. Returns as GW_Connect does.
    int Connect(const ServerRecord& server, std::string& reply, std::string& error);
    // Aborts the running request and fails the queued ones. False, and logged, when the slot was closed.
    bool Disconnect();

    // Has the library link again with this password, if the connection's login is that account's. For any thread.
    void RenewPassword(std::string_view account, std::string_view password);

    // Any thread may call these. They fail, leaving the record to the caller, when the slot is closed. The first waits
    // until the record is finished; after the second it goes to the receive queue.
    bool DoFunction(RequestRecord& record, std::string& error);
    bool SADoFunction(RequestRecord& record, std::string& error);

    // One exchange, beside the queue. `reply` is the reply line, or the reason of a failure. `neverLeft`, when given,
    // tells a failure before the line was handed to the link from one after it.
    bool SendAndReceive(std::string_view line, std::string& reply, bool* neverLeft = nullptr);

private:
    static constexpr int kClosed = -1;

    void Close();
    bool Enqueue(RequestRecord& record, Monitor* waiter, std::string& error);
    void AbortRunningHead();

    // The worker's.
    void ConnectionWorkerThreadProc();
    RequestRecord* WaitForRequest();
    bool RunCommand(RequestRecord& record, const RequestLineBlock& command);
    bool FetchRecords(RequestRecord& record, const RequestLineBlock& command, std::string statusLine);
    bool Exchange(RequestRecord& record, std::string_view line, std::string& reply);
    void CompleteRequest();

    ReceiveQueue& m_finished;
    std::mutex m_lifeLock;  // one Connect or Disconnect at a time; guards the thread
    WorkerThread m_worker;
    std::mutex m_sendLock;  // one exchange at a time
    Event m_cancel;

    mutable Monitor m_lock;  // guards what follows, and the state, abort mark and waiter of the queued records
    int m_number = kClosed;
    ServerRecord m_server;  // as the library has it
    RequestQueue m_queue;
    bool m_cancelIsSet = false;  // spares each exchange a system call
};
