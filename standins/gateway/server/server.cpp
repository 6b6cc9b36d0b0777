#include "standins/gateway/server/server.h"

#include "standins/gateway/server/book_commands.h"

namespace gateway {

bool Server::Listen() {
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<u_short>(m_books.settings.port));
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    int size = sizeof address;
    m_listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (bind(m_listener, generic, size) != 0 || listen(m_listener, SOMAXCONN) != 0 ||
        getsockname(m_listener, generic, &size) != 0) {
        return false;
    }
    m_books.settings.port = ntohs(address.sin_port);
    return true;
}

void Server::Run() {
    const std::chrono::milliseconds quoteInterval(m_books.settings.controlled ? 0 : m_books.settings.quoteIntervalMs);
    if (quoteInterval.count() > 0) m_nextQuoteStep = Clock::now() + quoteInterval;
    for (;;) {
        WaitAndReceive();
        m_faults.Release(Clock::now());
        if (Clock::now() >= m_nextQuoteStep) {
            OnQuotesChanged(m_books, m_books.market.Step());
            m_nextQuoteStep = Clock::now() + quoteInterval;
        }
        SendPushes();
        for (const auto& link : m_links) {
            while (const std::optional<std::string> message = link->NextMessage()) {
                if (link->GetDialect() == Link::Dialect::Control) {
                    ServeControl(*link, *message);
                } else {
                    ServeRequest(link, *message);
                }
                SendPushes();
            }
        }
        for (const auto& link : m_links) link->Flush();
        std::erase_if(m_links, [](const auto& link) { return !link->IsOpen(); });
    }
}

void Server::WaitAndReceive() {
    std::vector<WSAPOLLFD> entries;
    for (const auto& link : m_links) entries.push_back(link->PollEntry());
    entries.push_back({m_listener, POLLRDNORM, 0});

    const Clock::time_point due = std::min(m_nextQuoteStep, m_faults.NextDue());
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
    WSAPoll(entries.data(), static_cast<ULONG>(entries.size()),
            static_cast<int>(std::clamp<long long>(wait, 0, 60'000)));

    for (std::size_t i = 0; i < m_links.size(); ++i) {
        if (entries[i].revents & ~POLLWRNORM) m_links[i]->Receive();
    }
    if (entries.back().revents != 0) {
        const SOCKET accepted = accept(m_listener, nullptr, nullptr);
        if (accepted != INVALID_SOCKET) m_links.push_back(std::make_shared<Link>(accepted));
    }
}

void Server::ServeRequest(const std::shared_ptr<Link>& link, const std::string& message) {
    if (m_books.settings.controlled) m_received.push_back(message);
    const Fields request = Split(message);
    const bool isPortal = link->GetDialect() == Link::Dialect::Wirecloak;
    const auto [kind, second, third, fourth] = Take<4>(request);
    const Fault fault = isPortal
                            ? m_faults.Next(PortalFunction(request))
                            : m_faults.NextForRequest(fourth, ToInt(third), link->GetSession().FirstFetchOf(third));

    std::string reply = isPortal ? Join({"A", second, third, fourth}) : Join({"A", second, third});
    try {
        if (fault.action == Fault::Action::Refuse) throw Refusal{fault.text, fault.code};
        if (fault.action == Fault::Action::Answer) {
            reply += fault.text;
        } else {
            reply += Join(isPortal ? AnswerPortal(m_books.settings, request, LoggedInLinks())
                                   : link->GetSession().Answer(m_books, request));
        }
    } catch (const Refusal& refusal) {
        reply += Join({"N", refusal.code, refusal.message});
    }
    if (fault.LosesMessage()) m_lostReplies.push_back(Join({fourth}) + reply);
    m_faults.Send(link, reply, fault);
}

void Server::ServeControl(Link& link, const std::string& message) {
    const Fields fields = Split(message);
    try {
        if (!m_books.settings.controlled) throw Refusal{"started without --control"};
        const Fields lines = RunCommand(Take<2>(fields)[1], DropFirst(fields, 2));
        link.Send(link.Frame(Join({"Y", std::to_string(lines.size())})));
        for (const std::string& line : lines) link.Send(link.Frame(line));
    } catch (const Refusal& refusal) {
        link.Send(link.Frame(Join({"N", refusal.message})));
    }
}

Fields Server::RunCommand(const std::string& command, const Fields& arguments) {
    if (command == "received") return m_received;
    if (command == "lost") return m_lostReplies;
    if (command == "links") return {std::to_string(LoggedInLinks())};

    if (command == "forget") {
        m_received.clear();
    } else if (command == "fault") {
        m_faults.Add(arguments);
    } else if (command == "mend") {
        m_faults.Clear();
    } else if (command == "spare") {
        const int number = ToInt(Take<1>(arguments)[0]);
        if (number <= 0) throw Refusal{"bad request number"};
        m_faults.Spare(number);
    } else if (command == "release") {
        m_faults.Release(Clock::time_point::max());
    } else if (command == "cut") {
        for (const auto& link : m_links) {
            if (link->GetDialect() != Link::Dialect::Control) link->Close();
        }
    } else {
        return RunBookCommand(m_books, command, arguments);
    }
    return {};
}

void Server::SendPushes() {
    for (const Push& push : std::exchange(m_books.pushes, {})) {
        for (const auto& link : m_links) {
            if (link->IsOpen() && link->GetSession().Wants(push))
                m_faults.Send(link, push.line, m_faults.NextForPush(push.line));
        }
    }
}

int Server::LoggedInLinks() const {
    return static_cast<int>(std::ranges::count_if(
        m_links, [](const auto& link) { return link->IsOpen() && link->GetSession().IsLoggedIn(); }));
}

}  // namespace gateway
