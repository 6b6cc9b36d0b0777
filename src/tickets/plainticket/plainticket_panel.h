#pragma once

#include <functional>

#include "tickets/common/ticket_panel.h"
#include "tickets/plainticket/splitter_bar.h"

// The main window's own order panel: the ticket, with a depth quotation on its left that can be folded away.
class CPlainticketPanel : public TicketPanel {
public:
    explicit CPlainticketPanel(std::function<void()> onWidthChanged);

    int GetPreferredWidth() const;
    // Off while the one-key orders are on. Locked fields stay disabled.
    void EnableAll(bool enable);

    void SetOrderInput(const OrderInputRecord& order) override;
    int OnContractQuotation(bool isCombination, std::string_view exchange, std::string_view contract,
                            ContractReport report) override;

protected:
    bool OnInitDialog() override;
    void OnSize(UINT type, int width, int height) override;
    void OnShowWindow(bool show) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

    void ResetOrder() override;
    void ShowPreOrderFailure(std::string_view text) override;
    int ExtraButton() const override;

private:
    int DepthRight() const;
    void LayOut();
    void SendOpenTriggerOrder();
    void TakePickedContract(std::string_view exchange, std::string_view contract);

    std::function<void()> m_onWidthChanged;
    CxSplitterBar m_depthBar;
    CxButton m_openTriggerButton;
    bool m_hasOpenTrigger = false;
};
