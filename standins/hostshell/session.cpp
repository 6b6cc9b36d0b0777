#include "standins/hostshell/session.h"

#include "bus/bus_names.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/cells/exchange_cells.h"
#include "bus/quotation/contract_groups.h"
#include "bus/quotation/quotes.h"
#include "requests/reference_queries.h"
#include "standins/hostshell/host_box.h"
#include "standins/hostshell/reference_data.h"

namespace {

// When there is none, the communication module dispatches the quotes and carries out a login that is due.
OwnedRequest TakeReply() {
    RequestRecord* record = nullptr;
    SendBus(kCommunication, kReceiveComData, {}, Into(record));
    return OwnedRequest(record);
}

const char* NameOf(int connection) {
    return connection == kTradeConnection ? "交易网关" : "行情网关";
}

}  // namespace

bool Session::Open(const Credentials& credentials, std::string& error) {
    if (!LogInForTrading(credentials, error)) return false;
    std::string quoteError;
    const bool hasQuotes = LogInForQuotes(quoteError);
    // What is waiting belongs to the earlier login, or will be in the lists that are queried when the window opens.
    while (TakeLinkEvent() || TakeReply()) {
    }
    m_pushes.ForgetDay();
    if (!LoadReferenceData(error)) {
        LogOut();
        return false;
    }

    SetQuotationStatus(hasQuotes);
    if (!hasQuotes) m_warnings.push_back("行情网关登录失败：" + quoteError);
    if (++m_logins == 1) {
        m_pushes.WatchTables();
        std::string error;
        if (!LoadContractGroups(error)) {
            m_warnings.push_back(error.empty() ? "读取自选合约失败，已恢复默认的合约组！" : error);
            WriteErrorLog(LogType::Failure, m_warnings.back());
        }
    }
    return true;
}

void Session::OnMainWindowOpen() {
    m_windowOpen = true;
    for (const std::string& warning : std::exchange(m_warnings, {})) SetHintText(HintType::Error, warning);
    // The saved selection is restored only once, and a new quotation panel waits to be told what to show.
    if (m_logins > 1) SelectContractGroupType(GetSelectContractGroupType());
    ReRegistQuotation();
    SendBus(kLedgerpane, "_ConnectToServer");
    m_refresh.Start();
    Poll();
}

void Session::Close() {
    m_windowOpen = false;
    m_refresh.Stop();
    if (!SaveOptionalContracts()) RunHostBox("提示", "保存自选合约失败！", MB_OK);
    LogOut();
}

void Session::Poll() {
    if (!m_windowOpen || !GetMainWndHandle()) return;
    AllowWaking();
    m_pushes.RepairTables();
    DeliverReplies();
    while (const std::optional<LinkEvent> event = TakeLinkEvent()) {
        event->state ? OnLinkChange(event->connection, *event->state) : m_pushes.Apply(event->push);
    }
    const bool newDay = m_pushes.TakeNewDay();
    if (std::optional<std::string> unreadable = m_pushes.TakeUnreadable()) {
        m_refresh.Start(std::move(*unreadable));
    } else if (newDay) {
        m_refresh.Start();
    }
    m_refresh.Poll();
}

void Session::DeliverReplies() {
    while (const OwnedRequest record = TakeReply()) {
        if (record->replyModule[0]) SendBus(record->replyModule, record->replyCommand, {record.get()});
        m_pushes.RepairAfter(*record);
    }
}

// The frame watches the links too, once a second, and lights the lamps; but a link may be back before it looks.
void Session::OnLinkChange(int connection, LinkState state) {
    if (state == LinkState::Up) {
        connection == kTradeConnection ? CatchUp() : void(ReRegistQuotation());
        return;
    }
    if (connection == kTradeConnection) m_refresh.Stop();
    if (state == LinkState::Down && !IsLinkUp(connection)) {
        SetHintText(HintType::Connection, Format("%s无法连接，请点击连接指示灯重试。", NameOf(connection)));
    }
}

// Pushes were lost while the link was down. Orders that wait for the market to open are not sent on the strength of a
// query, though: the opening may be long past.
void Session::CatchUp() {
    m_pushes.ForgetPushes();
    std::string error;
    if (const std::optional<SystemDate> date = QuerySystemDate(error)) m_pushes.StartTradingDay(date->tradingDate);
    if (const std::optional<RowChain> seats = QueryTradeSettleParams(kSessionStatesQuery, error)) {
        for (const RowBlock& seat : *seats) {
            SendBus(kFrameWindow, "_TradeStatus_Changed", {seat[TradeParamCell::Seat], seat[TradeParamCell::Value]});
        }
    }
    m_pushes.TakeNewDay();
    SendBus(kLedgerpane, "_ConnectToServer");
    m_refresh.Start("连接已恢复，委托、成交和持仓已重新查询。");
}

// A link that is up is left alone: cutting it would lose the replies to orders that are under way.
void Session::Reconnect(int connection) {
    if (IsLinkUp(connection)) return SetHintText(HintType::Connection, Format("%s连接正常。", NameOf(connection)));

    const LoginInfo login = GetLoginInfo();
    Credentials credentials;
    CopyText(credentials.account, FieldText(login.account));
    CopyText(credentials.password, FieldText(login.password));
    std::string error;
    const auto report = [&](int failed) {
        SetHintText(HintType::Connection, Format("%s登录失败：%s", NameOf(failed), error));
    };
    if (connection == kTradeConnection) {
        if (!LogInForTrading(credentials, error)) return report(kTradeConnection);
        // The login has set the new date, if there is one, so the new day would go unnoticed.
        SetSystemDate(FieldText(login.tradingDate), FieldText(login.tradingDate));
    }
    if (!LogInForQuotes(error)) report(kQuoteConnection);
}
