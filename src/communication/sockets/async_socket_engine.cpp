#include "communication/sockets/async_socket_engine.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/text.h"

namespace {

enum EventIndex { kStopSignal, kWakeSignal, kFirstSocketEvent };

std::optional<sockaddr_in> Resolve(const ServerAddress& server) {
    sockaddr_in address{AF_INET, htons(static_cast<u_short>(server.port))};
    if (const std::optional<std::uint32_t> dotted = ParseDottedAddress(server.host)) {
        address.sin_addr.s_addr = *dotted;
        return address;
    }
    // An empty name would give this machine's own address.
    const hostent* found = server.host.empty() ? nullptr : gethostbyname(server.host.c_str());
    if (!found || !found->h_addr) return std::nullopt;
    address.sin_addr = *reinterpret_cast<const in_addr*>(found->h_addr);
    return address;
}

bool SendAll(SOCKET socket, std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    return size == 0 || send(socket, bytes.data(), size, 0) == size;
}

bool FailLogged(LogType type, std::string_view text, std::string& error) {
    WriteErrorLog(type, text);
    error = text;
    return false;
}

}  // namespace

bool CAsyncSocketEngine::Start(std::string& error) {
    const std::lock_guard lock(m_lock);
    if (m_thread.IsStarted()) return true;
    if (WSADATA data; WSAStartup(MAKEWORD(2, 2), &data) != 0) {
        error = "WSAStartup Failure";
        return false;
    }
    m_events.resize(kFirstSocketEvent + kMaxSockets);
    const bool hasEvents = std::ranges::all_of(m_events, &Event::operator bool);
    m_running = hasEvents && m_thread.Start([this] { AsyncIoThreadProc(); });
    if (!m_running) {
        error = hasEvents ? "_beginthread Failure" : "WSACreateEvent Failure";
        Reset();
    }
    return m_running;
}

void CAsyncSocketEngine::Stop() {
    if (!m_thread.IsStarted()) return;
    m_events[kStopSignal].Set();
    m_thread.Join();
    const std::lock_guard lock(m_lock);
    Reset();
}

// Under the lock, and without a thread.
void CAsyncSocketEngine::Reset() {
    m_running = false;
    m_sockets = {};
    m_events.clear();
    m_proxy = {};
    m_deadline.reset();
    WSACleanup();
}

bool CAsyncSocketEngine::IsRunning() const {
    const std::lock_guard lock(m_lock);
    return m_running;
}

void CAsyncSocketEngine::SetProxySettings(const ProxySettings& proxy) {
    const std::lock_guard lock(m_lock);
    m_proxy = proxy;
}

void CAsyncSocketEngine::WakeIoThread(std::optional<SocketClock::time_point> deadline) {
    const std::lock_guard lock(m_lock);
    if (!m_running || deadline == m_deadline) return;
    m_deadline = deadline;
    m_events[kWakeSignal].Set();
}

SocketId CAsyncSocketEngine::Connect(const ServerAddress& target, std::string& error) {
    const std::lock_guard lock(m_lock);
    const auto slot = std::ranges::find_if(m_sockets, std::logical_not());
    auto socket = std::make_unique<Socket>();
    socket->target = target;

    Failure failure = !m_running ? kEngineNotStarted : slot == m_sockets.end() ? "连接数超限" : "";
    if (failure.empty()) failure = Open(*socket, m_events[kFirstSocketEvent + (slot - m_sockets.begin())].Handle());
    if (!failure.empty()) {
        FailLogged(LogType::Failure, failure, error);
        return kNoSocket;
    }
    socket->id = ++m_lastId;
    WriteErrorLog(LogType::ProtocolTrace, Format("正在连接(Socket = %d)：%s:%d", socket->id, target.host, target.port));
    *slot = std::move(socket);
    return m_lastId;
}

