/*
 * Builds a request record command by command, hands it to the communication module, and turns the
 * reply into rows or an outcome. A constructor or Add that fails leaves a fault: later Adds then
 * do nothing and Send returns null with a text, so a caller checks once, at the end. Post and the
 * Call methods all go through Send, which also notes whether a failed request left the terminal.
 * OutcomeOfFailedCall reads that note, so it belongs after a Call.
 */
#include "requests/request.h"

#include "bus/bus_call.h"
#include "bus/calls/global_data_calls.h"

namespace {

// Items are positional: without the password, what follows moves one field forward. The chain
// stops at the first item that cannot be added.
bool AddIdentity(ParamTable& line, Identity identity) {
    if (identity == Identity::None) return true;
    const LoginInfo login = GetLoginInfo();
    return line.AddString(FieldText(login.session)) && line.AddString(FieldText(login.userCode)) &&
           line.AddString(FieldText(login.account)) &&
           (identity == Identity::WithoutPassword || line.AddString(FieldText(login.password)));
}

}  // namespace

// Measures against the real login fields, so the result varies with their length. A room of 100
// gives 99; 0 means no room or a line that could not be built.
std::size_t RoomForLastItem(FunctionCode function, Identity identity) {
    ParamTable line;
    if (!line.Add(function) || !AddIdentity(line, identity)) return 0;
    const std::size_t room = RoomAfterItems(line);
    return room > 0 ? room - 1 : 0;  // its separator
}

std::string LoginTradingDate() {
    return std::string(FieldText(GetLoginInfo().tradingDate));
}

Request::Request(std::string_view name, RequestRoute route, const ReplyTarget& target,
                 ContinuationCallback continuation)
    : m_name(name) {
    if (!m_command.Create(route.connection, route.priority, target, continuation)) m_fault = Fault::NoRecord;
}

Request& Request::Add(FunctionCode function, ReplyShape shape, std::initializer_list<ItemRun> items,
                      Identity identity) {
    if (m_fault != Fault::None) return *this;

    ParamTable line;
    bool complete = line.Add(function) && AddIdentity(line, identity);
    for (const ItemRun& run : items) {
        for (const ItemText& text : run.texts) complete = complete && line.AddString(text);
    }
    // One item that fails makes the number 0 and the whole request unsendable, even after good
    // commands: no part of a batch goes out alone.
    m_lastNumber = complete ? m_command.AddCommand(line, shape) : 0;
    if (m_lastNumber == 0) m_fault = Fault::BadCommand;
    return *this;
}

OwnedRequest Request::Send(const char* command, std::string& error) {
    if (m_fault != Fault::None) {
        error = m_fault == Fault::NoRecord ? "创建请求命令失败！" : kAddCommandFailed;
        return nullptr;
    }
    OwnedRequest record = m_command.Detach();
    if (!record) {
        error = "请求命令发生异常错误！";
        return nullptr;
    }
    CopyText(record->name, m_name);
    if (!SendBus(kCommunication, command, {record.get()}, {}, &error)) {
        // Must be read before the return frees the record. The flag starts as true, so the
        // failures above, before the bus call, count as unsent.
        m_leftUnsent = ::LeftUnsent(*record);
        return nullptr;
    }
    m_leftUnsent = false;
    return record;
}

// The number comes from this object, as the record may be gone by then.
int Request::Post(std::string& error) {
    // Once accepted, the record belongs to the communication module, which may already be done with it.
    const bool accepted = Send("_SADoFunction", error).release() != nullptr;
    return accepted ? m_lastNumber : 0;
}

OwnedRequest Request::Call(std::string& error) {
    return Send("_DoFunction", error);
}

// A refusal leaves `error` as Send worded it.
Outcome Request::OutcomeOfFailedCall(std::string_view check, std::string& error) const {
    if (m_leftUnsent) return Outcome::Refused;
    error += check;
    return Outcome::Unknown;
}

OwnedRequest Request::CallChecked(std::string& error) {
    OwnedRequest record = Call(error);
    if (record && !CheckReply(*record, error)) record.reset();
    return record;
}

std::optional<RowChain> Request::CallForRows(const RowLayout& layout, std::string& error) {
    const OwnedRequest record = Call(error);
    return record ? ReadReplyRows(*record, layout, error) : std::nullopt;
}

std::optional<RowChain> Request::CallForList(const RowLayout& layout, std::string& error, const ListChecks& checks) {
    const OwnedRequest record = Call(error);
    return record ? ReadListRows(*record, layout, error, checks) : std::nullopt;
}

RowChain Request::CallForRow(const RowLayout& layout, std::string& error) {
    const OwnedRequest record = Call(error);
    return record ? ReadReplyRow(*record, layout, error) : RowChain();
}
