#pragma once

#include <memory>
#include <string>
#include <vector>

#include "standins/gateway/books/books.h"
#include "standins/gateway/server/faults.h"
#include "standins/gateway/server/link.h"

namespace gateway {

// Serves every link from one thread, so the books need no lock and the same requests always give the same lines.
class Server {
public:
    explicit Server(Books& books) : m_books(books) {}

    // Listens on the settings' port of 127.0.0.1; port 0 is replaced by the one that the system chose.
    bool Listen();
    [[noreturn]] void Run();

private:
    void WaitAndReceive();
    void ServeRequest(const std::shared_ptr<Link>& link, const std::string& message);
    void ServeControl(Link& link, const std::string& message);
    Fields RunCommand(const std::string& command, const Fields& arguments);
    void SendPushes();
    int LoggedInLinks() const;

    Books& m_books;
    SOCKET m_listener = INVALID_SOCKET;
    std::vector<std::shared_ptr<Link>> m_links;
    Faults m_faults;
    Fields m_received;
    Fields m_lostReplies;  // each behind its function code
    Clock::time_point m_nextQuoteStep = Clock::time_point::max();
};

}  // namespace gateway
