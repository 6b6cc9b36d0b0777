#pragma once

#include "controls/splitter.h"
#include "ledgerpane/page/action_pane.h"
#include "ledgerpane/positions/cancel_grid.h"
#include "ledgerpane/positions/position_grid.h"

inline constexpr Shortcut kQueryPositionsKey{4001, "\n\n查\n持\n仓\n(%s)\n"};
inline constexpr Shortcut kQueryCancellableKey{4008, "\n\n查\n可\n撤\n(%s)\n"};

// The positions above the cancellable orders, with a splitter between them and a query button beside each.
class CPositionViewDlg : public ActionPane {
public:
    explicit CPositionViewDlg(Action queryPositions);

    CPositionGrid& Positions() { return m_positions; }
    CPositionCancelGrid& CancellableOrders() { return m_orders; }
    void QueryCancellableOrders() { m_orders.Query(); }

    // As the order settings say: with or without the orders, and where the trader left the splitter.
    void ApplyLayout();
    void UpdateShortcutCaptions() override;

protected:
    bool OnInitDialog() override;
    void OnSize(UINT type, int width, int height) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

private:
    void CreateGrids();
    int ButtonWidth() const;
    void PlacePane(int buttonId, WindowRef& grid, const CRect& area);

    Action m_queryPositions;
    CPositionGrid m_positions;
    CPositionCancelGrid m_orders;
    CxSplitterCtrl m_splitter;
};
