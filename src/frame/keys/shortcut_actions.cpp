#include "frame/keys/shortcut_actions.h"

#include <algorithm>
#include <vector>

#include "bus/calls/global_data_calls.h"
#include "bus/calls/order_window_calls.h"
#include "bus/calls/shortcut_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/contract_cells.h"
#include "bus/codes/trade_codes.h"
#include "frame/keys/shortcut_library.h"
#include "frame/main_window/module_area.h"

namespace {

enum GlobalAction {
    Help = 1,
    PopupOrder,
    BatchOrder,
    ConditionOrder,
    ProfitLossOrder,
    SingleLegOrder,
    CombinationOrder,
    NormalOrderArea,
};

enum OrderInputAction {
    BuyOpen = 1001,
    BuyClose,
    SellOpen,
    SellClose,
    ZeroPrice,
    TypePrice,
    FirstContract,
    LastContract = 1010,
    FirstAccountPage,
    SecondAccountPage = 1013,
    LastAccountPage = 1017,
};

void OpenSpecialOrder(MenuItem feature, std::string_view item) {
    if (!QueryAvailableMenuItem(feature)) return;
    ClosePopupOrderWindow();
    SelectOrderItem(item);
}

void SetDirection(std::string_view buySell, std::string_view openClose) {
    OrderInputRecord order{.fieldMask = OrderField::BuySell | OrderField::OpenClose, .focus = OrderFocus::OrderButton};
    CopyText(order.buySell, buySell);
    CopyText(order.openClose, openClose);
    SendOrderInput(kPlainticket, order);
}

void SetPrice(std::string_view price, OrderFocus focus) {
    OrderInputRecord order{.fieldMask = OrderField::Price, .focus = focus};
    CopyText(order.price, price);
    SendOrderInput(kPlainticket, order);
}

// The main variety's contracts count from the one that is delivered first.
void FillOrderInputByVarietyIndex(int index) {
    const std::string variety = theShortcuts.MainVariety();
    if (variety.empty()) return;
    std::vector<std::string> contracts;
    for (const RowBlock& row : GetContractInfo(variety)) contracts.emplace_back(row[ContractCell::Code]);
    if (index >= std::ssize(contracts)) return;
    std::ranges::sort(contracts);

    const int quantity = FindOrderInputShortcut(contracts[index]).value_or(ShortcutRecord{}).defaultQuantity;
    OrderInputRecord order{.fieldMask = OrderField::Contract | OrderField::Quantity, .focus = OrderFocus::OrderButton};
    CopyText(order.contract, contracts[index]);
    CopyText(order.quantity, std::to_string(std::max(quantity, 1)));
    SendOrderInput(kPlainticket, order);
}

void ShowAccountPage(int page) {
    SendBus(kLedgerpane, "_SelectMenuItem", {kPlainticket, page});
}

}  // namespace

void RunGlobalAction(int action) {
    switch (action) {
        case Help: SendBus(kFrameWindow, "_HelpDocument"); break;
        case PopupOrder: SelectModule(kFlashticket); break;
        case BatchOrder: OpenSpecialOrder(MenuItem::BatchOrders, kBatchOrderItem); break;
        case ConditionOrder: OpenSpecialOrder(MenuItem::ConditionOrders, kConditionOrderItem); break;
        case ProfitLossOrder: OpenSpecialOrder(MenuItem::ProfitLossOrders, kProfitLossOrderItem); break;
        case SingleLegOrder: OpenSpecialOrder(MenuItem::SingleLegOrders, kSingleLegOrderItem); break;
        case CombinationOrder: OpenSpecialOrder(MenuItem::CombinationOrders, kCombinationOrderItem); break;
        case NormalOrderArea:
            if (CurrentModule() && !IsCurrentModule(kFlashticket)) SelectModule(kPlainticket);
            break;
    }
}

void RunOrderInputAction(int action) {
    switch (action) {
        case BuyOpen: return SetDirection(BuySell::kBuy, OpenClose::kOpen);
        case BuyClose: return SetDirection(BuySell::kBuy, OpenClose::kClose);
        case SellOpen: return SetDirection(BuySell::kSell, OpenClose::kOpen);
        case SellClose: return SetDirection(BuySell::kSell, OpenClose::kClose);
        case ZeroPrice: return SetPrice("0", OrderFocus::OrderButton);
        case TypePrice: return SetPrice("", OrderFocus::Price);
        case FirstAccountPage: return ShowAccountPage(1);
    }
    if (action >= FirstContract && action <= LastContract) FillOrderInputByVarietyIndex(action - FirstContract);
    if (action >= SecondAccountPage && action <= LastAccountPage) ShowAccountPage(action - SecondAccountPage + 2);
}
