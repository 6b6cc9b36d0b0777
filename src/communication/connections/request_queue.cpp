#include "communication/connections/request_queue.h"

#include <utility>

RequestQueue::~RequestQueue() {
    while (m_head) FreeRequestRecord(PopHead());
}

void RequestQueue::InsertByPriority(RequestRecord& record) {
    RequestRecord* previous = m_tail;
    while (previous && previous->priority < record.priority && previous->state != RequestState::Sending) {
        previous = previous->previous;
    }
    LinkAfter(previous, record);
}

RequestRecord* RequestQueue::PopHead() {
    RequestRecord* record = m_head;
    if (!record) return nullptr;
    m_head = std::exchange(record->next, nullptr);
    (m_head ? m_head->previous : m_tail) = nullptr;
    return record;
}

void RequestQueue::LinkAfter(RequestRecord* previous, RequestRecord& record) {
    record.previous = previous;
    record.next = std::exchange(previous ? previous->next : m_head, &record);
    (record.next ? record.next->previous : m_tail) = &record;
}
