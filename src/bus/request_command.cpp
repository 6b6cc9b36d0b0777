#include "bus/request_command.h"

#include <algorithm>
#include <climits>

#include "bus/bus_call.h"
#include "bus/wire_line.h"

bool RequestCommand::Create(int connection, int priority, const ReplyTarget& target,
                            ContinuationCallback continuation) {
    m_record.reset(AllocGlobalRecord<RequestRecord>());
    if (!m_record) return false;
    m_record->connection = connection;
    m_record->priority = priority;
    CopyText(m_record->replyModule, target.module);
    CopyText(m_record->replyCommand, target.command);
    m_record->replyKind = target.kind;
    CopyBytes(target.context.data(), m_record->context, std::min(target.context.size(), sizeof m_record->context));
    m_record->continuation = continuation;
    return true;
}

int RequestCommand::AddCommand(const ParamTable& items, ReplyShape shape) {
    std::string line;
    const int requestNo = m_record ? BuildRequestLine(items, line) : 0;
    RequestLineBlock* command = requestNo ? RequestLineBlock::New(1) : nullptr;
    if (!command) return 0;
    command->multiRecord = shape == ReplyShape::MultiRecord;
    command->Append(line);
    AppendToChain(m_record->commands, command);
    ++m_record->commandCount;
    return requestNo;
}

namespace {

std::string LineHead(int requestNo) {
    return Format("R|%s|%d|", GetLocalMacAddress(), requestNo);
}

}  // namespace

int BuildRequestLine(const ParamTable& items, std::string& line) {
    const int requestNo = NextRequestNo();
    std::string built = LineHead(requestNo);
    for (int index = 0; index < items.GetCount(); ++index) {
        const std::string_view item = items.GetText(index);
        if (item.find(kFieldSeparator) != std::string_view::npos) return 0;
        built.append(item).push_back(kFieldSeparator);
    }
    if (requestNo == 0 || built.size() > kMaxCellText) return 0;
    line = std::move(built);
    return requestNo;
}

std::size_t RoomAfterItems(const ParamTable& items) {
    std::size_t length = LineHead(INT_MIN).size();
    for (int index = 0; index < items.GetCount(); ++index) length += items.GetText(index).size() + 1;
    return length < kMaxCellText ? kMaxCellText - length : 0;
}

int NextRequestNo() {
    std::int32_t number = 0;
    return SendBus(kCommunication, "_MakeRequestNo", {}, Into(number)) ? number : 0;
}

std::string GetLocalMacAddress() {
    char address[64] = {};
    SendBus(kCommunication, "_GetLocalMacAddress", {}, Into(address));
    return std::string(FieldText(address));
}
