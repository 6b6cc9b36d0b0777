#include "ledgerpane/page/order_params.h"

#include "bus/codes/code_texts.h"
#include "bus/contracts/trading_codes.h"
#include "bus/text.h"

COrderParams COrderParams::Parse(const HostOrderInput& input) {
    const TradingCode codes = TradingCode::Parse(FieldText(input.codes));
    return {.exchange = codes.exchange,
            .seat = codes.seat,
            .tradingCode = codes.code,
            .contract = FieldText(input.contract),
            .buySell = FieldText(input.buySell),
            .openClose = FieldText(input.openClose),
            .price = FieldText(input.price),
            .quantity = FieldText(input.quantity),
            .hedge = HedgeText(std::to_string(input.hedge))};
}

std::string COrderParams::DirectionCode() const {
    return BuySellCode(buySell);
}

std::string COrderParams::OffsetCode() const {
    return OpenCloseCode(openClose);
}

std::string COrderParams::HedgeCode() const {
    return ::HedgeCode(hedge);
}

OrderTerms COrderParams::Terms() const {
    return {exchange, contract, DirectionCode(), OffsetCode(), HedgeCode(), quantity, price, tradingCode, seat};
}
