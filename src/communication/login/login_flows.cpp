#include "communication/login/login_flows.h"

#include <algorithm>
#include <atomic>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/password_mask.h"
#include "bus/wire_line.h"
#include "communication/connections/connections.h"
#include "communication/login/quote_server_list.h"
#include "communication/selection/server_selector.h"

namespace {

using Choice = CServerSelector::Choice;

// The portal turns the trader away: no other way of logging in may be tried.
constexpr int kPortalForbids = -1001;

std::atomic<bool> thePortalLoginFlag;

// Whether trying another gateway is pointless, or would repeat a wrong password.
bool IsFinal(int result) {
    return result == kConnected || result == kLoginRefused;
}

std::string_view CertificateNumber(std::string_view certificateInfo) {
    std::size_t end = 0;
    while (end < certificateInfo.size() && certificateInfo[end] != '\\')
        end += IsGbkLeadByte(certificateInfo[end]) ? 2 : 1;
    return certificateInfo.substr(0, end);
}

// One attempt to open the trade connection. Its steps return as GW_Connect does.
class TradeLoginFlow {
public:
    TradeLoginFlow(const TradeLogin& login, std::string& reply, std::string& error)
        : m_login(login), m_reply(reply), m_error(error) {}

    int LoginByPortal();
    int LoginByLocalList(bool useSsl);

private:
    struct Owner {
        std::string account;
        std::string tradeCentre;
    };

    int PortalSelect(const std::string& tradeCentre);
    std::string StoredTradeCentre() const;
    int TryEveryTradeCentre();
    int LoginPortalGateway(const std::string& tradeCentre);
    std::optional<Owner> ResolveTradeCentreCode(const ServerAddress& gateway, const LoginIdentity& identity,
                                                std::optional<std::string_view> certificateNumber, bool useSsl);
    int SendTradeLogin(const ServerAddress& gateway, const LoginIdentity& identity, bool useSsl);
    int FetchQuoteServers();

