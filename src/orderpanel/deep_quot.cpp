#include "orderpanel/deep_quot.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/codes/trade_codes.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"
#include "bus/quotation/quotes.h"
#include "orderpanel/controls/panel_font.h"
#include "requests/quotes.h"

namespace {

static_assert(CresDeepQuot::kLevelCount == kQuoteLevelCount);

constexpr char kNoValue[] = "－";
constexpr COLORREF kRiseColor = RGB(255, 0, 0);
constexpr COLORREF kFallColor = RGB(0, 128, 0);
constexpr COLORREF kFallHoverColor = RGB(0, 123, 0);

constexpr int kTitleFontHeight = 22;
constexpr int kChangeFontHeight = 11;
constexpr int kHoverFontHeight = 14;

constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kRowTipDelayMs = 1000;

COLORREF ColorOfChange(double change) {
    return IsZeroPrice(change) ? kBlack : change > 0 ? kRiseColor : kFallColor;
}

// Quotes come several times a second, and most of their values stay the same.
void ShowText(CxStatic& label, std::string_view text) {
    if (label.GetWindowText() != text) label.SetWindowText(text);
}

void ShowColor(CxStatic& label, COLORREF color) {
    if (label.GetTextColor() != color) label.SetTextColors(color, color);
}

void ShowPrice(CxHoverStatic& row, double price, double reference, double tick) {
    const bool quoted = !IsZeroPrice(price);
    row.SetText(quoted ? FormatPrice(price, tick) : kNoValue);
    row.EnableWindow(quoted);
    ShowColor(row, quoted ? ColorOfChange(price - reference) : kBlack);
}

}  // namespace

bool CvxDeepQuot::OnInitDialog() {
    CresDeepQuot::OnInitDialog();
    m_rowTip.CreateTipLines(this, {"左键点击买行情生成卖单", "左键点击卖行情及最新价生成买单"}, kRowTipDelayMs);
    if (const int seconds = GetLoginInfo().QuotePollSeconds(); seconds > 0 && !GetQuotationStatus()) {
        SetTimer(kPollTimer, seconds * 1000);
    }

    ShowColor(m_title, kRiseColor);
    ShowColor(m_upperLimit, kRiseColor);
    m_lowerLimit.SetTextColors(kFallColor, kFallHoverColor);
    m_titleFont = CFont(VaryFont(*this, kTitleFontHeight, FW_BOLD));
    m_changeFont = CFont(VaryFont(*this, kChangeFontHeight));
    m_title.SetFont(m_titleFont.Handle());
    m_change.SetFont(m_changeFont.Handle());

    const LOGFONTA hover = VaryFont(*this, kHoverFontHeight, FW_BOLD);
    const LOGFONTA normal = DescribeFont(GetFont());
    m_last.SetFonts(hover, normal);
    for (Side* side : {&m_asks, &m_bids}) {
        for (CxHoverStatic& row : side->prices) row.SetFonts(hover, normal);
    }
    Clear();
    return false;
}

bool CvxDeepQuot::PreTranslateMessage(MSG& message) {
    m_rowTip.RelayEvent(message);
    return CresDeepQuot::PreTranslateMessage(message);
}

void CvxDeepQuot::OnTimer(UINT_PTR id) {
    id == kPollTimer ? QueryAndShow() : CresDeepQuot::OnTimer(id);
}

void CvxDeepQuot::Clear() {
    m_contract.clear();
    for (CxStatic* label : {&m_title, &m_variety, &m_change, &m_upperLimit, &m_lowerLimit}) ShowText(*label, kNoValue);
    ShowColor(m_change, kBlack);
    ShowPrice(m_last, 0, 0, 0);
    for (Side* side : {&m_asks, &m_bids}) {
        for (CxHoverStatic& row : side->prices) ShowPrice(row, 0, 0, 0);
        for (CxStatic& volume : side->volumes) ShowText(volume, kNoValue);
        ShowText(side->total, kNoValue);
    }
}

