#include "ledgerpane/pre_orders/pre_order_margin_dialog.h"

#include "bus/codes/code_texts.h"
#include "bus/numbers.h"
#include "controls/edit.h"
#include "ledgerpane/page/plain_grid.h"
#include "requests/account_queries.h"
#include "resources/ledgerpane_pre_orders_ids.h"

namespace {

using Key = PreOrderKey;

struct Column {
    Key source;
    const char* title;
    int width;
    GridAlign align;
};

// A column's key is its place here.
constexpr Column kColumns[] = {
    {Key::Number, "预埋单号", 72, GridAlign::Right},     {Key::Contract, "合约", 72, GridAlign::Left},
    {Key::BuySell, "买卖", 40, GridAlign::Left},         {Key::OpenClose, "开平", 40, GridAlign::Left},
    {Key::Hedge, "投保", 40, GridAlign::Left},           {Key::Price, "申报价格", 72, GridAlign::Right},
    {Key::Quantity, "申报手数", 72, GridAlign::Right},   {Key::Margin, "预计冻结保证金", 104, GridAlign::Right},
    {Key::Fee, "预计冻结手续费", 104, GridAlign::Right}, {Key::Currency, "币种", 56, GridAlign::Right},
};
constexpr int kColumnCount = std::ssize(kColumns);
constexpr int kCellBytes = 21;
constexpr int kListMargin = 8;  // pixels

struct Frozen {
    double margin = 0;
    double fee = 0;
};

}  // namespace

CPreOrderMarginDlg::CPreOrderMarginDlg(const CPreOrderGrid& preOrders, CWnd* parent)
    : ActionDialog(IDD_PRE_ORDER_MARGIN, parent), m_preOrders(preOrders) {}

bool CPreOrderMarginDlg::OnInitDialog() {
    ActionDialog::OnInitDialog();
    AddLabels({IDC_PRE_MARGIN_RENMINBI_LABEL, IDC_PRE_MARGIN_RENMINBI_FUNDS_LABEL, IDC_PRE_MARGIN_RENMINBI_FEE_LABEL,
               IDC_PRE_MARGIN_DOLLARS_LABEL, IDC_PRE_MARGIN_DOLLAR_FUNDS_LABEL, IDC_PRE_MARGIN_DOLLAR_FEE_LABEL});
    for (const int id : {IDC_PRE_MARGIN_RENMINBI_FEE_LABEL, IDC_PRE_MARGIN_RENMINBI_FEE,
                         IDC_PRE_MARGIN_DOLLAR_FEE_LABEL, IDC_PRE_MARGIN_DOLLAR_FEE}) {
        GetDlgItem(id).SetVisible(m_preOrders.ShowsFees());
    }
    FillList();
    ShowTotals();
    AddButton(IDC_PRE_MARGIN_CONFIRM, [this] { EndDialog(IDOK); }).SetFocus();
    return false;
}

void CPreOrderMarginDlg::FillList() {
    CreatePlainGrid(m_grid, kColumnCount, 1, this, IDC_PRE_MARGIN_GRID);
    m_grid.DisableCursorBar();
    for (int key = 0; key < kColumnCount; ++key) {
        const Column& column = kColumns[key];
        if (column.source == Key::Fee && !m_preOrders.ShowsFees()) continue;
        m_grid.AddColumn(column.title, kCellBytes, column.align, column.width, 'C', 0, key);
    }
    for (const int source : m_preOrders.ChosenRows()) {
        const int row = m_grid.InsertRow(-1);
        for (int key = 0; key < kColumnCount; ++key) {
            m_grid.SetCellText(row, key, m_preOrders.PeekCellText(source, kColumns[key].source));
        }
    }
    CRect area = GetClientRect().Deflated(kListMargin, kListMargin);
    area.bottom = GetDlgItem(IDC_PRE_MARGIN_RENMINBI).GetRectInParent().top - kListMargin;
    m_grid.MoveWindow(area);
}

void CPreOrderMarginDlg::ShowTotals() {
    Frozen dollars, others;
    for (const int row : m_preOrders.ChosenRows()) {
        const bool inDollars = m_preOrders.PeekCellText(row, Key::Currency) == GetCurrencyName(Currency::kUsDollar);
        Frozen& total = inDollars ? dollars : others;
        total.margin += ToDouble(m_preOrders.PeekCellText(row, Key::Margin));
        total.fee += ToDouble(m_preOrders.PeekCellText(row, Key::Fee));
    }
    std::string error;  // the funds' fields stay empty
    const std::optional<FundsBlock> funds = QueryFundsSync(error);
    const std::string available = funds ? FormatTwoDecimals(funds->renminbi.Double(FundsCell::Available)) : "";

    const auto show = [this](int id, std::string_view text) -> CxEdit& {
        SetDlgItemText(id, text);
        return AddControl<CxEdit>(id);
    };
    show(IDC_PRE_MARGIN_RENMINBI_FUNDS, available);
    show(IDC_PRE_MARGIN_DOLLAR_FUNDS, funds ? FormatTwoDecimals(funds->usDollar.Double(FundsCell::Available)) : "");
    show(IDC_PRE_MARGIN_RENMINBI_FEE, FormatTwoDecimals(others.fee));
    show(IDC_PRE_MARGIN_DOLLAR_FEE, FormatTwoDecimals(dollars.fee));
    show(IDC_PRE_MARGIN_DOLLARS, FormatTwoDecimals(dollars.margin));
    CxEdit& margin = show(IDC_PRE_MARGIN_RENMINBI, FormatTwoDecimals(others.margin));
    if (ToDouble(available) < ToDouble(margin.GetWindowText())) {
        margin.SetNormalColors(kWarningColor, margin.GetBackColor());
        margin.SetFocusColors(kWarningColor, margin.GetFocusBackColor());
    }
}
