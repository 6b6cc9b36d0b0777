#pragma once

#include <mutex>
#include <string_view>

#include "communication/connections/request_queue.h"

// Brings finished asynchronous requests and pushes from any thread to the host's, first in first out. The main window
// is told of each; the host then pops them and owns them.
class ReceiveQueue {
public:
    // Without a main window the reply waits here until the host asks: it may be the outcome of an order.
    void PostToReceiveQueue(RequestRecord& record);

    // False, with the push dropped, when there is no main window or no memory.
    bool QueuePushData(int connection, std::string_view text);

    // Null when none waits.
    RequestRecord* PopReceiveQueue();

private:
    void Post(RequestRecord& record, HWND mainWindow);

    std::mutex m_lock;
    RequestQueue m_records;
};
