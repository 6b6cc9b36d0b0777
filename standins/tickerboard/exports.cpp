/*
 * Exposes one shared Board through plain functions that report failure by return value. Text
 * arguments are converted so that null reads as empty, and exceptions from the board's work are
 * turned into a false or null result, with the reason copied out where the caller gives a buffer.
 * Changes to groups go through a common path that edits the list and then queues an event. The
 * terminal hears of such events, and of due quotes, when it calls Tkb_DispatchQuotation.
 */
#include "bus/separated_text.h"
#include "bus/text.h"
#include "standins/tickerboard/board.h"

namespace {

Board theBoard;

std::string_view Text(const char* text) {
    return text ? text : "";
}

ContractKey Key(const char* exchange, const char* contract) {
    return {std::string(Text(exchange)), std::string(Text(contract))};
}

// Runs an export's work. An exception makes it fail, with the reason in the caller's buffer.
bool Try(auto work, char* error = nullptr, int errorSize = 0) noexcept {
    // Only exceptions derived from std::exception become a failure; any other type would end the
    // process, because the function is noexcept.
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        CopyFixedText(failure.what(), error, errorSize);
        return false;
    }
}

// Makes a change to one type's groups and announces it. A refused change throws before Announce,
// so it queues no event and causes no new subscription.
bool ChangeGroups(GroupType type, GroupEvent event, auto change, char* error = nullptr, int errorSize = 0) {
    const auto work = [&] {
        change(theBoard.Groups(type));
        theBoard.Announce(event, type);
    };
    return Try(work, error, errorSize);
}

}  // namespace

bool Tkb_Initialize(int connection, TkbQuoteCallback* onQuote, TkbSubscribeCallback* subscribe,
                    TkbQueryCallback* queryQuote, TkbPriceTickCallback*, TkbIndexTickCallback*, TkbStrategyCallback*,
                    TkbGroupEventCallback* onGroupEvent, TkbContractCallback* onCurrentContract) {
    // The three callbacks tested here are required, and without them the board keeps its former
    // state. The subscribe and query callbacks may be null, since the board checks them before
    // use.
    return onQuote && onGroupEvent && onCurrentContract && Try([&] {
               theBoard.Start({connection, onQuote, subscribe, queryQuote, onGroupEvent, onCurrentContract});
           });
}

void Tkb_DispatchQuotation() {
    Try([] { theBoard.Dispatch(); });
}

bool Tkb_AddContractGroup(GroupType type, const char* name, bool builtIn, char* error, int errorSize) {
    const auto add = [&](GroupList& groups) { groups.AddGroup(Text(name), builtIn); };
    return ChangeGroups(type, GroupEvent::GroupAdded, add, error, errorSize);
}

bool Tkb_DeleteContractGroup(GroupType type, const char* name, char* error, int errorSize) {
    const auto remove = [&](GroupList& groups) { groups.DeleteGroup(Text(name)); };
    return ChangeGroups(type, GroupEvent::GroupDeleted, remove, error, errorSize);
}

// A null contract is treated as an empty one, which the list refuses. The returned record can move
// when a later addition outgrows its capacity, so the caller should fetch it again after changes
// instead of holding on to it.
GroupRecord* Tkb_AddContractInGroup(GroupType type, const char* name, const GroupContract* contract, char* error,
                                    int errorSize) {
    const auto add = [&](GroupList& groups) { groups.AddContract(Text(name), contract ? *contract : GroupContract()); };
    const bool added = ChangeGroups(type, GroupEvent::ContractsAdded, add, error, errorSize);
    return added ? Tkb_GetContractGroup(type, name) : nullptr;
}

bool Tkb_DeleteContractInGroup(GroupType type, const char* name, int first, int last, bool notify, char* error,
                               int errorSize) {
    // Does not use ChangeGroups because the event is optional. Without notify the contracts still
    // go, but nothing is queued and the wanted subscriptions are not worked out again.
    const auto remove = [&] {
        theBoard.Groups(type).DeleteContracts(Text(name), first, last);
        if (notify) theBoard.Announce(GroupEvent::ContractsDeleted, type);
    };
    return Try(remove, error, errorSize);
}

bool Tkb_SelectContractGroupType(GroupType type) {
    // The change itself is empty, but looking up the list still rejects an unknown type before
    // Announce stores it as the selected one.
    return ChangeGroups(type, GroupEvent::Selected, [](GroupList&) {});
}

GroupType Tkb_GetSelectContractGroupType() {
    return theBoard.SelectedType();
}

// Selecting a group also makes its type the selected type, as Announce does that for each Selected
// event.
bool Tkb_SelectContractGroup(GroupType type, const char* name, char* error, int errorSize) {
    const auto select = [&](GroupList& groups) { groups.Select(Text(name)); };
    return ChangeGroups(type, GroupEvent::Selected, select, error, errorSize);
}

bool Tkb_SetFirstContractInSelectContractGroup(int position, char* error, int errorSize) {
    return Try([&] { theBoard.ScrollTo(position); }, error, errorSize);
}

int Tkb_GetFirstContractInSelectContractGroup() {
    const GroupRecord* group = Tkb_GetSelectContractGroup(theBoard.SelectedType());
    return group ? group->firstShown : 0;
}

