// Condition orders and profit/loss orders.

#include "bus/cells/condition_cells.h"
#include "standins/gateway/books/conditions.h"
#include "standins/gateway/books/rows.h"
#include "standins/gateway/functions/functions.h"

namespace gateway {
namespace {

// Sending and modifying share their items but for the 18th: the confirmation, or the number to modify.
constexpr int kItemsBeforeConfirmation = 17;

// Reads what sending and modifying have in common: items 0 to 8 are the order terms, 9 to 11 the
// watched price and its two bounds, and 18 the trigger count. Item 17 is left to the caller, since
// its meaning depends on the function. Nothing in the books is changed here.
Condition ReadCondition(const Books& books, const Fields& items) {
    const auto [contract, exchange, seat, tradingCode, side, openClose, hedge, lots, price] = Take<9>(items);
    const auto [watchedPrice, lessOrEqual, greaterOrEqual] = Take<3>(DropFirst(items, 9));
    const auto [triggerCount] = Take<1>(DropFirst(items, kItemsBeforeConfirmation + 1));
    const Instrument& instrument = books.market.FindFuture(exchange, contract);
    instrument.venue->CheckAccess(seat, tradingCode);
    // Tests the bound that is in use. If lessOrEqual is kNoUpperBound the trigger is
    // greaterOrEqual, otherwise it is lessOrEqual itself; a trigger of zero or below is refused.
    if (ToNumber(lessOrEqual == kNoUpperBound ? greaterOrEqual : lessOrEqual) <= 0) throw Refusal{"触发价格不正确"};
    // Number, placed time, state and revision are not set here and keep their defaults, which is
    // why ModifyCondition has to carry them over. A trigger count below 1 is raised to 1.
    return {.terms = ReadTerms(instrument, side, openClose, hedge, lots, price),
            .watchedPrice = watchedPrice,
            .lessOrEqual = lessOrEqual,
            .greaterOrEqual = greaterOrEqual,
            .triggerCount = std::max(1, ToInt(triggerCount))};
}

// Expects the number as the first of the items it is given, so a caller whose number lies further
// on must drop the fields before it. The result refers to the entry in the books, and changes to
// it take effect there.
Condition& FindWaitingCondition(Books& books, const Fields& items) {
    Condition& condition = FindNumbered(books.conditions, Take<1>(items)[0], "条件单");
    if (!IsWaiting(condition)) throw Refusal{"条件单当前状态不能操作"};
    return condition;
}

Reply ListConditions(Books& books, const Fields&) {
    return Many(books.conditions, ConditionRow);
}

// Works in up to two rounds. A condition that is not yet met is added at once. One that is already
// met is only sent back, marked AlreadyMet, and nothing enters the books; the same request with
// "1" in item 17 then adds it whether met or not.
Reply SendCondition(Books& books, const Fields& items) {
    const Condition condition = ReadCondition(books, items);
    const auto [confirmed] = Take<1>(DropFirst(items, kItemsBeforeConfirmation));
    if (confirmed == "1" || !IsMet(condition)) return One(ConditionRow(AddCondition(books, condition)));
    Fields question = ConditionRow(condition);
    At(question, ConditionCell::AlreadyMet) = CellText(true).text;
    return One(question);
}

// Item 17 holds the number here, so there is no room for a confirmation and no question whether
// the new condition is already met.
Reply ModifyCondition(Books& books, const Fields& items) {
    Condition& condition = FindWaitingCondition(books, DropFirst(items, kItemsBeforeConfirmation));
    // The new values are read in full before the entry is touched, so a refusal in ReadCondition
    // leaves the waiting condition as it was.
    Condition changed = ReadCondition(books, items);
    // These four belong to the entry rather than to the request. Without them the assignment below
    // would reset them to defaults, and the condition could no longer be found by its number.
    changed.number = condition.number;
    changed.placedTime = condition.placedTime;
    changed.state = condition.state;
    changed.revision = condition.revision;
    condition = changed;
    // The state stays the same, but an edit goes through the same call as pausing and deleting, so
    // whatever SetConditionState does besides setting the state happens for it too.
    SetConditionState(books, condition, changed.state);
    return One(ConditionRow(condition));
}

Reply PauseOrActivate(Books& books, const Fields& items) {
    const auto [number, state] = Take<2>(items);
    Condition& condition = FindWaitingCondition(books, items);
    // The state comes straight from the request, so only these two are let through; deleting has
    // its own function.
    if (state != kPaused && state != kActive) throw Refusal{"条件单状态不正确"};
    SetConditionState(books, condition, state);
    return One(ConditionRow(condition));
}

// The condition is marked kDeleted, not erased by this handler. Its number is read after the state
// change, so SetConditionState must leave the entry in place.
Reply DropCondition(Books& books, const Fields& items) {
    Condition& condition = FindWaitingCondition(books, items);
    SetConditionState(books, condition, kDeleted);
    return One({std::to_string(condition.number)});
}

// The gateway never asks the trader about a condition, so an answer has nothing to change.
Reply TakeAnswer(Books&, const Fields& items) {
    return One({Take<1>(items)[0]});
}

// Both lists start with stop-loss, take-profit, close method and offset; the other four items may lie further on.
ProfitLossLevels ReadLevels(const Fields& prices, const Fields& triggers) {
    const auto [stopLoss, takeProfit, closeMethod, closeOffset] = Take<4>(prices);
    const auto [priceBase, triggerPriceType, triggerCount, trailingStop] = Take<4>(triggers);
    // The values are matched to the members of ProfitLossLevels by position, so their order here
    // must follow its declaration.
    const ProfitLossLevels levels{ToNumber(stopLoss),
                                  ToNumber(takeProfit),
                                  closeMethod,
                                  ToNumber(closeOffset),
                                  priceBase == "1",
                                  triggerPriceType,
                                  std::max(1, ToInt(triggerCount)),
                                  ToNumber(trailingStop)};
    // Zero stands for a level that is not set, and one of the three is enough: 0, 0 and a trailing
    // stop of 5 pass. A close method or offset alone does not count.
    if (levels.stopLoss == 0 && levels.takeProfit == 0 && levels.trailingStop == 0) throw Refusal{"没有止损或止盈价格"};
    return levels;
}

// A position is named by variety and delivery month; its average price need not lie on a tick.
Terms ReadGuardedPosition(const Books& books, const Fields& items) {
    // The name spare only fills the place of item 8, which is not used, so that price binds to
    // item 9.
    const auto [variety, month, seat, tradingCode, side, openClose, hedge, lots, spare, price] = Take<10>(items);
    // The request names no exchange; variety "cu" and month "2703" are joined to look up "cu2703".
    const Instrument& instrument = books.market.FindFuture("", variety + month);
    instrument.venue->CheckAccess(seat, tradingCode);
    Terms terms = ReadTerms(instrument, side, openClose, hedge, lots, "");
    terms.price = ToNumber(price);
    return terms;
}

// Lets a profit/loss order be changed or deleted only in state "0" or "2". As with conditions, the
// number must be the first item.
ProfitLoss& FindLiveProfitLoss(Books& books, const Fields& items) {
    ProfitLoss& profitLoss = FindNumbered(books.profitLosses, Take<1>(items)[0], "盈损单");
    if (profitLoss.state != "0" && profitLoss.state != "2") throw Refusal{"盈损单当前状态不能操作"};
    return profitLoss;
}

Reply ListProfitLosses(Books& books, const Fields&) {
    return Many(books.profitLosses, ProfitLossRow);
}

// Guards either an order or a position. Item 0 is the number of the opening order, or "-1" for a
// position described from item 12 on. The levels lie at 1 to 4 and 8 to 11.
Reply PlaceProfitLoss(Books& books, const Fields& items) {
    const auto [openingNumber] = Take<1>(items);
    const ProfitLossLevels levels = ReadLevels(DropFirst(items, 1), DropFirst(items, 8));
    const Order* opening = openingNumber == "-1" ? nullptr : &FindNumbered(books.orders, openingNumber, "开仓委托单");
    const Terms terms = opening ? opening->terms : ReadGuardedPosition(books, DropFirst(items, 12));
    // Applies to both sources, the terms of a found order as well as those read from the request.
    if (terms.openClose != kOpen) throw Refusal{"只能对开仓委托设置盈损单"};
    // The number is taken only after all the checks above, so a refused request uses none up. The
    // reference is to the stored entry, which ArmProfitLoss then works on.
    ProfitLoss& profitLoss =
        books.profitLosses.emplace_back(ProfitLoss{books.nextProfitLoss++, opening, terms, levels});
    ArmProfitLoss(books, profitLoss);
    return One(ProfitLossRow(profitLoss));
}

// Replaces the levels and nothing else; the guarded terms stay. ReadLevels throws before the
// assignment, so a refused change keeps the old levels. Here the second group of items follows the
// first directly, at 5 instead of 8.
Reply ModifyProfitLoss(Books& books, const Fields& items) {
    ProfitLoss& profitLoss = FindLiveProfitLoss(books, items);
    profitLoss.levels = ReadLevels(DropFirst(items, 1), DropFirst(items, 5));
    ArmProfitLoss(books, profitLoss);
    return One(ProfitLossRow(profitLoss));
}

// EndProfitLoss must leave the entry in the list, since its number is read afterwards for the
// reply.
Reply DeleteProfitLoss(Books& books, const Fields& items) {
    ProfitLoss& profitLoss = FindLiveProfitLoss(books, items);
    EndProfitLoss(books, profitLoss, kDeleted);
    return One({std::to_string(profitLoss.number)});
}

}  // namespace

// Both kinds of answer about a condition go to TakeAnswer, which just echoes the first item.
Functions ConditionFunctions() {
    return {
        {FunctionCode::QueryConditionOrders, ListConditions},   {FunctionCode::SendConditionOrder, SendCondition},
        {FunctionCode::ModifyConditionOrder, ModifyCondition},  {FunctionCode::SetConditionOrderState, PauseOrActivate},
        {FunctionCode::DropConditionOrder, DropCondition},      {FunctionCode::AnswerConditionConfirm, TakeAnswer},
        {FunctionCode::AnswerConditionChoice, TakeAnswer},      {FunctionCode::QueryProfitLossOrders, ListProfitLosses},
        {FunctionCode::PlaceProfitLossOrder, PlaceProfitLoss},  {FunctionCode::ModifyProfitLossOrder, ModifyProfitLoss},
        {FunctionCode::DeleteProfitLossOrder, DeleteProfitLoss}};
}

}  // namespace gateway
