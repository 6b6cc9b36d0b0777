// Tickerboard.dll, the quotation library: contract groups, the quote cache, and the dispatch of both to the terminal.
// Quotes may be put and read on any thread. Everything else belongs to the host's thread, and the library calls back
// only from inside Tkb_DispatchQuotation. Modules reach it through bus/quotation/.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <span>

class FieldPack;
struct QuoteRecord;

enum class GroupType : std::int32_t { None = -1, Futures = 0, Combinations = 1 };

enum class GroupEvent : std::int32_t {
    GroupAdded = 1,
    GroupDeleted = 2,
    ContractsAdded = 4,
    ContractsDeleted = 8,
    Selected = 16,  // a group type, or a group and with it its type
    GroupHiddenOrShown = 32,
    GroupsReordered = 64,
    GroupRenamed = 128,
    ContractsReordered = 256,
};

enum class QuotationKind : std::int32_t { Facility = 0, Depth = 1 };

struct GroupContract {
    char exchange[2]{};
    char contract[30]{};
};

// Followed by `capacity` contracts. It may move when a contract is added.
struct GroupRecord {
    char name[30]{};
    std::uint8_t hidden{};
    std::uint8_t builtIn{};
    std::int32_t capacity{};
    std::int32_t count{};
    std::int32_t firstShown{};

    std::span<const GroupContract> Contracts() const {
        return {reinterpret_cast<const GroupContract*>(this + 1), static_cast<std::size_t>(count)};
    }
};

// The groups of one type, followed by their addresses. It stays where it is while the library is loaded.
struct alignas(void*) GroupSetRecord {
    std::int32_t selectedIndex = -1;
    std::int32_t capacity{};
    std::int32_t count{};

    std::span<GroupRecord* const> Groups() const {
        return {reinterpret_cast<GroupRecord* const*>(this + 1), static_cast<std::size_t>(count)};
    }
    // Null when no group is selected.
    GroupRecord* Selected() const {
        return selectedIndex >= 0 && selectedIndex < count ? Groups()[selectedIndex] : nullptr;
    }
};

struct CombinationDescriptor {
    char kind[10]{};
    std::int32_t legCount{};
    char exchange[2]{};
    char contract[30]{};
    char legs[4][30]{};
};

struct QuotationStrategyLeg {
    char buySell[30]{};
    char openClose[30]{};
    std::int32_t ratio{};
    std::int32_t brokerValues[3]{};
};

struct QuotationStrategy {
    char exchange[30]{};
    char kind[30]{};
    char combineType[30]{};
    char buySell[30]{};
    char openClose[30]{};
    std::int32_t legCount{};
    QuotationStrategyLeg firstLeg;
    struct {
        QuotationStrategyLeg leg;
        std::int32_t padding{};
    } laterLegs[3];

    QuotationStrategyLeg& Leg(int index) { return index == 0 ? firstLeg : laterLegs[index - 1].leg; }
};

static_assert(sizeof(GroupContract) == 32 && sizeof(GroupRecord) == 44 && offsetof(GroupRecord, capacity) == 32);
static_assert(sizeof(GroupSetRecord) == (sizeof(void*) == 4 ? 12 : 16));
static_assert(sizeof(CombinationDescriptor) == 168 && offsetof(CombinationDescriptor, legs) == 48);
static_assert(sizeof(QuotationStrategy) == 472 && offsetof(QuotationStrategy, firstLeg) == 156);
static_assert(offsetof(QuotationStrategy, laterLegs) == 232 && sizeof(QuotationStrategy::laterLegs[0]) == 80);

// The most that Tkb_GetCurrentContract writes, terminators included.
inline constexpr int kCurrentExchangeSize = 30;
inline constexpr int kCurrentContractSize = 48;

// The reply to a quote query is handed over as this many texts.
inline constexpr int kQueriedQuoteFieldCount = 42;

using TkbQuoteCallback = void WINAPI(const QuoteRecord* quote);
// Returns the request number, which comes back in Tkb_OnRecvSubscibeQuotation; 0 when nothing was sent.
using TkbSubscribeCallback = int WINAPI(int connection, const char* contracts, int count, bool withDepth, char* error,
                                        int errorSize);