GroupRecord* Tkb_GetSelectContractGroup(GroupType type) {
    // The empty name stands for the selected group, so the result is null when none is selected.
    return Tkb_GetContractGroup(type, "");
}

GroupRecord* Tkb_GetContractGroup(GroupType type, const char* name) {
    GroupRecord* group = nullptr;
    // An unknown type throws inside Try and leaves the pointer null, just like a name that is not
    // found.
    Try([&] { group = theBoard.Groups(type).Find(Text(name)); });
    return group;
}

GroupSetRecord* Tkb_GetContractGroupSet(GroupType type) {
    GroupSetRecord* set = nullptr;
    Try([&] { set = &theBoard.Groups(type).Record(); });
    return set;
}

bool Tkb_SetContractGroupHideFlag(GroupType type, const char* name, bool hide, char* error, int errorSize) {
    const auto change = [&](GroupList& groups) { groups.SetHidden(Text(name), hide); };
    return ChangeGroups(type, GroupEvent::GroupHiddenOrShown, change, error, errorSize);
}

bool Tkb_ExchangeGroupSequence(GroupType type, int first, int second) {
    return ChangeGroups(type, GroupEvent::GroupsReordered,
                        [&](GroupList& groups) { groups.SwapGroups(first, second); });
}

bool Tkb_ExchangeContractSequence(GroupType type, const char* name, int first, int second) {
    return ChangeGroups(type, GroupEvent::ContractsReordered,
                        [&](GroupList& groups) { groups.SwapContracts(Text(name), first, second); });
}

// Calls nothing back at once: the change and the contract's quote are noted for the next dispatch.
// The first argument has no effect.
bool Tkb_SetCurrentContract(bool, const char* exchange, const char* contract) {
    return Try([&] { theBoard.SetCurrent(Key(exchange, contract)); });
}

// The buffers must have room for kCurrentExchangeSize and kCurrentContractSize characters. They
// are written even when the result is false, which means that no contract is set.
bool Tkb_GetCurrentContract(char* exchange, char* contract) {
    CopyFixedText(theBoard.Current().exchange, exchange, kCurrentExchangeSize);
    CopyFixedText(theBoard.Current().contract, contract, kCurrentContractSize);
    return !theBoard.Current().contract.empty();
}

bool Tkb_RegistDepthQuotation(const char* exchange, const char* contract) {
    return Try([&] { theBoard.Register(QuotationKind::Depth, Key(exchange, contract), true); });
}

// A caller registering several contracts passes last as false until the final one, so that the
// board works out its subscriptions once for the whole batch. Depth registrations above count as
// the last each time.
bool Tkb_RegistFacilityQuotation(const char* exchange, const char* contract, bool last) {
    return Try([&] { theBoard.Register(QuotationKind::Facility, Key(exchange, contract), last); });
}

bool Tkb_UnRegistQuotation(QuotationKind kind, const char* exchange, const char* contract, bool) {
    // Only drops the registration; the contract stays among the subscribed ones and no new
    // subscription pass is requested.
    return Try([&] { theBoard.Unregister(kind, Key(exchange, contract)); });
}

bool Tkb_ReRegistQuotation() {
    // Forgets what was subscribed, so the next dispatch asks again for every contract still
    // wanted.
    theBoard.SubscribeAgain();
    return true;
}

void Tkb_OnRecvSubscibeQuotation(int requestNumber, bool accepted) {
    theBoard.OnSubscriptionReply(requestNumber, accepted);
}

bool Tkb_PutQuotation(const QuoteRecord* quote) {
    return quote && !FieldText(quote->contract).empty() && Try([&] { theBoard.Quotes().Put(*quote); });
}

bool Tkb_PutQuotationLine(const char* line) {
    constexpr std::string_view kPrefix = "P|QUOTE|";
    if (!Text(line).starts_with(kPrefix)) return false;
    std::optional<QuoteRecord> quote;
    // Works on the text after the prefix, so "P|QUOTE|a|b" passes on "a|b". If reading it throws,
    // the quote stays empty and the line is reported as not taken.
    Try([&] { quote = QuoteFromCells(SplitSeparatedText(Text(line).substr(kPrefix.size()), '|')); });
    return quote && Tkb_PutQuotation(&*quote);
}

bool Tkb_GetQuotation(const char* exchange, const char* contract, QuoteRecord* quote) {
    std::optional<QuoteRecord> cached;
    // Looks only in the cache and never asks the gateway. On a miss the caller's record is left
    // untouched.
    Try([&] { cached = theBoard.Quotes().Get(Key(exchange, contract)); });
    if (!cached || !quote) return false;
    *quote = *cached;
    return true;
}

bool Tkb_CalcQuotation(const CombinationDescriptor* descriptor, QuoteRecord* combination, const QuoteRecord* legs) {
    // Exactly two legs are supported, and both must name a contract; otherwise the combination is
    // not written.
    if (!descriptor || descriptor->legCount != 2 || !combination || !legs) return false;
    if (FieldText(legs[0].contract).empty() || FieldText(legs[1].contract).empty()) return false;
    PriceCombination(*combination, legs[0], legs[1]);
    return true;
}
