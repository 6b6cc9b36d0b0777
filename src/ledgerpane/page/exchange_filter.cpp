#include "ledgerpane/page/exchange_filter.h"

#include "bus/tables/exchanges.h"
#include "bus/text.h"

void ExchangeFilter::Fill(const std::function<bool(const ExchangeRecord&)>& isOffered) {
    ResetContent();
    AddString("全部");
    for (const ExchangeRecord& exchange : GetExchanges()) {
        if (isOffered(exchange)) AddString(FieldText(exchange.name));
    }
    SetCurSel(0);
}

void ExchangeFilter::ReadChoice() {
    m_chosen = GetCurSel() > 0 ? GetItemText(GetCurSel()) : "";
}
