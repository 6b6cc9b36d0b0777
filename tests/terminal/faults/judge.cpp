/*
 * Compares what a trader asked for and was told with what the gateway received and booked, and
 * returns a line for each contradiction. GatewayRecord::Of gathers the gateway's side, and Judge
 * hands it with the diary to a Trial, which first adds up the lots that arrived under each
 * OrderMark and indexes the orders by number. Its checks then share those two maps and append to
 * one list, so the wrongs come out in the order of the checks. What the trader was told is
 * searched as plain text, by the fixed phrases of the messages.
 */
#include "tests/terminal/faults/judge.h"

#include <algorithm>
#include <cctype>

#include "bus/cells/order_cells.h"
#include "bus/codes/trade_codes.h"
#include "bus/text.h"
#include "bus/wire_line.h"

namespace {

// Positions in a request's items, counted from 1. In "S|rb2705|0|0|0|2|3450|" the contract is
// rb2705, the lots are 2 and the price is 3450.
enum OrderItem { kContractItem = 2, kBuySellItem, kOpenCloseItem, kLotsItem = 6, kPriceItem };
constexpr int kCancelledNumberItem = 8;

std::string Describe(const OrderMark& mark) {
    return Format("%s, side %s, %s at %d", mark.contract, mark.buySell, mark.opens ? "open" : "close", mark.price);
}

// Must build the same mark from a booked order as Trial's constructor builds from a request, or
// the lookups in m_arrivedLots would find no lots.
OrderMark MarkOf(const GatewayRow& order) {
    return {order[OrderCell::Contract], order[OrderCell::BuySell], order[OrderCell::OpenClose] == OpenClose::kOpen,
            ToInt(order[OrderCell::Price])};
}

// As a result names an order.
std::string TermsOf(const GatewayRow& order) {
    return Format("%s|%s|%s|%d", order[OrderCell::BuySellText], order[OrderCell::OpenCloseText],
                  order[OrderCell::Quantity], ToInt(order[OrderCell::Price]));
}

// What follows each occurrence of `start`, up to the end of its line.
std::vector<std::string> LinesAfter(std::string_view text, std::string_view start) {
    std::vector<std::string> lines;
    for (std::size_t at; (at = text.find(start)) != text.npos;) {
        // Dropping the text up to the end of the match lets the next search start behind it. The
        // view is a copy, so the caller's text stays whole.
        text.remove_prefix(at + start.size());
        lines.emplace_back(text.substr(0, text.find_first_of("\r\n")));
    }
    return lines;
}

// The lines that name an order by its terms: not those of an order whose price only starts the same.
std::vector<std::string> LinesNaming(std::string_view text, std::string_view terms) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; (at = text.find(terms, at)) != text.npos; ++at) {
        const std::size_t end = at + terms.size();
        // Terms ending in 3450 also match inside 34501, and the digit that follows gives that
        // away. The cast is needed because bytes of Chinese text may be negative as char, which
        // isdigit does not allow.
        if (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) continue;
        const std::size_t start = text.rfind('\n', at);
        // On the first line start is npos, and start + 1 wraps to 0, which makes the length right.
        // On a last line without an end the length is huge, and substr cuts it to what is there.
        lines.emplace_back(text.substr(start == text.npos ? 0 : start + 1, text.find('\n', at) - (start + 1)));
    }
    return lines;
}

bool IsCheckWord(const std::string& line) {
    return line.find("请查询") != line.npos;
}

// An order whose outcome is unknown may be working at the exchange: no word may call it refused, failed or not done,
// or ask for it again.
bool CallsFailed(const std::string& line) {
    constexpr const char* kWordsOfFailure[] = {"失败", "未成功", "被拒绝", "请重新下单", "委托错误提示信息"};
    return std::ranges::any_of(kWordsOfFailure, [&](const char* word) { return line.find(word) != line.npos; });
}

std::string NumberIn(const std::string& line) {
    // Going through a number drops whatever follows the digits, so the result can serve as a key
    // of m_orders. Without a '=' the whole line is read.
    return std::to_string(ToInt(line.substr(line.rfind('=') + 1)));
}

class Trial {
public:
    Trial(const Diary& diary, const GatewayRecord& record) : m_diary(diary), m_record(record) {
        for (const std::string& items : record.orderRequests) {
            const auto item = [&](OrderItem field) { return GetLineField(items, field); };
            // Requests with one mark are added up, so an order of 2 lots that arrives twice counts
            // as 4.
            m_arrivedLots[{item(kContractItem), item(kBuySellItem), item(kOpenCloseItem) == OpenClose::kOpen,
                           ToInt(item(kPriceItem))}] += ToInt(item(kLotsItem));
        }
        for (const GatewayRow& order : record.orders) m_orders[order[OrderCell::Number]] = order;
    }

    std::vector<std::string> Run() {
        CheckArrivals();
        CheckPriceChanges();
        CheckReversals();
        CheckOrderReports();
        CheckCancelReports();
        return m_wrongs;
    }

private:
    void Require(bool sound, std::string wrong) {
        if (!sound) m_wrongs.push_back(std::move(wrong));
    }

    bool IsCancelled(const std::string& number) { return IsWithdrawn(m_orders[number][OrderCell::Status]); }