    const TradeLogin& m_login;
    std::string& m_reply;
    std::string& m_error;
};

// The account's trade centre is the one of its last login, or the one that any gateway names, or found by trying all.
int TradeLoginFlow::LoginByPortal() {
    if (const std::string stored = StoredTradeCentre(); !stored.empty()) {
        const int selected = PortalSelect(stored);
        if (selected == kPortalForbids) return selected;
        if (selected == kPortalAnswered) {
            if (const int result = LoginPortalGateway(stored); IsFinal(result)) return result;
        }
        theServerSelector.SaveLoginOwner("", "");
    }

    if (const int selected = PortalSelect(""); selected != kPortalAnswered) return selected;
    const std::optional<ServerAddress> gateway = theServerSelector.SelectServer(Choice::Current, m_error);
    const auto owner = gateway ? ResolveTradeCentreCode(*gateway, m_login.identity, std::nullopt, false) : std::nullopt;
    if (owner) {
        if (const int selected = PortalSelect(owner->tradeCentre); selected != kPortalAnswered) return selected;
        if (const int result = LoginPortalGateway(owner->tradeCentre); IsFinal(result)) return result;
    }
    return TryEveryTradeCentre();
}

int TradeLoginFlow::LoginByLocalList(bool useSsl) {
    if (!theServerSelector.LocalSelect(m_error)) return kLoginRefused;
    const std::optional<ServerAddress> gateway = theServerSelector.SelectServer(Choice::Current, m_error);
    if (!gateway) return kLoginRefused;

    LoginIdentity identity = m_login.identity;
    if (identity.userCode == kCertificateUser) {
        identity.account = identity.password = "";
        // Over SSL too when the trader asked for it: that gateway speaks nothing else.
        const auto owner =
            ResolveTradeCentreCode(*gateway, identity, CertificateNumber(m_login.certificateInfo), useSsl);
        if (!owner) return kLoginRefused;
        identity.account = owner->account;
    }
    if (const int result = SendTradeLogin(*gateway, identity, useSsl); result != kConnected) return result;
    SetLoginInfo({.account = identity.account, .password = identity.password});
    return FetchQuoteServers();
}

int TradeLoginFlow::PortalSelect(const std::string& tradeCentre) {
    return theServerSelector.PortalSelect({tradeCentre, m_login.identity.account, m_login.version}, m_error);
}

std::string TradeLoginFlow::StoredTradeCentre() const {
    const GatewayListHeader stored = ReadSwitchList().value_or(GatewayList{}).header;
    return std::string(FieldText(stored.account) == m_login.identity.account ? FieldText(stored.tradeCentre) : "");
}

int TradeLoginFlow::TryEveryTradeCentre() {
    std::vector<std::string> codes;
    int result = kNetworkFailure;
    if (!theServerSelector.QueryTradeCentres(m_login.identity.account, codes, m_error)) return result;
    for (const std::string& code : codes) {
        if (PortalSelect(code) == kPortalAnswered) result = LoginPortalGateway(code);
        if (IsFinal(result)) break;
    }
    return result;
}

int TradeLoginFlow::LoginPortalGateway(const std::string& tradeCentre) {
    const std::optional<ServerAddress> gateway = theServerSelector.SelectServer(Choice::Current, m_error);
    int result = gateway ? SendTradeLogin(*gateway, m_login.identity, false) : kLoginRefused;
    if (result == kConnected) {
        theServerSelector.SaveLoginOwner(tradeCentre, m_login.identity.account);
        result = FetchQuoteServers();
    }
    if (result != kConnected) theServerSelector.PauseContinuousTest();
    return result;
}

// Asks on a connection of its own, which is closed again.
std::optional<TradeLoginFlow::Owner> TradeLoginFlow::ResolveTradeCentreCode(
    const ServerAddress& gateway, const LoginIdentity& identity, std::optional<std::string_view> certificateNumber,
    bool useSsl) {
    enum ReplyField { kAccountField = 5, kTradeCentreField = 6 };
    const LoginLine login = PreLoginLine(identity, m_login.version, m_error);
    const LoginLine question = TradeCentreCodeRequest(identity, certificateNumber, m_error);
    if (!login || !question) return std::nullopt;

    ServerRecord server = MakeServerRecord(kTradeConnection, gateway, *login);
    server.useSsl = useSsl;
    std::string reply;
    if (TradeSlot().Connect(server, reply, m_error) != kConnected) return std::nullopt;
    const bool answered = TradeSlot().SendAndReceive(*question, reply);
    TradeSlot().Disconnect();

    if (!answered) m_error = reply;
    if (!answered || !IsReplySuccess(reply, m_error)) return std::nullopt;
    return Owner{GetLineField(reply, kAccountField), GetLineField(reply, kTradeCentreField)};
}

int TradeLoginFlow::SendTradeLogin(const ServerAddress& gateway, const LoginIdentity& identity, bool useSsl) {
    const LoginLine line = TradeLoginLine(identity, m_login.version, m_error);
    if (!line) return kLoginRefused;
    ServerRecord server = MakeTradeServerRecord(gateway, *line, m_login);
    server.useSsl = useSsl;
    return TradeSlot().Connect(server, m_reply, m_error);
}

// A login without them is undone.
int TradeLoginFlow::FetchQuoteServers() {
    std::optional<QuoteServerList> list = LoadQuoteServerList(m_login.identity, m_error);
    if (!list) {
        DisconnectSlot(kTradeConnection);
        m_error = "查询行情服务器信息失败！";
        return kLoginRefused;
    }
    theQuoteServers.Set(std::move(list));
    return kConnected;
}

std::optional<ServerAddress> ChooseQuoteServer(const QuoteServerList& list, std::string& error) {
    if (theServerSelector.GetListMode() == CServerSelector::ListMode::Portal) {
        return theServerSelector.SelectQuoteServer(Choice::Current, error);
    }
    return list.servers.empty() ? theServerSelector.SelectServer(Choice::Current, error) : list.servers[list.current];
}

}  // namespace

