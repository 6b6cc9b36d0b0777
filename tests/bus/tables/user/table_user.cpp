#include "bus/module.h"
#include "bus/tables/exchanges.h"
#include "bus/tables/global_table_set.h"

void InitBusModule() {
    RegisterBusModule("_TableUser");
}

int LocalDoDataTransfer(const BusCall& call) {
    if (call.Is("_HasName")) return GetExchangeName(call.Text(0)) == call.Text(1);
    if (call.Is("_AddExchange")) return AddExchange({.code = "X", .name = "外来"});
    if (call.Is("_SetTexts")) SetTextTriple(call.Text(0), call.Text(1), call.Text(2));
    return 0;
}
