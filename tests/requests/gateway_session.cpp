/*
 * Loads reference data before a test and turns replies and table rows into text that tests
 * compare. AwaitRecord takes over the reply handler for one request at a time, so a test waits for
 * each reply before it awaits the next. A failed load or a missing reply throws and ends the test
 * there.
 */
#include "tests/requests/gateway_session.h"

#include "bus/calls/global_data_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/contract_cells.h"
#include "bus/cells/exchange_cells.h"
#include "bus/tables/exchanges.h"
#include "bus/wire_line.h"
#include "requests/reference_queries.h"

GatewaySessionTest::GatewaySessionTest() {
    bus.On(kHostshell, "_NotifyOrderFinish", [this](const BusCall& call) {
        orderFinishes.push_back(*static_cast<int*>(call.result));
        return 1;
    });
    SetOrderConfigParam({});

    const OwnedRequest contracts = QueryContracts(error), exchanges = QueryExchangeDetails(error);
    if (!contracts || !exchanges) throw std::runtime_error(error);
    RefillTable(*contracts, kContractTable, kContractCellCount, error);
    const RowChain seats = ReadReplyRows(*exchanges, ListLayout(kExchangeCellCount), error).value();
    for (const RowBlock& seat : seats) {
        ExchangeRecord exchange{.takesMarketOrders = seat[ExchangeCell::TakesMarketOrders] == Flag::kYes,
                                .hasCloseToday = seat[ExchangeCell::HasCloseToday] == Flag::kYes};
        CopyText(exchange.code, seat[ExchangeCell::Code]);
        CopyText(exchange.shortName, seat[ExchangeCell::ShortName]);
        CopyText(exchange.seat, seat[ExchangeCell::Seat]);
        AddExchange(exchange);
    }
}

void GatewaySessionTest::AwaitRecord(int requestNo, const std::function<void(RequestRecord&)>& read) {
    // Zero means that nothing was posted, so no reply could come; the throw gives the reason at
    // once.
    if (requestNo == 0) throw std::runtime_error("not posted: " + error);
    bool delivered = false;
    bus.On(std::string(kTarget.module), kReceiveComData, [&](const BusCall& call) {
        RequestRecord& record = *call.Pointer<RequestRecord>(0);
        // A record may chain several command lines; the last one is matched with the number the
        // test was given. Any other record is answered with false and left unread.
        const RequestLineBlock* last = record.commands;
        while (last->next) last = last->next;
        if (GetLineRequestNo(last->Line()) != requestNo) return false;
        read(record);
        return delivered = true;
    });
    const bool arrived = DeliverUntil([&] { return delivered; });
    // The handler refers to locals of this call, so it is replaced before the function returns or
    // throws.
    bus.On(std::string(kTarget.module), kReceiveComData, 0);
    if (!arrived) throw std::runtime_error("no reply was delivered");
}

GatewaySessionTest::Texts GatewaySessionTest::Describe(const RowChain& rows, std::initializer_list<BusItem> cells) {
    Texts lines;
    for (const RowBlock& row : rows) {
        std::string line;
        for (const BusItem& cell : cells) line += Format(" %s", row.Text(ToInt(cell.Text())));
        // Each cell was added with a blank before it, and the first blank goes. At least one cell
        // must be asked for, since substr(1) throws on an empty line.
        lines.push_back(line.substr(1));
    }
    return lines;
}

GatewaySessionTest::Texts GatewaySessionTest::Table(std::string_view table, std::initializer_list<BusItem> cells) {
    RowChain rows;
    while (RowChain row = GetTableRecordWithNo(table, rows.Count())) rows.Append(std::move(row));
    return Describe(rows, cells);
}

GatewaySessionTest::Texts GatewaySessionTest::List(const OwnedRequest& record, int cellCount,
                                                   std::initializer_list<BusItem> cells) {
    const std::optional<RowChain> rows = record ? ReadReplyRows(*record, ListLayout(cellCount), error) : std::nullopt;
    // An unreadable record yields its error text as the one line, so a failed comparison prints
    // the reason.
    return rows ? Describe(*rows, cells) : Texts{error};
}