void CvxDeepQuot::SetContract(std::string_view contract) {
    if (!IsWindow() || contract == m_contract) return;
    Clear();
    if (contract.empty()) return;
    m_contract = contract;
    ShowText(m_title, contract);
    if (!GetQuotationStatus()) return QueryAndShow();
    if (const std::optional<QuoteRecord> quote = GetQuotation(GetContractExchange(contract), contract)) {
        ShowQuotation(*quote);
    }
}

void CvxDeepQuot::QueryAndShow() {
    if (m_contract.empty()) return;
    std::string error;
    const OwnedRequest reply = QueryQuote(GetContractExchange(m_contract), m_contract, error);
    if (!reply) return;
    const std::optional<QuoteRecord> quote = ReadQuote(*reply, error);
    if (!quote) return SetHintText(HintType::Error, error);
    ShowQuotation(*quote);
    m_panel.OnQuotationUpdate(*quote);
}

void CvxDeepQuot::ShowQuotation(const QuoteRecord& quote) {
    if (m_contract.empty() || FieldText(quote.contract) != m_contract) return;
    const double tick = GetPriceTick(m_contract);
    const auto showSide = [&](Side& side, double QuoteLevel::*price, std::int32_t QuoteLevel::*volume) {
        long long total = 0;
        for (int index = 0; index < kLevelCount; ++index) {
            const QuoteLevel level = quote.Level(index);
            ShowPrice(side.prices[index], level.*price, quote.previousSettlement, tick);
            ShowText(side.volumes[index], IsZeroPrice(level.*price) ? kNoValue : std::to_string(level.*volume));
            total += level.*volume;
        }
        ShowText(side.total, std::to_string(total));
    };
    ShowText(m_variety, GetContractVarietyName(m_contract));
    showSide(m_asks, &QuoteLevel::askPrice, &QuoteLevel::askVolume);
    showSide(m_bids, &QuoteLevel::bidPrice, &QuoteLevel::bidVolume);
    ShowLastPrice(quote, tick);
    ShowText(m_upperLimit, FormatPrice(quote.upperLimit, tick));
    ShowText(m_lowerLimit, FormatPrice(quote.lowerLimit, tick));
}

void CvxDeepQuot::ShowLastPrice(const QuoteRecord& quote, double tick) {
    const double change = IsZeroPrice(quote.lastPrice) ? 0 : quote.lastPrice - quote.previousSettlement;
    ShowPrice(m_last, quote.lastPrice, quote.previousSettlement, tick);
    ShowText(m_change, IsZeroPrice(change) ? kNoValue : Format("%+.*f", TickDecimals(tick), change));
    ShowColor(m_change, ColorOfChange(change));
}

bool CvxDeepQuot::OnCommand(UINT, UINT code, HWND control) {
    const auto* const row = dynamic_cast<CxHoverStatic*>(FromHandle(control));
    if (code != STN_CLICKED || !row || !row->IsWindowEnabled()) return false;
    const bool isBid = std::ranges::any_of(m_bids.prices, [&](const CxHoverStatic& bid) { return &bid == row; });
    OfferOrder(isBid ? BuySell::kSell : BuySell::kBuy, row->GetWindowText());
    return true;
}

void CvxDeepQuot::OfferOrder(std::string_view buySell, std::string_view price) {
    OrderInputRecord order{.fieldMask = OrderField::Contract | OrderField::BuySell | OrderField::Price,
                           .focus = OrderFocus::Quantity,
                           .priceTick = GetPriceTick(m_contract)};
    CopyText(order.contract, m_contract);
    CopyText(order.buySell, buySell);
    CopyText(order.price, price);
    const QuoteRecord limits{.lowerLimit = ToDouble(m_lowerLimit.GetWindowText()),
                             .upperLimit = ToDouble(m_upperLimit.GetWindowText())};
    ApplyOverPriceTicks(order, limits, GetOrderConfigParam().OverPriceTicks(m_panel.GetOrderWindow()), false);
    m_panel.SetOrderInput(order);
}