CAsyncSocketEngine::Failure CAsyncSocketEngine::Open(Socket& socket, HANDLE event) const {
    socket.handle = WSASocketA(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_OVERLAPPED);
    if (socket.handle == INVALID_SOCKET) return "WSASocket Failure";
    if (WSAEventSelect(socket.handle, event, FD_READ | FD_WRITE | FD_CONNECT | FD_CLOSE) != 0) {
        return "WSAEventSelect Failure";
    }

    ServerAddress peer = socket.target;
    if (m_proxy.type == ProxyType::None) {
        WriteErrorLog(LogType::Operation, "不使用代理服务器");
    } else {
        peer = {std::string(FieldText(m_proxy.host)), m_proxy.port};
        socket.proxy.emplace(m_proxy, socket.target);
        WriteErrorLog(LogType::Operation, Format("使用代理服务器。Ip = %s，Port = %d", peer.host, peer.port));
    }
    const std::optional<sockaddr_in> address = Resolve(peer);
    if (!address) return "非法IP或非法域名";
    const bool underWay = connect(socket.handle, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 ||
                          WSAGetLastError() == WSAEWOULDBLOCK;
    return underWay ? "" : "WSAConnect Failure";
}

bool CAsyncSocketEngine::Send(SocketId id, const std::string& text, std::string& error) {
    const std::lock_guard lock(m_lock);
    const std::unique_ptr<Socket>* slot = Find(id);
    if (!slot) return FailLogged(LogType::ProtocolTrace, Format("Socket = %d：指定的连接未找到！", id), error);
    Socket& socket = **slot;
    if (socket.state != State::Connected) {
        error = "连接未建立";
        return false;
    }
    const std::optional<std::string> frame = socket.encoder.Encode(FrameType::Data, text);
    if (!frame) {
        error = "加密出错";
        return false;
    }
    return SendAll(socket.handle, *frame) ||
           FailLogged(LogType::ProtocolTrace, Format("WSASend Failure。Ip：%s", socket.target.host), error);
}

bool CAsyncSocketEngine::CloseConnection(SocketId id, std::string& error) {
    const std::lock_guard lock(m_lock);
    std::unique_ptr<Socket>* slot = Find(id);
    if (!slot) {
        error = m_running ? "指定的连接未找到" : kEngineNotStarted;
        return false;
    }
    const ServerAddress& target = (*slot)->target;
    WriteErrorLog(LogType::ProtocolTrace, Format("关闭连接(Socket=%d)：%s:%d", id, target.host, target.port));
    slot->reset();
    return true;
}

std::unique_ptr<CAsyncSocketEngine::Socket>* CAsyncSocketEngine::Find(SocketId id) {
    const auto slot = std::ranges::find_if(m_sockets, [id](const auto& socket) { return socket && socket->id == id; });
    return slot == m_sockets.end() ? nullptr : &*slot;
}

void CAsyncSocketEngine::AsyncIoThreadProc() {
    WriteErrorLog(LogType::Operation, "异步IO线程启动。");
    std::vector<HANDLE> handles;
    for (const Event& event : m_events) handles.push_back(event.Handle());

    for (DWORD waitMs = INFINITE;;) {
        if (TakeDueTimeout(waitMs)) {
            OnTimeout();
            continue;
        }
        const DWORD signalled =
            WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE, waitMs);
        if (signalled == kStopSignal) break;
        if (signalled == WAIT_TIMEOUT) continue;
        if (signalled >= handles.size()) {
            std::unique_lock lock(m_lock);
            m_running = false;
            m_sockets = {};
            lock.unlock();
            OnError();
            break;
        }
        m_events[signalled].Clear();
        if (signalled != kWakeSignal) Report(ServeSocket(signalled - kFirstSocketEvent));
    }
    WriteErrorLog(LogType::Operation, "异步IO线程退出。");
}

// When the deadline has not come, tells how long to wait for it.
bool CAsyncSocketEngine::TakeDueTimeout(DWORD& waitMs) {
    const std::lock_guard lock(m_lock);
    const auto now = SocketClock::now();
    if (m_deadline && *m_deadline <= now) {
        m_deadline.reset();
        return true;
    }
    waitMs = m_deadline ? static_cast<DWORD>(std::chrono::ceil<std::chrono::milliseconds>(*m_deadline - now).count())
                        : INFINITE;
    return false;
}

