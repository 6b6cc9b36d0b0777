/*
 * Wraps the communication module's commands in typed functions. A login runs through
 * LoginToServer: it sends the request, checks the reply line, and for a trade login splits that
 * line into cells and stores them with the credentials in the global data. ClientSignOff reads
 * those stored credentials back to build the logout request. Failures come back as false, 0 or an
 * empty text.
 */
#include "bus/calls/communication_calls.h"

#include "bus/bus_call.h"
#include "bus/calls/global_data_calls.h"
#include "bus/cells/login_cells.h"
#include "bus/function_code.h"
#include "bus/request_command.h"
#include "bus/row_chain.h"
#include "bus/wire_line.h"
#include "outside/gatewire.h"

namespace {

// A login has no session yet, so its first identity field is empty.
constexpr char kNoSession[] = "";

// The reply arrives in a buffer of one cell. `reply` is assigned only when the call succeeds, and
// then as a copy, because the buffer ends with this function.
bool SendLogin(const char* command, const ParamTable& items, std::string& reply, std::string& error) {
    char line[kCellSize] = {};
    if (!SendBus(kCommunication, command, items, Into(line), &error)) return false;
    reply = FieldText(line);
    return true;
}

bool StoreLogin(const LoginRequest& request, std::string_view reply, std::string& error) {
    constexpr int kFirstReplyField = 5;
    constexpr std::size_t kMaxSessionBytes = 49;

    // `row` lives until the function returns, so both the session text cut from it and the block
    // given as `reply` stay valid during SetLoginInfo.
    const RowChain row(RowBlock::New(kLoginCellCount));
    if (row) SplitReplyLine(kFirstReplyField, kLoginCellCount, reply, *row);
    if (row && SetLoginInfo({.account = request.account,
                             .password = request.password,
                             .userCode = request.userCode,
                             .session = CutText((*row)[LoginCell::Session], kMaxSessionBytes),
                             .certificateType = request.certificateType,
                             .certificateInfo = request.certificateInfo,
                             .reply = row.First()},
                            &error)) {
        return true;
    }
    // Covers a row that could not be allocated as well as a refusal without a reason. It relies on
    // LoginToServer having cleared `error`, or an older text would be shown instead.
    if (error.empty()) error = "保存登录信息失败！";
    return false;
}

}  // namespace

std::string GetLocalIPAddress() {
    char address[64] = {};
    SendBus(kCommunication, "_GetLocalIPAddress", {}, Into(address));
    return std::string(FieldText(address));
}

// The block's address travels as a table item, so the receiver fills the caller's block directly.
bool GetCertPolicy(CertPolicyBlock& policy) {
    return SendBus(kCommunication, "_GetCertPolicy", {&policy});
}

bool LoginExch(const LoginRequest& request, std::string& reply, std::string& error) {
    return SendLogin("_LoginExch",
                     {kNoSession, request.userCode, request.account, request.password, request.clientVersion,
                      request.certificateType, request.certificateInfo},
                     reply, error);
}

// The quotation login carries neither account nor password.
bool LoginQuo(const LoginRequest& request, std::string& reply, std::string& error) {
    return SendLogin("_LoginQuo", {kNoSession, request.userCode, request.clientVersion}, reply, error);
}

bool LoginToServer(LoginServer server, const LoginRequest& request, std::string& error) {
    error.clear();
    std::string reply;
    if (!(server == LoginServer::Trade ? LoginExch : LoginQuo)(request, reply, error)) return false;
    reply += kFieldSeparator;  // a server need not close the last field
    // The reply is checked before anything is stored, so a refused login leaves the stored login
    // as it was.
    if (!IsReplySuccess(reply, error)) return false;
    return server == LoginServer::Quotation || StoreLogin(request, reply, error);
}

int ClientSignOff(std::string_view text) {
    constexpr int kConnection = 0;
    constexpr int kPriority = 2;

    RequestCommand request;
    if (!request.Create(kConnection, kPriority)) return 0;
    const LoginInfo login = GetLoginInfo();
    const int number = request.AddCommand({FunctionCode::Logout, FieldText(login.session), FieldText(login.userCode),
                                           FieldText(login.account), FieldText(login.password), text},
                                          ReplyShape::SingleRecord);
    if (!number) return 0;

    // `record` keeps ownership while the bus call uses the bare pointer, so the request must not
    // be released before SendBus returns.
    const OwnedRequest record = request.Detach();
    CopyText(record->name, "客户录出");
    return SendBus(kCommunication, "_DoFunction", {record.get()}) ? number : 0;
}

bool IsConnectionUp(int connection) {
    enum { Connection, State };
    // The empty second item is the place for the answer: the receiver writes the state into index
    // 1, although the table is const here. A failed call counts as not up.
    const ParamTable items{connection, ""};
    return SendBus(kCommunication, "_GetConnectionState", items) &&
           static_cast<LinkState>(items.GetInt(State)) == LinkState::Up;
}
