#pragma once

#include "ledgerpane/combinations/combo_position.h"
#include "ledgerpane/page/query_page.h"

// The columns of the layout "QueryConbinePosition".
enum class ComboPositionKey {
    Kind,
    Code,
    BuySell,
    BuyLots,
    TodayBuyLots,
    SellLots,
    TodaySellLots,
    BuyPrice,
    SellPrice,
    Margin,
    TradingCode,
    Seat,
    ExchangeName,
};

// The combination positions as of the last query. A double click on a number of lots prepares the order that closes
// them.
class CQueryComboPositionDlg : public CQueryPage {
public:
    explicit CQueryComboPositionDlg(CQueryMainDlg& window);

    void Query() override;

protected:
    void InitPage() override;

private:
    void OnQueryReply(RequestRecord& record);
    void RebuildRows();
    void FillRow(int row, const ComboPosition& position);
    // For the lots that the row shows in that column.
    std::optional<OrderTerms> ClosingOrderAt(int row, GridKey key) const;
    void QuickClose();
    void FillCloseOrder(int row, GridKey key);

    PageGrid m_grid;
    std::vector<ComboPosition> m_positions;  // by item data
};
