#include "communication/connections/connection_slot.h"

#include <utility>
#include <vector>

#include "bus/calls/frame_calls.h"
#include "bus/displacement.h"
#include "bus/function_code.h"
#include "bus/password_mask.h"
#include "bus/request_command.h"
#include "bus/separated_text.h"
#include "bus/wire_line.h"
#include "communication/connections/request_numbers.h"

namespace {

constexpr int kMaxRecordsPerReply = 10000;
// Room for a reply longer than a cell, such as a refusal with a long reason, which is then fitted to one.
constexpr int kReplyBufferSize = 64 * 1024;

void FailRequest(RequestRecord& record, LogType logType, std::string_view text) {
    WriteErrorLog(logType, text);
    record.failed = true;
    CopyText(record.errorText, text);
}

// A cut line would lose its last cells, and with them a list that holds it: the longest field gives way, marked as cut,
// so that a reader finds a number there damaged. The log has the line as far as an entry holds it.
std::string FitReplyLine(std::string_view line) {
    if (line.size() <= kMaxCellText) return std::string(line);
    WriteErrorLog(LogType::Error, Format("应答数据长度为%d，超出%d字节，最长的字段已截短：%s",
                                         static_cast<int>(line.size()), static_cast<int>(kMaxCellText), line));
    return FitLineToCell(line);
}

// Null, with the request failed, when there is no memory.
ResultSet* AddResult(RequestRecord& record, std::string_view statusLine, int dataLines = 0) {
    ResultSet* result = ResultSet::New(dataLines + 1);
    if (!result) {
        FailRequest(record, LogType::Failure, "保存服务器应答时申请内存失败！");
        return nullptr;
    }
    result->Append(FitReplyLine(statusLine));
    AppendToChain(record.results, result);
    return result;
}

bool MayContinue(const RequestRecord& record, const RequestLineBlock& refused, const std::string& reply) {
    if (!refused.next || !record.continuation) return true;
    return record.continuation(record.commandsDone, std::string(refused.Line()).c_str(), reply.c_str());
}

}  // namespace

bool CConnectionSlot::IsOpen() const {
    const std::lock_guard lock(m_lock);
    return m_number != kClosed;
}

int CConnectionSlot::Connect(const ServerRecord& server, std::string& reply, std::string& error) {
    const std::lock_guard life(m_lifeLock);
    if (IsOpen()) Close();

    char text[kCellSize] = {};
    const int result = GW_Connect(&server, text, sizeof text);
    (result == kConnected ? reply : error) = FieldText(text);
    if (result != kConnected) return result;

    // The worker finds the slot open, because it needs the lock to look.
    std::unique_lock lock(m_lock);
    if (m_cancel && m_worker.Start([this] { ConnectionWorkerThreadProc(); })) {
        m_number = server.connection;
        m_server = server;
        return kConnected;
    }
    lock.unlock();
    GW_DisConnect(server.connection);
    error = "_beginthread Failure";
    return kLoginRefused;
}

bool CConnectionSlot::Disconnect() {
    const std::lock_guard life(m_lifeLock);
    if (!IsOpen()) {
        WriteErrorLog(LogType::Error, Format("断开连接错误[连接号：%d]：断连状态时又进行了断连操作", kClosed));
        return false;
    }
    Close();
    return true;
}

void CConnectionSlot::RenewPassword(std::string_view account, std::string_view password) {
    enum LoginField { kAccountField = 7, kPasswordField };
    std::unique_lock lock(m_lock);
    const std::string_view login = FieldText(m_server.loginLine);
    if (m_number == kClosed || GetLineField(login, kAccountField) != account) return;
    const std::optional<std::string> renewed = ReplaceSeparatedField(login, password, kFieldSeparator, kPasswordField);
    if (!renewed || *renewed == login) return;
    CopyText(m_server.loginLine, *renewed);
    ServerRecord server = m_server;
    lock.unlock();

    server.forRelinking = true;
    int localPort = 0;
    GW_GetServerIpPort(server.connection, server.host, &server.port, &localPort);  // it may have moved on
    GW_SetServerList(&server);
}

void CConnectionSlot::Close() {
    std::unique_lock lock(m_lock);
    const int number = std::exchange(m_number, kClosed);
    AbortRunningHead();
    lock.unlock();
    m_lock.NotifyAll();
    m_worker.Join();
    GW_DisConnect(number);
}

bool CConnectionSlot::DoFunction(RequestRecord& record, std::string& error) {
    if (!Enqueue(record, &m_lock, error)) return false;
    const std::lock_guard lock(m_lock);
    m_lock.WaitUntil([&] { return !record.waiter; });
    return true;
}

bool CConnectionSlot::SADoFunction(RequestRecord& record, std::string& error) {
    return Enqueue(record, nullptr, error);
}

bool CConnectionSlot::Enqueue(RequestRecord& record, Monitor* waiter, std::string& error) {
    record.queuedAt = SecondOfDay();
    record.state = RequestState::Built;
    record.nextCommand = record.commands;
    record.commandsDone = 0;
    record.waiter = waiter;
    {
        // Under one lock, or the record could be left behind for the next login's worker.
        const std::lock_guard lock(m_lock);
        if (m_number == kClosed) {
            error = kNotConnected;
            return false;
        }
        m_queue.InsertByPriority(record);
        if (m_queue.Head()->priority < record.priority) AbortRunningHead();
    }
    m_lock.NotifyAll();
    return true;
}

