#pragma once

#include "bus/request_record.h"

// Request records, chained through their own links. The queue's owner locks it. Records that are left at the end are
// freed.
class RequestQueue {
public:
    RequestQueue() = default;
    RequestQueue(const RequestQueue&) = delete;
    ~RequestQueue();

    RequestRecord* Head() const { return m_head; }

    void Append(RequestRecord& record) { LinkAfter(m_tail, record); }
    // Behind all records of the same or a higher priority, and behind a head that is being sent.
    void InsertByPriority(RequestRecord& record);

    // Null when the queue is empty.
    RequestRecord* PopHead();

private:
    void LinkAfter(RequestRecord* previous, RequestRecord& record);

    RequestRecord* m_head = nullptr;
    RequestRecord* m_tail = nullptr;
};
