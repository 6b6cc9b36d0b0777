#include "communication/connections/receive_queue.h"

#include "bus/calls/frame_calls.h"
#include "bus/records/host_callbacks.h"

void ReceiveQueue::PostToReceiveQueue(RequestRecord& record) {
    Post(record, GetMainWndHandle());
}

bool ReceiveQueue::QueuePushData(int connection, std::string_view text) {
    const HWND mainWindow = GetMainWndHandle();
    OwnedRequest record(mainWindow ? AllocGlobalRecord<RequestRecord>() : nullptr);
    if (!record) return false;
    record->results = ResultSet::New(1);
    if (!record->results) return false;

    record->results->Append(text);
    record->connection = connection;
    record->state = RequestState::Done;
    CopyText(record->replyCommand, kReceivePushData);
    Post(*record.release(), mainWindow);
    return true;
}

RequestRecord* ReceiveQueue::PopReceiveQueue() {
    const std::lock_guard lock(m_lock);
    return m_records.PopHead();
}

void ReceiveQueue::Post(RequestRecord& record, HWND mainWindow) {
    {
        const std::lock_guard lock(m_lock);
        m_records.Append(record);
    }
    if (mainWindow) PostMessageA(mainWindow, kRepliesWaitingMessage, 0, 0);
}