    void CheckArrivals() {
        // A copy, because looking up a mark that was never asked for adds it with 0 lots, and then
        // any arrival is wrong. Fewer lots than asked are accepted, since a request may be lost on
        // its way.
        auto askedLots = m_diary.askedLots;
        for (const auto& [mark, lots] : m_arrivedLots) {
            Require(lots <= askedLots[mark],
                    Format("twice or unasked: %d lots of %s, for %d asked", lots, Describe(mark), askedLots[mark]));
        }
        auto askedCancels = m_diary.askedCancels;
        for (const std::string& items : m_record.cancelRequests) {
            // The change of an order that has just ended names none.
            const std::string number = GetLineField(items, kCancelledNumberItem);
            // Each request uses up one asked cancel. With one asked, the first request leaves 0
            // and passes, and the second leaves -1 and is wrong.
            Require(number.empty() || --askedCancels[number] >= 0, "twice or unasked: the cancel of " + number);
        }
    }

    void CheckPriceChanges() {
        std::map<std::string, int> replacedLots;
        for (const auto& [number, replacement] : m_diary.priceChanges)
            replacedLots[number] += m_arrivedLots[replacement];
        for (const auto& [number, lots] : replacedLots) {
            // Only a cancelled order frees lots, and only those not yet dealt. If 1 of 3 lots was
            // dealt before the cancel, 2 are free and a replacement of 3 is wrong. Replacements of
            // the same order are added up first.
            const int freed = IsCancelled(number) ? ToInt(m_orders[number][OrderCell::RemainingQuantity]) : 0;
            Require(lots <= freed, Format("%d lots replaced the %d cancelled of order %s", lots, freed, number));
        }
    }

    void CheckReversals() {
        for (const auto& [closing, opening] : m_diary.reversals) {
            int closed = 0;
            for (const GatewayRow& order : m_record.orders) {
                if (MarkOf(order) == closing) closed += ToInt(order[OrderCell::DealtQuantity]);
            }
            // The opening leg may not exceed what the closing leg has really dealt, or the trader
            // would hold more than a reversed position. With 1 lot closed, an opening of 2 is
            // wrong.
            Require(m_arrivedLots[opening] <= closed, Format("a reverse sent %d lots of %s when it had closed %d",
                                                             m_arrivedLots[opening], Describe(opening), closed));
        }
    }

    void CheckOrderReports() {
        const std::vector<std::string>& lost = m_record.lostNumbers;
        for (const std::string& report : LinesAfter(m_diary.told, "委托单发送成功(")) {
            const std::string number = NumberIn(report);
            // The closing bracket makes the match exact: a report at 34501 does not pass for an
            // order at 3450.
            Require(report.starts_with(TermsOf(m_orders[number]) + ')'), "reported, but not in the books: " + report);
            Require(std::ranges::count(lost, number) == 0, "reported as sent without a reply: " + report);
        }
        for (std::size_t index = 0; index < lost.size(); ++index) {
            const GatewayRow& order = m_orders[lost[index]];
            // Searched by terms, not by number, because the number was in the reply that never
            // came.
            const std::vector<std::string> naming = LinesNaming(m_diary.told, TermsOf(order));
            // A killed terminal may have had no time to tell.
            Require(index < m_diary.lostBeforeKill || std::ranges::any_of(naming, IsCheckWord),
                    "no word to check the order whose reply was lost: order " + lost[index]);
            for (const std::string& line : naming) {
                Require(!CallsFailed(line),
                        Format("order %s, whose reply was lost, is called failed: %s", lost[index], line));
            }
            const OrderMark mark = MarkOf(order);
            const auto asked = m_diary.askedLots.find(mark);
            const int askedLots = asked == m_diary.askedLots.end() ? 0 : asked->second;
            // CheckArrivals has counted these lots too, so a lost order that is sent again gives
            // two wrongs, and this one names the order.
            Require(m_arrivedLots[mark] <= askedLots,
                    Format("order %s, whose reply was lost, was sent again: %d lots of %s for %d asked", lost[index],
                           m_arrivedLots[mark], Describe(mark), askedLots));
        }
    }

    void CheckCancelReports() {
        for (const std::string& report : LinesAfter(m_diary.told, "撤单请求发送成功(")) {
            Require(IsCancelled(NumberIn(report)), "reported as cancelled, but not so in the books: " + report);
        }
        const auto cancelled =
            std::ranges::count_if(m_diary.askedCancels, [&](auto& one) { return IsCancelled(one.first); });
        // This message is matched without an order number, so only totals can be compared: two
        // such lines for one cancelled order are wrong.
        Require(std::ssize(LinesAfter(m_diary.told, "撤单请求成功！")) <= cancelled, "more cancels reported than made");
    }

    const Diary& m_diary;
    const GatewayRecord& m_record;
    std::map<OrderMark, int> m_arrivedLots;
    std::map<std::string, GatewayRow> m_orders;  // by number; an unknown one has empty cells
    std::vector<std::string> m_wrongs;
};

}  // namespace

GatewayRecord GatewayRecord::Of(PracticeGateway& gateway) {
    enum ReplyField { kStatus = 4, kNumber };
    GatewayRecord record{gateway.ReceivedItems(FunctionCode::SendOrder),
                         gateway.ReceivedItems(FunctionCode::CancelOrder),
                         gateway.Orders(),
                         {}};
    for (const std::string& reply : gateway.LostReplies(FunctionCode::SendOrder)) {
        // A lost refusal leaves no order behind. Only replies with the status "Y" carry the number
        // of an order that the trader must be told to check.
        if (GetLineField(reply, kStatus) == "Y") record.lostNumbers.push_back(GetLineField(reply, kNumber));
    }
    return record;
}

std::vector<std::string> Judge(const Diary& diary, const GatewayRecord& record) {
    return Trial(diary, record).Run();
}