bool LoginTradeServer(const TradeLogin& login, std::string& reply, std::string& error) {
    if (!CheckLoginTexts(login, error)) return false;
    std::string damage;
    const std::optional<LocalSwitchList> file = ReadLocalSwitchList(kLocalSwitchListPath, damage);
    if (!file) {
        error = UnreadableListText(kLocalListName, kLocalSwitchListPath, damage);
        return false;
    }
    theServerSelector.SetProxySettings(file->header.proxy);

    TradeLoginFlow flow(login, reply, error);
    const bool automatic = file->header.automatic;
    if (automatic) {
        const int result = flow.LoginByPortal();
        if (result == kConnected) thePortalLoginFlag = true;
        if (IsFinal(result) || result == kPortalForbids) return result == kConnected;
    }
    const int result = flow.LoginByLocalList(file->header.UsesSsl());
    if (result == kNetworkFailure) {
        error = automatic ? "网络连接失败，请稍后再试！" : "网络连接失败，请尝试选择“自动登录方式”。";
    }
    return result == kConnected;
}

int LoginByPortal(const TradeLogin& login, std::string& reply, std::string& error) {
    return CheckLoginTexts(login, error) ? TradeLoginFlow(login, reply, error).LoginByPortal() : kLoginRefused;
}

bool HasLoggedInByPortal() {
    return thePortalLoginFlag;
}

bool LoginQuotationServer(LoginIdentity identity, const std::string& version, std::string& reply, std::string& error) {
    const std::optional<QuoteServerList> list = theQuoteServers.Get();
    if (!list || theServerSelector.GetListMode() == CServerSelector::ListMode::None) {
        error = "还没有连接交易服务器！";
        return false;
    }
    identity.account = list->account;
    identity.password = list->token;
    const LoginLine line = QuotationLoginLine(identity, version, error);
    const std::optional<ServerAddress> server = line ? ChooseQuoteServer(*list, error) : std::nullopt;
    return server &&
           QuotationSlot().Connect(MakeServerRecord(kQuoteConnection, *server, *line), reply, error) == kConnected;
}

bool QtvPreLogin(const LoginIdentity& identity, int certificateType, std::string& error) {
    constexpr int kSendToken = -2;
    const LoginLine line = CertificatePreLoginLine(identity, error);
    if (!line || !theServerSelector.LocalSelect(error)) return false;
    const std::optional<ServerAddress> gateway = theServerSelector.SelectServer(Choice::Next, error);
    if (!gateway) return false;

    CertServerBlock::Server server{.port = gateway->port};
    if (!CopyText(server.host, gateway->host)) {
        error = "网关地址过长！";
        return false;
    }
    CertServerBlock block;
    std::ranges::fill(block.servers, server);

    WriteErrorLog(LogType::ProtocolTrace, Format("获取短信令牌：%s", MaskPasswords(*line)));
    char reply[kCellSize] = {}, reason[kCellSize] = {};
    const int result = Cert_PreLogin(&block, kWirecloakProtocol, 0, 0, line->c_str(), reply, certificateType, reason,
                                     sizeof reason, 0, kSendToken);
    if (result != 1) error = FieldText(reason);
    return result == 1;
}

bool DisconnectSlot(int connection) {
    std::string outOfRange;
    CConnectionSlot* slot = FindSlot(connection, outOfRange);
    if (!slot) return false;
    if (slot->IsOpen() && slot->Disconnect() && connection == kTradeConnection) {
        theQuoteServers.Set(std::nullopt);
        theServerSelector.ClearLists();
    }
    return true;
}

ServerRecord MakeServerRecord(int connection, const ServerAddress& server, std::string_view loginLine) {
    ServerRecord record{.connection = connection, .proxy = ReadProxySettings(), .port = server.port};
    CopyText(record.loginLine, loginLine);
    CopyText(record.host, server.host);
    return record;
}

ServerRecord MakeTradeServerRecord(const ServerAddress& server, std::string_view loginLine, const TradeLogin& login) {
    ServerRecord record = MakeServerRecord(kTradeConnection, server, loginLine);
    record.certificateType = login.certificateType;
    CopyText(record.certificateInfo, login.certificateInfo);
    return record;
}