CAsyncSocketEngine::News CAsyncSocketEngine::ServeSocket(int slot) {
    const std::lock_guard lock(m_lock);
    Socket* socket = m_sockets[slot].get();
    if (!socket) return {};
    News news{socket->id};
    WSANETWORKEVENTS events;
    const bool listed = WSAEnumNetworkEvents(socket->handle, nullptr, &events) == 0;
    news.closeReason = listed ? ServeEvents(*socket, events, news) : "SOCKET_ERROR";
    return news;
}

void CAsyncSocketEngine::Report(const News& news) {
    if (news.connected) OnConnected(news.socket);
    for (const std::string& message : news.messages) OnReceive(news.socket, message);
    if (news.closeReason.empty()) return;
    OnClose(news.socket, news.closeReason);
    std::string alreadyClosed;
    CloseConnection(news.socket, alreadyClosed);
}

CAsyncSocketEngine::Failure CAsyncSocketEngine::ServeEvents(Socket& socket, const WSANETWORKEVENTS& events,
                                                            News& news) {
    const auto has = [&](int bit) { return (events.lNetworkEvents & 1 << bit) != 0; };
    const auto failed = [&](int bit) { return has(bit) && events.iErrorCode[bit] != 0; };
    if (failed(FD_CONNECT_BIT)) return "FD_CONNECT_BIT";
    if (failed(FD_WRITE_BIT)) return "FD_WRITE_BIT";
    if (failed(FD_READ_BIT)) return "FD_READ_BIT";

    Failure failure;
    if (has(FD_CONNECT_BIT))
        failure = socket.proxy ? TakeProxyStep(socket, socket.proxy->Begin()) : SendKeyExchange(socket);
    // A server may answer and close at once: its answer is read first.
    if (failure.empty() && (has(FD_READ_BIT) || has(FD_CLOSE_BIT))) failure = Receive(socket, news);
    return has(FD_CLOSE_BIT) && (failure.empty() || events.iErrorCode[FD_CLOSE_BIT] != 0) ? "FD_CLOSE" : failure;
}

CAsyncSocketEngine::Failure CAsyncSocketEngine::Receive(Socket& socket, News& news) {
    char buffer[kWirecloakBufferSize];
    const int count = recv(socket.handle, buffer, sizeof buffer, 0);
    if (count <= 0) return count == 0 || WSAGetLastError() == WSAEWOULDBLOCK ? "" : "WSARecv Failure";

    const std::string_view bytes(buffer, count);
    if (socket.state == State::Connecting) return "ConnectState Failure";
    if (socket.state == State::AskingProxy) return TakeProxyStep(socket, socket.proxy->Continue(bytes));
    socket.encoder.AddReceived(bytes);
    return DecodeFrames(socket, news);
}

CAsyncSocketEngine::Failure CAsyncSocketEngine::TakeProxyStep(Socket& socket, const ProxyHandshake::Step& step) {
    if (!step || !SendAll(socket.handle, *step)) return "ProxyRemoteConnect Failure";
    socket.state = State::AskingProxy;
    return socket.proxy->IsTunnelReady() ? SendKeyExchange(socket) : "";
}

CAsyncSocketEngine::Failure CAsyncSocketEngine::SendKeyExchange(Socket& socket) {
    const std::optional<std::string> frame = socket.encoder.Encode(FrameType::KeyExchange, "");
    socket.state = State::ExchangingKeys;
    return frame && SendAll(socket.handle, *frame) ? "" : "ExchangeSecretKey Failure";
}

CAsyncSocketEngine::Failure CAsyncSocketEngine::DecodeFrames(Socket& socket, News& news) {
    for (std::string message;;) {
        const bool exchangingKeys = socket.state == State::ExchangingKeys;
        switch (socket.encoder.Decode(message)) {
            case EncoderSession::Decoded::Incomplete: return "";
            case EncoderSession::Decoded::Broken:
                return exchangingKeys ? "Decode_Connect Failure" : "Decode_ZelkData Failure";
            case EncoderSession::Decoded::Message: break;
        }
        if (exchangingKeys) {
            socket.state = State::Connected;
            news.connected = true;
        } else {
            news.messages.push_back(message);
        }
    }
}
