#include "ledgerpane/open_trigger/open_trigger_record.h"

#include "bus/text.h"

bool OpenTriggerRecord::IsUnsent() const {
    return FieldText(status) == TriggerStatus::kUnsent;
}

OrderTerms OpenTriggerRecord::Terms() const {
    return {FieldText(exchange), FieldText(contract), FieldText(buySell),     FieldText(openClose), FieldText(hedge),
            FieldText(quantity), FieldText(price),    FieldText(tradingCode), FieldText(seat)};
}

void OpenTriggerRecord::SetPriceAndQuantity(std::string_view newPrice, std::string_view newQuantity) {
    CopyText(price, newPrice);
    CopyText(quantity, newQuantity);
    CopyText(quantityCopy, newQuantity);
}
