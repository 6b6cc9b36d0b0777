/*
 * Keeps the orders in the order they were added and finds, renumbers by day or sums them up.
 * Records lie in one vector, so a pointer or reference from Add, Find or FirstUnsentOf holds only
 * until the next Add, Remove or StartDay. An order's number is what lasts, and lastNumber only
 * grows here, even when orders are removed.
 */
#include "ledgerpane/open_trigger/open_trigger_list.h"

#include <algorithm>
#include <tuple>

#include "bus/text.h"

namespace {

// What makes two orders one summary row. Price and seat are not part of it, so orders at different
// prices are added up.
auto GroupOf(const OpenTriggerRecord& record) {
    return std::tuple(FieldText(record.contract), FieldText(record.buySell), FieldText(record.openClose),
                      FieldText(record.hedge));
}

OpenTriggerRecord* FindIn(std::vector<OpenTriggerRecord>& records, auto matches) {
    const auto found = std::ranges::find_if(records, matches);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

const OpenTriggerRecord& OpenTriggerList::Add(const OrderTerms& order, std::string_view exchangeName,
                                              std::string_view tradingDate) {
    OpenTriggerRecord& record = records.emplace_back();
    // Raised before use: after 41 the order gets 42, and in a fresh list the first gets 1.
    CopyText(record.number, std::to_string(++lastNumber));
    CopyText(record.contract, order.contract);
    CopyText(record.buySell, order.buySell);
    CopyText(record.openClose, order.openClose);
    record.SetPriceAndQuantity(order.price, order.quantity);
    CopyText(record.status, TriggerStatus::kUnsent);
    CopyText(record.tradingCode, order.tradingCode);
    CopyText(record.exchange, order.exchange);
    CopyText(record.exchangeName, exchangeName);
    CopyText(record.seat, order.seat);
    CopyText(record.hedge, order.hedge);
    CopyText(record.tradingDate, tradingDate);
    return record;
}

OpenTriggerRecord* OpenTriggerList::Find(std::string_view number) {
    return FindIn(records, [&](const OpenTriggerRecord& record) { return FieldText(record.number) == number; });
}

// The earliest added of the seat's unsent orders, since the search runs from the front.
OpenTriggerRecord* OpenTriggerList::FirstUnsentOf(std::string_view seat) {
    return FindIn(records,
                  [&](const OpenTriggerRecord& record) { return record.IsUnsent() && FieldText(record.seat) == seat; });
}

void OpenTriggerList::Remove(const OpenTriggerRecord* record) {
    // The index comes from the address, so `record` must point into this very vector, not to a
    // copy, and must not be null.
    records.erase(records.begin() + (record - records.data()));
}

bool OpenTriggerList::HasUnsentOfOtherDays(std::string_view date) const {
    return std::ranges::any_of(records, [&](const OpenTriggerRecord& record) {
        return record.IsUnsent() && FieldText(record.tradingDate) != date;
    });
}

void OpenTriggerList::StartDay(std::string_view date, bool keepUnsent) {
    std::erase_if(records, [&](const OpenTriggerRecord& record) {
        // With keepUnsent an unsent order of another day stays and a sent or failed one goes;
        // without it both go. Orders of `date` stay whatever their status.
        return FieldText(record.tradingDate) != date && !(keepUnsent && record.IsUnsent());
    });
    // The kept orders need the new date, or the next load would pass over them as belonging to
    // another day. Their numbers stay the same.
    for (OpenTriggerRecord& record : records) CopyText(record.tradingDate, date);
}

std::vector<OpenTriggerRecord> OpenTriggerList::Summary(bool withoutSent) const {
    std::vector<OpenTriggerRecord> groups;
    for (const OpenTriggerRecord& record : records) {
        // Only sent orders are left out; failed ones still count.
        if (withoutSent && FieldText(record.status) == TriggerStatus::kSent) continue;
        OpenTriggerRecord* const group =
            FindIn(groups, [&](const OpenTriggerRecord& other) { return GroupOf(other) == GroupOf(record); });
        if (group) {
            // Lots are text in the record, so they are added as 64-bit numbers and written back:
            // "3" and "2" give "5".
            CopyText(group->quantity,
                     std::to_string(ToInt64(FieldText(group->quantity)) + ToInt64(FieldText(record.quantity))));
        } else {
            // The group starts as a copy of its first order and keeps that order's number, price
            // and other fields. The list itself is not changed.
            groups.push_back(record);
        }
    }
    return groups;
}
