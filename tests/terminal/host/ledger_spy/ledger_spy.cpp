// Takes the account window's place: logs what the host tells it, and sends requests when a test says so.
#include "bus/bus_names.h"
#include "bus/calls/frame_calls.h"
#include "bus/module.h"
#include "bus/tables/combinations.h"
#include "requests/account_queries.h"
#include "requests/combinations.h"
#include "requests/orders.h"
#include "requests/request.h"

// Registering under the account window's name is what brings that window's calls here.
void InitBusModule() {
    RegisterBusModule(kLedgerpane);
}

int LocalDoDataTransfer(const BusCall& call) {
    std::string error;
    if (call.Is("SendOrder")) {
        // The reply returns as the bus call OrderSent to this same module, where ReceiveSendOrder
        // takes it in. The query calls below work in the same way.
        return Request("委托", kUrgentRequest, {kLedgerpane, "OrderSent"})
            .Add(FunctionCode::SendOrder, kOneRecord, {"S", "rb2705", "0", "0", "0", "2", "3450"})
            .Post(error);
    }
    if (call.Is("QueryOrders")) return QueryOrders({kLedgerpane, "OrdersListed"}, error);
    if (call.Is("QueryCombinations")) return QueryCombinationOrders({kLedgerpane, "CombinationsListed"}, error);
    if (call.Is("CombinationsListed")) ReceiveQueryCombinationOrders(*call.Pointer<RequestRecord>(0), error);
    if (call.Is("DealtCombinationLots")) {
        const auto order = FindCombineOrder("D", "D901", call.Text(0));
        // -1 tells an unknown combination from a known one with 0 lots dealt.
        return order ? order->dealtQuantity : -1;
    }
    if (call.Is("OrderSent")) ReceiveSendOrder(*call.Pointer<RequestRecord>(0), error);
    if (call.Is("OrdersListed")) ReceiveQueryOrders(*call.Pointer<RequestRecord>(0), error);

    // A reply has been taken in before its line is written, so a test that sees the line can go on
    // to the tables.
    std::string line = Format("ledger %s", call.command);
    for (int item = 0; item < call.Count(); ++item) line += Format(" %s", call.Text(item));
    // The closing semicolon marks the end of the last item, so a search for "1;" after a space
    // does not meet "10;".
    WriteErrorLog(LogType::Operation, line + ';');
    return 1;
}
