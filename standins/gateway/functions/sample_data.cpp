#include "standins/gateway/books/account.h"
#include "standins/gateway/books/orders.h"
#include "standins/gateway/functions/functions.h"

namespace gateway {

void EnterSampleData(Books& books) {
    const auto ask = [&books](FunctionCode code, const std::string& items) {
        return FindFunction(static_cast<int>(code)).handle(books, Split(items));
    };
    const Instrument& copper = books.market.Find("S", "cu2703");
    const Instrument& meal = books.market.Find("D", "m2705");
    AddHolding(books, copper, kBuy, kSpeculation, {2, 67800, copper.settlement, false});
    AddHolding(books, meal, kSell, kSpeculation, {5, 3020, meal.settlement, false});

    using enum FunctionCode;
    ask(SendOrder, "S|cu2703|0|0|0|1|68100|");
    ask(SendOrder, "J|IF2703|1|0|0|1|3890.0|");
    ask(SendOrder, "D|m2705|0|1|0|1|3010|");
    ask(SendOrder, "S|au2706|0|0|0|1|470.00|");
    ask(SendOrder, "Z|SR705|1|0|0|5|6100|");
    FillOrder(books, books.orders.back(), 2, 6100);
    ask(SendOrder, "D|m2709|0|0|0|3|2950|");
    gateway::CancelOrder(books, books.orders.back());
    const std::string resting = ask(SendOrder, "S|rb2705|0|0|0|2|3450|").status.front();

    ask(PlacePreOrder, "S|||rb2705|0|0|0|1|3480|");
    ask(PlacePreOrder, "Z|||SR709|1|0|0|2|6000|");
    ask(SendConditionOrder, "m2709|D|||0|0|0|2|3122|0|99999|3120|0|-1|-1|0||0|1|");
    ask(PlaceProfitLossOrder, resting + "|30|60|1|2||S|S901|1|0|1||");
    ask(PlaceProfitLossOrder, "-1|67000|69500|2|20||S||0|0|1||cu|2703|||0|0|0|2||67800|");

    ask(SendCombinationOrder, "|D||0|2|1|2|-40|SP|0|0|0|0|0|0|m2705|m2709|");
    ask(SendCombinationOrder, "|Z||0|2|1|1|120|SPD|0|0|0|1|0|0|SR705|SR709|");

    ask(BankTransfer, "|" + books.settings.bankPassword + "|50000|01|1|6222000011112222|1|");
}

}  // namespace gateway