using TkbQueryCallback = bool WINAPI(int connection, const char* exchange, const char* contract, FieldPack* fields,
                                     char* error, int errorSize);
using TkbPriceTickCallback = double WINAPI(const char* contract);
using TkbIndexTickCallback = bool WINAPI(const char* exchange, const char* contract, double* tick);
using TkbStrategyCallback = bool WINAPI(const char* exchange, const char* kind, const char* combineType,
                                        const char* buySell, const char* openClose, QuotationStrategy* strategy);
using TkbGroupEventCallback = void WINAPI(GroupEvent event, GroupType type, const GroupSetRecord* groups);
using TkbContractCallback = void WINAPI(const char* exchange, const char* contract);

extern "C" {

// Starts afresh: no groups, no quotes, no current contract. `connection` is the one that quotes are asked for on.
bool Tkb_Initialize(int connection, TkbQuoteCallback* onQuote, TkbSubscribeCallback* subscribe,
                    TkbQueryCallback* queryQuote, TkbPriceTickCallback* priceTick, TkbIndexTickCallback* indexTick,
                    TkbStrategyCallback* findStrategy, TkbGroupEventCallback* onGroupEvent,
                    TkbContractCallback* onCurrentContract);

// Delivers what has happened since the last call; of several quotes of one contract, only the latest.
void Tkb_DispatchQuotation();

// An empty group name stands for the type's selected group.
bool Tkb_AddContractGroup(GroupType type, const char* name, bool builtIn, char* error, int errorSize);
bool Tkb_DeleteContractGroup(GroupType type, const char* name, char* error, int errorSize);
// Returns the group, also when it held the contract already.
GroupRecord* Tkb_AddContractInGroup(GroupType type, const char* name, const GroupContract* contract, char* error,
                                    int errorSize);
bool Tkb_DeleteContractInGroup(GroupType type, const char* name, int first, int last, bool notify, char* error,
                               int errorSize);
bool Tkb_SelectContractGroupType(GroupType type);
GroupType Tkb_GetSelectContractGroupType();
bool Tkb_SelectContractGroup(GroupType type, const char* name, char* error, int errorSize);
bool Tkb_SetFirstContractInSelectContractGroup(int position, char* error, int errorSize);
int Tkb_GetFirstContractInSelectContractGroup();
GroupRecord* Tkb_GetSelectContractGroup(GroupType type);
GroupRecord* Tkb_GetContractGroup(GroupType type, const char* name);
GroupSetRecord* Tkb_GetContractGroupSet(GroupType type);
bool Tkb_SetContractGroupHideFlag(GroupType type, const char* name, bool hide, char* error, int errorSize);
bool Tkb_ExchangeGroupSequence(GroupType type, int first, int second);
bool Tkb_ExchangeContractSequence(GroupType type, const char* name, int first, int second);

bool Tkb_SetCurrentContract(bool isCombination, const char* exchange, const char* contract);
// False, with both empty, when there is none.
bool Tkb_GetCurrentContract(char* exchange, char* contract);

// The current contract and the selected groups are subscribed to without being registered. `last` ends a series.
bool Tkb_RegistDepthQuotation(const char* exchange, const char* contract);
bool Tkb_RegistFacilityQuotation(const char* exchange, const char* contract, bool last);
bool Tkb_UnRegistQuotation(QuotationKind kind, const char* exchange, const char* contract, bool last);
// Subscribes to everything again, for a connection that has just come up.
bool Tkb_ReRegistQuotation();
void Tkb_OnRecvSubscibeQuotation(int requestNumber, bool accepted);

bool Tkb_PutQuotation(const QuoteRecord* quote);
// For the host: a quote push as it came, "P|QUOTE|...". False for any other line.
bool Tkb_PutQuotationLine(const char* line);
bool Tkb_GetQuotation(const char* exchange, const char* contract, QuoteRecord* quote);
// Fills the combination's bid and ask from the quotes of its two legs. A side that has no price gets
// kNoCombinationPrice. False when a leg has no quote.
bool Tkb_CalcQuotation(const CombinationDescriptor* descriptor, QuoteRecord* combination, const QuoteRecord* legs);
}
