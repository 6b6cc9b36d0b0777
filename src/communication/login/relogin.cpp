#include "communication/login/relogin.h"

#include <atomic>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/patchpilot_library.h"
#include "communication/connections/connections.h"
#include "communication/login/login_flows.h"
#include "communication/login/quote_server_list.h"
#include "communication/selection/server_selector.h"

namespace {

std::atomic<Relogin> thePendingRelogin = Relogin::None;

TradeLogin CurrentLogin() {
    const LoginInfo info = GetLoginInfo();
    const auto text = [](std::span<const char> field) { return std::string(FieldText(field)); };
    TradeLogin login{.identity = {text(info.session), text(info.userCode), text(info.account), text(info.password)},
                     .certificateType = ToInt(FieldText(info.certificateType)),
                     .certificateInfo = text(info.certificateInfo)};
    if (std::string error; !GetClientVersion(kApplicationId, login.version, error))
        WriteErrorLog(LogType::Failure, error);
    return login;
}

void ReopenQuotationConnection(const TradeLogin& login) {
    QuotationSlot().Disconnect();
    std::string reply, error;
    if (!LoginQuotationServer(login.identity, login.version, reply, error)) WriteErrorLog(LogType::Failure, error);
}

void ReloginQuotation() {
    theQuoteServers.ForgetServers();
    const TradeLogin login = CurrentLogin();
    std::string error;
    if (auto list = LoadQuoteServerList(login.identity, error)) theQuoteServers.Set(std::move(list));
    ReopenQuotationConnection(login);
}

// Leaves the portal library the next gateway of the earlier list.
void OfferNextGateway(const TradeLogin& login) {
    std::string error;
    const std::optional<ServerAddress> gateway = theServerSelector.SelectServer(CServerSelector::Choice::Next, error);
    const LoginLine line = TradeLoginLine(login.identity, login.version, error);
    if (!line) return;
    ServerRecord server = MakeTradeServerRecord(gateway.value_or(ServerAddress{}), *line, login);
    server.forRelinking = true;
    GW_SetServerList(&server);
}

}  // namespace

void RequestRelogin(Relogin relogin) {
    if (relogin == Relogin::Trade) {
        if (HasLoggedInByPortal()) thePendingRelogin = relogin;
        return;
    }
    // When both links are lost together, the trade re-login must not be displaced: it renews both.
    Relogin none = Relogin::None;
    thePendingRelogin.compare_exchange_strong(none, relogin);
}

void RunPendingRelogin() {
    const Relogin pending = thePendingRelogin.exchange(Relogin::None);
    if (pending == Relogin::Trade) ReloginTrade();
    if (pending == Relogin::Quotation) ReloginQuotation();
}

void CancelRelogin() {
    thePendingRelogin = Relogin::None;
}

void RenewRelinkPassword() {
    const LoginInfo info = GetLoginInfo();
    TradeSlot().RenewPassword(FieldText(info.account), FieldText(info.password));
}

bool ReloginTrade() {
    CancelRelogin();
    theServerSelector.ParkList();
    TradeSlot().Disconnect();

    const TradeLogin login = CurrentLogin();
    std::string reply, error;
    if (LoginByPortal(login, reply, error) == kConnected) {
        ReopenQuotationConnection(login);
        return true;
    }
    WriteErrorLog(LogType::Failure, error);
    theServerSelector.RestoreList();
    OfferNextGateway(login);
    return false;
}
