// A practice gateway of a test's own (docs/practice-gateway.md). The test program NEEDS Gateway.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bus/files.h"
#include "bus/function_code.h"
#include "standins/practice/child_process.h"

class LoopbackClient;

// A record as the gateway sends it: gateway.Orders()[0][OrderCell::Status]. A missing cell is empty.
struct GatewayRow {
    template <class Cell>
    std::string operator[](Cell cell) const {
        const auto index = static_cast<std::size_t>(cell);
        return index < cells.size() ? cells[index] : "";
    }

    std::vector<std::string> cells;
};

// The day `days` after a YYYYMMDD date (before it, for a negative count), as YYYYMMDD.
std::string DaysAfter(std::string_view date, int days);

// Starts Gateway.exe on a free port, with empty books and quotes that stand still. It ends with this object, or with
// the test program. A command that the gateway refuses fails the test. Any thread may use it.
class PracticeGateway {
public:
    // As in config/Gateway.ini.
    static constexpr const char* kAccount = "10001";
    static constexpr const char* kPassword = "trade123";
    static constexpr const char* kFundPassword = "fund456";
    static constexpr const char* kOrderPassword = "order789";
    static constexpr const char* kBankPassword = "bank012";
    static constexpr const char* kQuoteToken = "quote345";

    enum class LoginMode { Local, Portal };
    enum class Side { Buy, Sell };
    // The first lets the message through: it places a later fault. Hold keeps it until Release.
    enum class Fault { Pass, Hold, Drop, Double, Garble, Cut };
    static constexpr int kForEver = -1;

    PracticeGateway();
    ~PracticeGateway();

    int Port() const { return m_port; }
    // Ends the program, as a server that dies.
    void Stop();
    // Makes this gateway the only entry of LocalSwitchList.dat and PortalList.dat, and removes SwitchList.dat.
    void WriteServerLists(LoginMode mode = LoginMode::Local, const std::string& installation = GetHostFolder()) const;

    // What the terminal has sent, in order. The items of a request are what follows its four identity fields.
    std::vector<std::string> Received();
    std::vector<std::string> Received(FunctionCode function);
    std::vector<std::string> ReceivedItems(FunctionCode function);
    void ForgetReceived();
    // The replies of that function that were dropped, garbled or cut off.
    std::vector<std::string> LostReplies(FunctionCode function);
    // Blocks without pumping messages; a test with windows polls Received in its own wait.
    void WaitForReceived(FunctionCode function, std::size_t count = 1);
    int LoggedInLinks();

    // Carries out a request as the account, to read the books or to seed them: Ask(SendOrder,
    // "S|rb2705|0|0|0|2|3450|").
    std::vector<GatewayRow> Ask(FunctionCode function, std::string_view items = "");
    std::vector<GatewayRow> Orders() { return Ask(FunctionCode::QueryOrders); }
    std::vector<GatewayRow> Deals() { return Ask(FunctionCode::QueryDeals); }
    std::vector<GatewayRow> Positions();  // without subtotals
    GatewayRow Funds();                   // in yuan, by FundsCell

    void EnterSampleData();
    void SetBalance(double amount);
    // Without lots: a position closed earlier in the day, which a list of positions still shows.
    void AddPosition(std::string_view contract, Side side, int olderLots, int todayLots, double price);
    void SetQuote(std::string_view contract, double last, double bid, double ask, int lotsOnOffer = 50);
    void StepQuotes();
    // Without a price the order is filled at its own.
    void Fill(std::string_view orderNumber, int lots, std::string_view price = "");
    // For an order that the terminal may be cancelling: false when it is too late.
    bool TryFill(std::string_view orderNumber, int lots);
    void Reject(std::string_view orderNumber, std::string_view message);
    void SetMarketState(std::string_view seat, std::string_view state);
    void StartTradingDay(std::string_view date);
    // YYYYMMDD: the day of the gateway's clock when it started, until StartTradingDay. A test takes its dates from it.
    std::string TradingDate();
    void Push(std::string_view line);

    // The faults of one function apply in the order in which they were given. A refused or answered request is not
    // carried out; any other is, and only its reply suffers.
    void Refuse(FunctionCode function, std::string_view message, int times = 1, int code = -1);
    void Answer(FunctionCode function, std::string_view fromStatusField, int times = 1);
    void DelayReply(FunctionCode function, int milliseconds, int times = 1);
    void SpoilReply(FunctionCode function, Fault fault, int times = 1);
    // Damage to one field of a message that is otherwise sent as it is: field `field` (from 1) becomes `value`, which
    // may hold any byte, or the message ends after `fields` fields. A push damage with a kind ("ORDER") waits for a
    // push of that kind; without one it meets the next push.
    void RewriteReply(FunctionCode function, int field, std::string_view value, int times = 1);
    // The same for the first record of the next list of that function, whatever other lists the terminal fetches; a
    // list whose first record has gone out already keeps its records whole. `times` counts lists.
    void RewriteRecord(FunctionCode list, int field, std::string_view value, int times = 1);
    void ShortenReply(FunctionCode function, int fields, int times = 1);
    void RewritePush(std::string_view kind, int field, std::string_view value, int times = 1);
    void ShortenPush(std::string_view kind, int fields, int times = 1);
    void DelayPush(int milliseconds, int times = 1);
    // Of any kind, or only of `kind` (such as "MARKET"); a cut closes the link in place of the push.
    void SpoilPush(Fault fault, int times = 1, std::string_view kind = "");
    void Release();
    // The faults given so far let the requests that the terminal numbers `requestNumber` or above go by, and the
    // records of their lists: a fault meant for a test's own request meets none of the terminal's later ones.
    void SpareRequestsFrom(int requestNumber);
    void ClearFaults();
    void CutLinks();

private:
    std::optional<std::vector<std::string>> TryCommand(const std::string& command, std::string& refusal);
    std::vector<std::string> Command(const std::string& command);

    ChildProcess m_process;
    bool m_stopped = false;
    int m_port = 0;
    std::mutex m_controlLock;
    std::unique_ptr<LoopbackClient> m_control;
};
