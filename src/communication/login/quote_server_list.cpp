#include "communication/login/quote_server_list.h"

#include "bus/bus_call.h"
#include "bus/function_code.h"
#include "bus/request_command.h"
#include "bus/wire_line.h"
#include "communication/connections/connections.h"

SharedQuoteServerList theQuoteServers;

namespace {

enum StatusField { kAccountField = 6, kTokenField = 7 };
enum DataField { kHostField = 4, kPortField = 5 };

QuoteServerList ReadList(const ResultSet& reply) {
    constexpr std::size_t kMaxCredentialBytes = 49;
    const auto credential = [&](int field) {
        return std::string(CutText(GetLineField(reply.StatusLine(), field), kMaxCredentialBytes));
    };
    QuoteServerList list{credential(kAccountField), credential(kTokenField)};
    for (int index = 0; index < reply.DataLineCount(); ++index) {
        const std::string_view line = reply.DataLine(index);
        const std::string host(TrimText(GetLineField(line, kHostField)));
        const StoredAddress address = StoredAddress::From({host, ToInt(GetLineField(line, kPortField))});
        if (address.IsSet()) list.servers.push_back(address.Get());
    }
    return list;
}

}  // namespace

std::optional<QuoteServerList> LoadQuoteServerList(const LoginIdentity& identity, std::string& error) {
    RequestCommand request;
    if (!request.Create(kTradeConnection, kUrgentRequest.priority)) {
        error = "创建请求命令失败！";
        return std::nullopt;
    }
    if (!request.AddCommand(
            {FunctionCode::QuoteServerList, identity.session, identity.userCode, identity.account, identity.password},
            ReplyShape::MultiRecord)) {
        error = "增加请求命令失败！";
        return std::nullopt;
    }
    const OwnedRequest record = request.Detach();
    if (!SendBus(kCommunication, "_DoFunction", {record.get()}, {}, &error) ||
        !IsReplySuccess(record->results->StatusLine(), error)) {
        return std::nullopt;
    }
    return ReadList(*record->results);
}

std::optional<QuoteServerList> SharedQuoteServerList::Get() const {
    const std::lock_guard lock(m_lock);
    return m_list;
}

void SharedQuoteServerList::Set(std::optional<QuoteServerList> list) {
    const std::lock_guard lock(m_lock);
    m_list = std::move(list);
}

void SharedQuoteServerList::ForgetServers() {
    const std::lock_guard lock(m_lock);
    if (m_list) m_list->servers.clear();
}

std::optional<ServerAddress> SharedQuoteServerList::NextServer() {
    const std::lock_guard lock(m_lock);
    if (!m_list || m_list->servers.empty()) return std::nullopt;
    m_list->current = (m_list->current + 1) % m_list->servers.size();
    return m_list->servers[m_list->current];
}
