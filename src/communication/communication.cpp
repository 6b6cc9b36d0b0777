// The bus commands of the communication module. Each runs on the thread that sent it.
#include <algorithm>

#include "bus/module.h"
#include "bus/quotation/quotation_callbacks.h"
#include "bus/tables/global_table_set.h"
#include "bus/wire_line.h"
#include "communication/connections/connections.h"
#include "communication/connections/request_numbers.h"
#include "communication/login/login_flows.h"
#include "communication/login/quote_server_list.h"
#include "communication/login/relogin.h"
#include "communication/portal_library.h"
#include "communication/quotation_requests.h"
#include "communication/selection/server_selector.h"
#include "requests/quotes.h"

namespace {

// Its address is the answer to _GetGlobalTableSet, so whoever asked holds a pointer into this
// library and can use it only while the library stays loaded.
GlobalTableSet theGlobalTableSet;

std::string Item(const BusCall& call, int index) {
    return std::string(call.Text(index));
}

int AnswerText(const BusCall& call, std::string_view text) {
    CopyFixedText(text, static_cast<char*>(call.result), call.resultSize);
    return 1;
}

// `Value` decides how many bytes are written into the sender's result. A command whose number must
// have one width therefore names the type, as _MakeRequestNo does with std::int32_t. Gives 0 and
// writes nothing when ResultAs gives null.
template <class Value>
int AnswerValue(const BusCall& call, Value value) {
    Value* result = call.ResultAs<Value>();
    if (result) *result = value;
    return result != nullptr;
}

int InitializeCommunication(const BusCall& call) {
    enum { Text1, Text2, Option, LinkStateCallback, PushCallback };
    std::string error;
    if (!theServerSelector.Start(error)) return call.Fail(error);
    if (!StartPortalLibrary(
            {Item(call, Text1), Item(call, Text2), call.Int(Option),
             call.Pointer<HostLinkStateCallback>(LinkStateCallback), call.Pointer<HostPushCallback>(PushCallback)},
            error)) {
        // The selector is already running here, and a failed start must not leave it so.
        theServerSelector.Stop();
        return call.Fail(error);
    }
    InitializeQuotationLibrary(SubscribeQuotationCallback, QueryQuoteCallback);
    return 1;
}

// The slots are disconnected before GW_Stop because closing a slot still joins its worker, which
// may be inside GW_SendAndRecv, and then calls GW_DisConnect.
int TerminateCommunication(const BusCall&) {
    theServerSelector.AbortTests();
    DisconnectAllSlots();
    GW_Stop();
    theServerSelector.Stop();
    theQuoteServers.Set(std::nullopt);
    CancelRelogin();
    return 1;
}

// The table carries the question and the answer: item 0 is read, item 1 is written. That is why
// the command needs two items though it is sent only one value.
int GetConnectionState(const BusCall& call) {
    enum { Connection, State };
    return call.table->SetItem(State, GW_GetConnectionState(call.Int(Connection)));
}

// The chain stops at the first step that fails. Nothing is written when the connection has no
// address to give, but a SetItem that fails leaves the items before it written.
int GetConnectInfo(const BusCall& call) {
    enum { Connection, Host, ServerPort, LocalPort };
    char host[kAddressTextSize] = {};
    int serverPort = 0, localPort = 0;
    return GW_GetServerIpPort(call.Int(Connection), host, &serverPort, &localPort) &&
           call.table->SetItem(Host, FieldText(host)) && call.table->SetItem(ServerPort, serverPort) &&
           call.table->SetItem(LocalPort, localPort);
}

int LocalPing(const BusCall& call) {
    std::string error;
    return theServerSelector.LocalPing(call.Pointer<LocalSwitchListHeader>(0), error) || call.Fail(error);
}

int ModifyCertPassword(const BusCall& call) {
    enum { CertificateType, OldPassword, NewPassword };
    return Cert_ChangeSEpassword(call.Int(CertificateType), Item(call, OldPassword).c_str(),
                                 Item(call, NewPassword).c_str(), call.error, call.errorSize);
}

int GetCertPolicy(const BusCall& call) {
    auto* policies = call.Pointer<CertPolicyBlock>(0);
    if (policies) *policies = GetLocalMachine().certPolicies;
    return policies != nullptr;
}

// A login can fail after its link was made, so the slot is disconnected before the reason is
// reported. What DisconnectSlot answers does not matter here.
int FailLogin(const BusCall& call, int connection, const std::string& error) {
    DisconnectSlot(connection);
    return call.Fail(error);
}

int LoginExch(const BusCall& call) {
    enum { Session, UserCode, Account, Password, Version, CertificateType, CertificateInfo };
    const TradeLogin login{{Item(call, Session), Item(call, UserCode), Item(call, Account), Item(call, Password)},
                           Item(call, Version),
                           call.Int(CertificateType),
                           Item(call, CertificateInfo)};
    // A relogin still pending belongs to the login that this one replaces, and a later
    // _ReceiveComData would run it.
    CancelRelogin();
    std::string reply, error;
    return LoginTradeServer(login, reply, error) ? AnswerText(call, reply) : FailLogin(call, kTradeConnection, error);
}

int LoginQuo(const BusCall& call) {
    enum { Session, UserCode, Version };
    std::string reply, error;
    return LoginQuotationServer({Item(call, Session), Item(call, UserCode)}, Item(call, Version), reply, error)
               ? AnswerText(call, reply)
               : FailLogin(call, kQuoteConnection, error);
}

// The items come in another order than the identity's fields: the user code is item 2 but the
// identity's second field. The session stays empty because the command brings none.
int PreLogin(const BusCall& call) {
    enum { Account, Password, UserCode, CertificateType };
    std::string error;
    const LoginIdentity identity{"", Item(call, UserCode), Item(call, Account), Item(call, Password)};
    return QtvPreLogin(identity, call.Int(CertificateType), error) || call.Fail(error);
}

// A trader who has left must not be logged in again by a request that was still pending.
int Disconnect(const BusCall& call) {
    // The answer is kept rather than returned at once, so that a pending relogin is cancelled even
    // when the slot could not be disconnected.
    const bool known = DisconnectSlot(call.Int(0));
    if (call.Int(0) == kTradeConnection) CancelRelogin();
    return known;
}

// Null, with the reason, unless the record's connection can carry it now.
CConnectionSlot* FindCarrier(const RequestRecord* record, std::string& error) {
    if (!record) {
        error = "请求命令发生异常错误！";
        return nullptr;
    }
    CConnectionSlot* slot = FindSlot(record->connection, error);
    if (!slot) return nullptr;
    // Read once, so that the test and the message below agree. An open slot whose link is down
    // gives the network message, a closed one kNotConnected. Either can change right after this,
    // which is why Enqueue looks at the slot again under its lock.
    const bool open = slot->IsOpen();
    if (open && GW_GetConnectionState(record->connection) == LinkState::Up) return slot;
    error = open ? "网络连接中断！" : kNotConnected;
    return nullptr;
}

// A refusal by the server is no failure here: the caller reads it in the record.
int DoFunction(const BusCall& call) {
    // Blocks until the worker has handed the record back. There are two ways to fail: `error`
    // tells why the record was never queued, errorText why it failed while it ran.
    auto* record = call.Pointer<RequestRecord>(0);
    std::string error;
    CConnectionSlot* slot = FindCarrier(record, error);
    if (!slot || !slot->DoFunction(*record, error)) return call.Fail(error);
    return !record->failed || call.Fail(FieldText(record->errorText));
}

// On success the record is this module's, until the host pops it.
int SADoFunction(const BusCall& call) {
    // Returns once the record is queued, so a failure while it runs shows only in the popped
    // record. A null record gives no slot, so it is not dereferenced.
    auto* record = call.Pointer<RequestRecord>(0);
    std::string error;
    CConnectionSlot* slot = FindCarrier(record, error);
    return (slot && slot->SADoFunction(*record, error)) || call.Fail(error);
}

// The host polls this, so whatever must happen on its thread happens here once the replies are out.
int ReceiveComData(const BusCall& call) {
    // Checked before the pop, since a record taken off the queue with nowhere to put its address
    // would be lost.
    if (!call.ResultAs<RequestRecord*>()) return 0;
    if (RequestRecord* record = theReceiveQueue.PopReceiveQueue()) return AnswerValue(call, record);
    RunPendingRelogin();
    Tkb_DispatchQuotation();
    return 0;
}

// Answers 0 whatever the outcome, which is the quotation library's to know.
int SubscribeQuotation(const BusCall& call) {
    auto* record = call.Pointer<RequestRecord>(0);
    if (!record || !record->commands) return 0;
    std::string error;
    // The number is field 3 of the first command's line: "R|mac|77|3460|" passes 77, and a field
    // that is no whole number passes 0. `error` goes no further.
    Tkb_OnRecvSubscibeQuotation(GetLineRequestNo(record->commands->Line()), ReceiveSubscribeQuotes(*record, error));
    return 0;
}

struct Command {
    std::string_view name;
    // Must cover the highest item that the handler reads, since the handlers do not check again:
    // _Initialize reads items 0 to 4 and so has 5. With 0, HasItems is not asked.
    int items;
    int (*answer)(const BusCall&);
};

constexpr Command kCommands[] = {
    {"_GetLocalMacAddress", 0, [](const BusCall& call) { return AnswerText(call, GetLocalMachine().macAddress); }},
    {"_GetLocalIPAddress", 0, [](const BusCall& call) { return AnswerText(call, GetLocalMachine().ipAddress); }},
    {"_MakeRequestNo", 0, [](const BusCall& call) { return AnswerValue<std::int32_t>(call, MakeRequestNo()); }},
    {"_GetConnectionState", 2, GetConnectionState},
    {"_Initialize", 5, InitializeCommunication},
    {"_Terminate", 0, TerminateCommunication},
    {"_LocalPing", 1, LocalPing},
    {"_ModifyCertPassword", 3, ModifyCertPassword},
    {"_GetCertPolicy", 1, GetCertPolicy},
    {"_LoginExch", 7, LoginExch},
    {"_LoginQuo", 3, LoginQuo},
    {"_Disconnect", 1, Disconnect},
    {"_DoFunction", 1, DoFunction},
    {"_SADoFunction", 1, SADoFunction},
    {"_NotifyForQHJYZX", 0, [](const BusCall&) -> int { return HasLoggedInByPortal() && ReloginTrade(); }},
    {"_ReceiveComData", 0, ReceiveComData},
    {"_GetConnectInfo", 4, GetConnectInfo},
    {"_QTVPreLogin", 4, PreLogin},
    {"_GetGlobalTableSet", 0, [](const BusCall& call) { return AnswerValue(call, &theGlobalTableSet); }},
    {kSubscriptionReply, 1, SubscribeQuotation},
};

}  // namespace

// Registers a name and no main window. _ShowWindow and its like are therefore unknown commands
// here, and are answered 1.
void InitBusModule() {
    RegisterBusModule(kCommunication);
}

// Unlike every other module, this one answers 1 to a command that it does not know.
int LocalDoDataTransfer(const BusCall& call) {
    const auto command = std::ranges::find(kCommands, call.command, &Command::name);
    if (command == std::end(kCommands)) return 1;
    // Too few items give 0 without running the handler.
    return command->items == 0 || call.HasItems(command->items) ? command->answer(call) : 0;
}
