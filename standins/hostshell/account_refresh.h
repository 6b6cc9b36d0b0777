#pragma once

#include <cstdint>
#include <string>

#include "bus/request_record.h"

class PushHandler;

// Queries the account's lists one after another, so that the tables equal the gateway's books again. The queries are
// routine ones: an order goes before them, and the query that it displaced is repeated.
class AccountRefresh {
public:
    static constexpr char kReplyCommand[] = "_ReceiveAccountList";

    explicit AccountRefresh(PushHandler& pushes) : m_pushes(pushes) {}

    // From the first list, also when it is under way. The hint, if there is one, is shown at the end.
    void Start(std::string hint = {});
    void Stop();
    bool IsRunning() const { return m_running; }
    // Sends the next query when it is due.
    void Poll();
    void OnReply(RequestRecord& record);

private:
    void Advance();
    void Fail(const std::string& error);

    PushHandler& m_pushes;
    std::string m_hint;
    bool m_running = false;
    bool m_awaitingReply = false;
    std::uint16_t m_round = 0;  // travels as the reply kind, so that a reply to an earlier round is known
    std::size_t m_list = 0;
    int m_failures = 0;
    ULONGLONG m_dueAt = 0;
};
