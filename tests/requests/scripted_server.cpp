/*
 * Plays the communication module for the request library: both execute commands end in Execute,
 * which logs the request and lets Answer attach one scripted reply per command. Posted records
 * then wait in `finished` until NextReply hands them to a test, while a synchronous caller finds
 * its results on return. The constructor installs these handlers first and then the login,
 * exchanges and contract that the tests rely on.
 */
#include "tests/requests/scripted_server.h"

#include "bus/calls/global_data_calls.h"
#include "bus/cells/contract_cells.h"
#include "bus/cells/login_cells.h"
#include "bus/separated_text.h"
#include "bus/tables/exchanges.h"
#include "tests/support/table_rows.h"

// NumberedCells(3, {{1, "x"}}) gives "c0|x|c2|"; keys outside 0 to count - 1 have no effect.
std::string NumberedCells(int count, const std::map<int, std::string>& given) {
    std::string line;
    for (int cell = 0; cell < count; ++cell)
        line += (given.contains(cell) ? given.at(cell) : Format("c%d", cell)) + '|';
    return line;
}

Texts CellsOf(const RowBlock& row) {
    Texts cells;
    for (int cell = 0; cell < row.used; ++cell) cells.emplace_back(row.Text(cell));
    return cells;
}

ScriptedServerTest::ScriptedServerTest() {
    bus.Load("GlobalData.dll");
    bus.On(kCommunication, "_MakeRequestNo",
           [this](const BusCall& call) { return *call.ResultAs<int>() = ++m_requestNo; });
    for (const char* command : {"_DoFunction", "_SADoFunction"}) {
        bus.On(kCommunication, command, std::bind_front(&ScriptedServerTest::Execute, this));
    }
    bus.On(kHostshell, "_NotifyOrderFinish", [this](const BusCall& call) {
        orderFinishes.push_back(*static_cast<int*>(call.result));
        return 1;
    });

    const RowChain login = RowOf(kLoginCellCount, {{LoginCell::TradingDate, "20261228"}});
    SetLoginInfo({.account = "acc", .password = "pwd", .userCode = "usr", .session = "ses", .reply = login.First()});
    SetOrderConfigParam({});
    AddExchange({.code = "S", .name = "上期所", .shortName = "sfe", .seat = "S001", .hasCloseToday = true});
    AddExchange({.code = "Z", .name = "郑商所", .shortName = "czce", .seat = "Z001", .takesMarketOrders = true});
    FillTable(kContractTable, kContractCellCount,
              {{{ContractCell::Exchange, "S"}, {ContractCell::Code, "cu2703"}, {ContractCell::Currency, "2"}}});
    // Forgets the calls made by the setup, so that a test counts only its own.
    bus.ForgetCalls();
}

RequestRecord& ScriptedServerTest::NextReply() {
    if (finished.empty()) throw std::runtime_error("no request was posted: " + error);
    // The record moves to `m_taken` so that the returned reference stays valid while later replies
    // are taken.
    m_taken.push_back(std::move(finished.front()));
    finished.pop_front();
    return *m_taken.back();
}

Texts ScriptedServerTest::SentLines() const {
    Texts lines;
    for (const SentRequest& request : sent) lines.insert(lines.end(), request.lines.begin(), request.lines.end());
    return lines;
}

std::size_t ScriptedServerTest::TableWrites() const {
    return bus.Calls(kGlobalData, "_ModifyTableRecord").size() + bus.Calls(kGlobalData, "_ClearTableRecord").size() +
           bus.Calls(kGlobalData, "_ReveiveTableQuery").size();
}

int ScriptedServerTest::Execute(const BusCall& call) {
    // With acceptedRequests at 2 the third request sees 0 and fails here, before it is logged or
    // queued.
    if (acceptedRequests-- <= 0) return call.Fail("网络连接中断！");

    RequestRecord& record = *call.Pointer<RequestRecord>(0);
    record.state = RequestState::Done;  // its lines are on the wire, whether or not an answer comes
    const bool posted = call.Is("_SADoFunction");
    SentRequest& request = sent.emplace_back(SentRequest{
        .name = record.name,
        .route = Format("%s %d%s", posted ? "post" : "call", record.priority, record.connection == 1 ? " quote" : ""),
        .continuation = record.continuation});
    for (const RequestLineBlock* command = record.commands; command; command = command->next) {
        request.lines.push_back(
            Format("%s%s", command->multiRecord ? "*" : "", GetTextAfterNthChar(command->Line(), '|', 3)));
        if (!script.empty()) Answer(record, command->multiRecord);
    }
    // A posted record passes into the ownership of the fixture here; a synchronous one remains
    // with its caller.
    if (posted) finished.emplace_back(&record);
    return 1;
}

void ScriptedServerTest::Answer(RequestRecord& record, bool expectsList) {
    const ScriptedReply& reply = script.front();
    ResultSet* result = ResultSet::New(reply.size());
    // A refused list arrives as a single record, even when the command asked for many.
    result->multiRecord = expectsList && reply.front().starts_with("Y");
    // Puts back the three leading fields, so that "Y|0||" becomes "A|mac|1|Y|0||" with the status
    // in field 4.
    for (const std::string& line : reply) result->Append("A|mac|1|" + line);
    AppendToChain(record.results, result);
    // Popped last, since `reply` refers to the front element.
    script.pop_front();
}