// Under the lock.
void CConnectionSlot::AbortRunningHead() {
    RequestRecord* head = m_queue.Head();
    if (!head || head->state != RequestState::Sending) return;
    head->aborted = true;
    m_cancelIsSet = true;
    m_cancel.Set();
}

bool CConnectionSlot::SendAndReceive(std::string_view line, std::string& reply, bool* neverLeft) {
    const std::lock_guard sending(m_sendLock);
    std::unique_lock lock(m_lock);
    const int number = m_number;
    // An abort counts for the exchange that it meets, not for the next one.
    if (std::exchange(m_cancelIsSet, false)) m_cancel.Clear();
    if (RequestRecord* head = m_queue.Head()) head->aborted = false;
    lock.unlock();
    if (number == kClosed) {
        reply = kNotConnected;
        if (neverLeft) *neverLeft = true;
        return false;
    }

    std::vector<char> text(kReplyBufferSize);
    const bool replied = GW_SendAndRecv(number, GetLineFunctionCode(line), m_cancel.Handle(), std::string(line).c_str(),
                                        text.data(), kReplyBufferSize);
    reply = FieldText(text);
    return replied;
}

void CConnectionSlot::ConnectionWorkerThreadProc() {
    while (RequestRecord* record = WaitForRequest()) {
        for (bool goOn = true; goOn && record->nextCommand; ++record->commandsDone) {
            goOn = RunCommand(*record, *record->nextCommand);
            if (goOn) record->nextCommand = record->nextCommand->next;
        }
        CompleteRequest();
    }
}

// Null once the slot is closed and its queue empty. What is queued at the close fails unsent, in SendAndReceive.
RequestRecord* CConnectionSlot::WaitForRequest() {
    const std::lock_guard lock(m_lock);
    m_lock.WaitUntil([this] { return m_queue.Head() || m_number == kClosed; });
    RequestRecord* head = m_queue.Head();
    if (head) head->state = RequestState::Sending;
    return head;
}

// False when the request ends here. A refusal is a reply like any other.
bool CConnectionSlot::RunCommand(RequestRecord& record, const RequestLineBlock& command) {
    std::string reply, refusal;
    if (!Exchange(record, command.Line(), reply)) return false;
    if (!IsReplySuccess(reply, refusal)) return AddResult(record, reply) && MayContinue(record, command, reply);
    return command.multiRecord ? FetchRecords(record, command, reply) : AddResult(record, reply) != nullptr;
}

bool CConnectionSlot::FetchRecords(RequestRecord& record, const RequestLineBlock& command, std::string statusLine) {
    int count = GetReplyRecordCount(statusLine);
    // A count that is no count as it stands fails the list in its reader, whatever its end.
    const bool countIsReadable = GetLineField(statusLine, kRecordCountField) == std::to_string(count) && count >= 0 &&
                                 count <= kMaxRecordsPerReply;
    // None are fetched, but the count stays as it came: read as 0, it would pass for an empty list.
    if (!countIsReadable) count = 0;
    ResultSet* result = AddResult(record, statusLine, count);
    if (!result) return false;
    result->multiRecord = true;

    const std::string nextRecordRequest =
        Format("R|%s|%d|%d|", GetLocalMacAddress(), GetLineRequestNo(command.Line()), FunctionCode::NextRecord);
    std::string line;
    for (; result->DataLineCount() < count; result->Append(FitReplyLine(line))) {
        if (!Exchange(record, nextRecordRequest, line)) return false;
        // Fewer records than the count: the list is not whole, and the refusal is no record.
        if (IsRefusedRecord(line)) {
            FailRequest(record, LogType::Failure,
                        Format("%s时，第%d条记录被拒绝：%s", FieldText(record.name), result->DataLineCount() + 1,
                               GetLineField(line, kMessageField)));
            return false;
        }
    }
    // The server ends a list by refusing the fetch after its last record. A record there means that the count is too
    // low, and a list taken as far as the count goes would pass for the whole; no answer leaves the end unknown.
    if (!countIsReadable) return true;
    if (!Exchange(record, nextRecordRequest, line)) return false;
    if (IsRefusedRecord(line)) return true;
    FailRequest(record, LogType::Failure,
                Format("%s时，返回的记录多于记录数%d，列表不完整。", FieldText(record.name), count));
    return false;
}

// Fails the request when no reply comes.
bool CConnectionSlot::Exchange(RequestRecord& record, std::string_view line, std::string& reply) {
    bool neverLeft = false;
    if (SendAndReceive(line, reply, &neverLeft)) return true;
    // Only the first line counts: once one has left, the request may have been carried out in part.
    record.neverLeft = neverLeft && record.commandsDone == 0 && !record.results;

    std::unique_lock lock(m_lock);
    const bool aborted = record.aborted;
    lock.unlock();
    if (aborted) {
        const std::string firstLine = MaskPasswords(record.commands->Line());
        FailRequest(record, LogType::Operation, Format("%s%s。", kDisplacedText, firstLine));
    } else {
        FailRequest(record, LogType::Failure, reply);
    }
    return false;
}

// Hands the head back. From then on it is another thread's.
void CConnectionSlot::CompleteRequest() {
    std::unique_lock lock(m_lock);
    RequestRecord& record = *m_queue.PopHead();
    // The mark stays only on a request that failed for it, so that its sender may ask again.
    record.aborted = record.aborted && record.failed;
    if (!record.nextCommand) record.state = RequestState::Done;
    Monitor* waiter = std::exchange(record.waiter, nullptr);
    lock.unlock();
    if (waiter) {
        waiter->NotifyAll();
    } else {
        m_finished.PostToReceiveQueue(record);
    }
}
