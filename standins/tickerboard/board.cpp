#include "standins/tickerboard/board.h"

#include <algorithm>
#include <utility>

#include "bus/fields/field_pack.h"
#include "bus/text.h"

namespace {

// As many as always fit one request line.
constexpr std::size_t kContractsPerRequest = 15;

}  // namespace

void Board::Start(const Terminal& terminal) {
    m_terminal = terminal;
    m_quotes.Clear();
    for (GroupList& groups : m_groups) groups.Clear();
    m_state = State();
}

void Board::Dispatch() {
    if (!m_terminal.onQuote) return;
    for (std::size_t left = m_state.events.size(); left > 0 && !m_state.events.empty(); --left) {
        const auto [event, type] = m_state.events.front();
        m_state.events.pop_front();
        m_terminal.onGroupEvent(event, type, &Groups(type).Record());
    }
    if (std::exchange(m_state.currentChanged, false)) {
        const ContractKey current = m_state.current;
        m_terminal.onCurrentContract(current.exchange.c_str(), current.contract.c_str());
    }
    if (std::exchange(m_state.wantsChanged, false)) SubscribeToWanted();

    // What arrives meanwhile waits for the next dispatch, so that a busy market cannot hold the host's thread.
    for (std::size_t left = m_quotes.DueCount(); left > 0; --left) {
        if (const std::optional<ContractKey> key = m_quotes.TakeDue()) DeliverQuote(*key);
    }
}

void Board::DeliverQuote(const ContractKey& key) {
    std::optional<QuoteRecord> quote = m_quotes.Get(key);
    if (!quote && key == m_state.current) quote = Query(key);
    if (quote) m_terminal.onQuote(&*quote);
}

// The answer is not cached: no push may ever follow it, and it would be handed out long after as the latest.
std::optional<QuoteRecord> Board::Query(const ContractKey& key) const {
    FieldPack fields;
    char error[256] = {};
    if (key.contract.empty() || !m_terminal.queryQuote ||
        !m_terminal.queryQuote(m_terminal.connection, key.exchange.c_str(), key.contract.c_str(), &fields, error,
                               sizeof error)) {
        return std::nullopt;
    }
    std::vector<std::string_view> cells;
    for (int position = 0; position < fields.GetCount(); ++position) cells.push_back(fields.GetString(position));
    std::optional<QuoteRecord> quote = QuoteFromCells(cells);
    if (quote && !LegsOf(key).empty()) PriceCombination(*quote, {}, {});
    return quote;
}

GroupList& Board::Groups(GroupType type) {
    if (type != GroupType::Futures && type != GroupType::Combinations) throw Refusal("合约组类型无效！");
    return m_groups[static_cast<std::size_t>(type)];
}

void Board::Announce(GroupEvent event, GroupType type) {
    if (event == GroupEvent::Selected) m_state.selectedType = type;
    std::erase(m_state.events, std::pair(event, type));
    m_state.events.emplace_back(event, type);
    m_state.wantsChanged = true;
}

// The rows that come into view have missed their quotes.
void Board::ScrollTo(int position) {
    GroupRecord* group = Groups(m_state.selectedType).Find("");
    if (!group) throw Refusal("没有选中的合约组！");
    group->firstShown = std::clamp(position, 0, std::max(group->count - 1, 0));
    for (const GroupContract& entry : group->Contracts()) m_quotes.MarkDue(KeyOf(entry.exchange, entry.contract));
}

// Setting the same contract again only repeats its quote, so two windows that follow each other come to rest.
void Board::SetCurrent(const ContractKey& key) {
    if (key != m_state.current) m_state.currentChanged = m_state.wantsChanged = true;
    m_state.current = key;
    m_quotes.MarkDue(key);
}

void Board::Register(QuotationKind kind, const ContractKey& key, bool last) {
    m_state.registered.insert({kind, key});
    m_state.wantsChanged |= last;
}

void Board::SubscribeAgain() {
    m_state.subscribed.clear();
    m_state.openRequests.clear();
    m_state.wantsChanged = m_state.newConnection = true;
}

std::set<ContractKey> Board::WantedContracts() {
    std::set<ContractKey> wanted;
    const auto want = [&](const ContractKey& key) {
        if (!key.contract.empty()) wanted.insert(key);
        for (const ContractKey& leg : LegsOf(key)) wanted.insert(leg);
        m_quotes.FollowLegs(key);
    };
    want(m_state.current);
    for (const auto& [kind, key] : m_state.registered) want(key);
    for (const GroupList& groups : m_groups) {
        const GroupRecord* selected = groups.Find("");
        if (!selected) continue;
        for (const GroupContract& entry : selected->Contracts()) want(KeyOf(entry.exchange, entry.contract));
    }
    return wanted;
}

void Board::SubscribeToWanted() {
    std::vector<ContractKey> missing;
    std::ranges::set_difference(WantedContracts(), m_state.subscribed, std::back_inserter(missing));
    // The practice gateway pushes every contract to whoever has subscribed at all, so even an empty list is of use.
    if (std::exchange(m_state.newConnection, false) && missing.empty()) Subscribe({});
    for (std::size_t first = 0; first < missing.size(); first += kContractsPerRequest) {
        Subscribe(std::span(missing).subspan(first, std::min(kContractsPerRequest, missing.size() - first)));
    }
}

void Board::Subscribe(std::span<const ContractKey> contracts) {
    if (!m_terminal.subscribe) return;
    std::string list;
    for (const ContractKey& key : contracts) list += Format("%s,%s;", key.exchange, key.contract);
    constexpr bool kWithDepth = true;
    char error[256] = {};
    const int number = m_terminal.subscribe(m_terminal.connection, list.c_str(), static_cast<int>(contracts.size()),
                                            kWithDepth, error, sizeof error);
    if (number == 0) return;
    m_state.subscribed.insert(contracts.begin(), contracts.end());
    m_state.openRequests[number].assign(contracts.begin(), contracts.end());
}

// What was refused is asked for again with the next change.
void Board::OnSubscriptionReply(int requestNumber, bool accepted) {
    const auto request = m_state.openRequests.extract(requestNumber);
    if (!request || accepted) return;
    for (const ContractKey& key : request.mapped()) m_state.subscribed.erase(key);
}
