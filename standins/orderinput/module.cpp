// OrderInput.dll: the host's own order input. This one has no window, and only keeps each caller's order.
#include "bus/module.h"

#include <map>
#include <string>

#include "bus/bus_names.h"
#include "bus/records/order_input_record.h"

namespace {

std::map<std::string, HostOrderInput> theOrders;

int Exchange(const BusCall& call, bool store) {
    if (!call.HasItems(1)) return 0;
    HostOrderInput* order = call.ResultAs<HostOrderInput>();
    if (!order) return call.Fail("输出缓存不够大！");
    HostOrderInput& kept = theOrders[std::string(call.Text(0))];
    store ? kept = *order : * order = kept;
    return 1;
}

}  // namespace

void InitBusModule() {
    RegisterBusModule(kOrderInput);
}

int LocalDoDataTransfer(const BusCall& call) {
    if (call.Is("_GetOrderInput")) return Exchange(call, false);
    if (call.Is("_SetOrderInput")) return Exchange(call, true);
    return call.Is("_BindPriceSpin") && call.HasItems(2);
}
