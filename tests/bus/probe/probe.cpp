/*
 * Answers the commands that the endpoint tests send to "_Probe": a sum, an exception and a request
 * record; other commands get 0.
 */
#include <stdexcept>

#include "bus/module.h"
#include "bus/request_command.h"

void InitBusModule() {
    RegisterBusModule("_Probe");
}

int LocalDoDataTransfer(const BusCall& call) {
    if (call.Is("_Add")) return call.Int(0) + call.Int(1);
    if (call.Is("_Throw")) throw std::runtime_error("thrown");
    if (call.Is("_BuildRequest")) {
        // The record must outlive this object, so ownership is released to the caller, who has to
        // free it.
        RequestCommand request;
        request.Create(0, 1);
        request.AddCommand({5461, call.Text(0)}, ReplyShape::SingleRecord);
        *call.ResultAs<RequestRecord*>() = request.Detach().release();
        return 1;
    }
    return 0;
}
