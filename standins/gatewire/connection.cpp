#include "standins/gatewire/connection.h"

#include <utility>

#include "bus/function_code.h"
#include "bus/records/messages.h"
#include "bus/text.h"
#include "bus/wire_line.h"

namespace gatewire {
namespace {

constexpr char kLinkLost[] = "网络连接中断！";
constexpr char kGarbled[] = "服务器的应答格式错误！";
constexpr char kLineBreak[] = "请求中不能含有换行符！";

// A reply repeats the request's address and number.
std::string ReplyPrefix(std::string_view request) {
    constexpr int kAddressField = 2;
    return Format("A|%s|%s|", GetLineField(request, kAddressField), GetLineField(request, kRequestNoField));
}

// What the record asks for that only the broker's own library can give. It is refused, never replaced by a plain link.
std::string FindUnsupported(const ServerRecord& server) {
    if (server.useSsl) return "模拟通讯库不支持SSL连接！";
    if (server.certificateType != 0 || server.certificateInfo[0]) return "模拟通讯库不支持证书登录！";
    if (server.proxy.type != ProxyType::None) {
        return Format("模拟通讯库不支持代理服务器(%s:%d)！", FieldText(server.proxy.host), server.proxy.port);
    }
    return FieldText(server.loginLine).find('\n') == std::string_view::npos ? "" : kLineBreak;
}

}  // namespace

int Connection::Open(std::string& text) {
    if (const int result = LogIn(text); result != kConnected) return result;
    SetState(LinkState::Up);
    if (m_reader.Start([this] { Run(); })) return kConnected;
    SetState(LinkState::Down);
    text = "无法启动接收线程！";
    return kNetworkFailure;
}

void Connection::Close() {
    m_closing = true;
    m_stop.Set();
    m_reader.Join();
    SetState(LinkState::Down);
}

int Connection::LogIn(std::string& text) {
    const ServerRecord server = Server();
    text = FindUnsupported(server);
    if (!text.empty()) return kLoginRefused;

    const std::string host(FieldText(server.host));
    auto socket = std::make_shared<LineSocket>(m_stop);
    if (!socket->Connect(host, server.port, m_settings.connectTimeoutMs)) {
        text = Format("无法连接服务器(%s:%d)！", host, server.port);
        return kNetworkFailure;
    }

    const std::string_view login = FieldText(server.loginLine);
    Trace(login);
    const auto reply = socket->SendLine(login) ? socket->ReadLine(m_settings.replyTimeoutMs) : std::nullopt;
    if (!reply || !reply->starts_with(ReplyPrefix(login)) || reply->size() > kMaxCellText) {
        text = reply ? kGarbled : "服务器没有应答登录请求！";
        return kNetworkFailure;
    }
    if (!IsReplySuccess(*reply + kFieldSeparator, text)) return kLoginRefused;

    text = *reply;
    const std::lock_guard lock(m_lock);
    m_socket = std::move(socket);
    m_lastRequest.clear();
    return kConnected;
}

bool Connection::Exchange(int functionCode, HANDLE cancelEvent, std::string_view line, std::string& reply) {
    if (line.find('\n') != std::string_view::npos) {
        reply = kLineBreak;
        return false;
    }
    const FunctionCode function{functionCode};
    const std::string prefix = ReplyPrefix(line);
    std::shared_ptr<LineSocket> socket;
    {
        const std::lock_guard lock(m_lock);
        // The records of a list went with the link on which it was asked for.
        if (!m_socket || (function == FunctionCode::NextRecord && prefix != m_lastRequest)) {
            reply = kLinkLost;
            return false;
        }
        socket = m_socket;
        m_lastRequest = prefix;
        m_awaiting = true;
    }
    if (function != FunctionCode::NextRecord) {
        m_repliesAreSecret =
            function == FunctionCode::QuoteServerList || function == FunctionCode::QueryMonitorCenterKey;
    }

    Trace(line);
    socket->SendLine(line);  // a failure ends the link, which settles the exchange
    const HANDLE events[] = {m_settled.Handle(), cancelEvent};
    const DWORD woken = WaitForMultipleObjects(cancelEvent ? 2 : 1, events, FALSE, m_settings.replyTimeoutMs);

    std::unique_lock lock(m_lock);
    m_awaiting = false;
    if (woken != WAIT_OBJECT_0) m_settled.Clear();  // the reply may have come since
    const Outcome outcome =
        std::exchange(m_outcome, std::nullopt)
            .value_or(Outcome{false, woken == WAIT_TIMEOUT ? "等待服务器应答超时！" : "通讯操作被取消！"});
    lock.unlock();
    reply = outcome.text;
    if (outcome.replied && !m_repliesAreSecret) Trace(reply);
    return outcome.replied;
}

void Connection::Run() {
    do {
        const std::string reason = ReadUntilLost();
        if (!m_closing) SetState(LinkState::Relinking);
        const std::lock_guard lock(m_lock);
        m_socket.reset();
        Settle({false, reason});
    } while (!m_closing && Relink());

    if (m_closing) return;
    SetState(LinkState::Down);
    // Both kinds of new login are asked for in the trade connection's name.
    m_settings.reconnect(0, m_number != 0);
}

std::string Connection::ReadUntilLost() {
    // Only this thread changes m_socket while it runs.
    while (const std::optional<std::string> line = m_closing ? std::nullopt : m_socket->ReadLine()) {
        if (line->starts_with("P|")) {
            m_settings.onPush(m_number, line->c_str(), static_cast<int>(line->size() + 1));
        } else if (line->starts_with("A|")) {
            // The late reply to a request that was given up matches nothing.
            const std::lock_guard lock(m_lock);
            if (line->starts_with(m_lastRequest)) Settle({true, *line});
        } else {
            return kGarbled;
        }
    }
    return kLinkLost;
}

// The same server at once; after that, and after a pause each, the ones that the terminal names.
bool Connection::Relink() {
    for (int attempt = 0; attempt < m_settings.relinkAttempts; ++attempt) {
        if (attempt > 0) {
            if (m_stop.Wait(m_settings.relinkPauseMs)) return false;
            ServerRecord server = Server();
            if (m_settings.nextServer(m_number, server.host, &server.port)) SetServer(server);
        }
        std::string text;
        const int result = LogIn(text);
        if (result == kConnected) {
            SetState(LinkState::Up);
            return true;
        }
        m_settings.log(static_cast<int>(LogType::Failure), text.c_str());
        if (result == kLoginRefused) break;  // repeating a wrong password would lock the account
    }
    return false;
}

// Under the lock.
void Connection::Settle(Outcome outcome) {
    if (!std::exchange(m_awaiting, false)) return;
    m_outcome = std::move(outcome);
    m_settled.Set();
}

void Connection::SetState(LinkState state) {
    const LinkState previous = m_state.exchange(state);
    if (previous != state) m_settings.onLinkState(m_number, static_cast<int>(previous), static_cast<int>(state));
}

void Connection::Trace(std::string_view text) const {
    m_settings.log(static_cast<int>(LogType::ProtocolTrace), std::string(text).c_str());
}

ServerRecord Connection::Server() const {
    const std::lock_guard lock(m_lock);
    return m_server;
}

void Connection::SetServer(const ServerRecord& server) {
    const std::lock_guard lock(m_lock);
    m_server = server;
}

int Connection::LocalPort() const {
    const std::lock_guard lock(m_lock);
    return m_socket ? m_socket->LocalPort() : 0;
}

}  // namespace gatewire
