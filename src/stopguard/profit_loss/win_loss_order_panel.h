#pragma once

#include "stopguard/common/special_order_panel.h"
#include "stopguard/profit_loss/win_loss_param_dlg.h"

// With its box ticked it sends an opening order together with the profit/loss order that guards it, or changes such an
// order. Otherwise it is an ordinary ticket.
class CWinLossOrderPanel : public SpecialOrderPanel {
public:
    explicit CWinLossOrderPanel(COrderWindowDlg& window);

    void BeginModify(const WinLossModifyRecord& record);
    void SetProfitLossMode(bool on);
    // Leaves the modify mode.
    void ResetAfterSend();

    void ResetPanel() override;
    void OnWindowHide() override;
    void OnOrderReply(bool sent) override;
    void OnLinkedOrderOutcome(bool succeeded, bool wentOut) override;
    // Ignored while an order is being changed. A closing order unticks the box.
    void SetOrderInput(const OrderInputRecord& order) override;
    using SpecialOrderPanel::OnContractChanged;
    int OnContractChanged(std::string_view exchange, std::string_view contract) override;
    void OnInputComplete() override;
    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnSend() override;
    void OnReset() override;
    void OfferNextOrder() override;

private:
    bool IsModifying() const { return !m_modifyNumber.empty(); }
    void UpdateSendMode();
    void UpdateButtons();
    bool SendPlainOrder(OrderInputRecord input);
    bool SendProfitLossOrder(OrderInputRecord input, const ProfitLossLevels& levels);
    bool SendModification(const ProfitLossLevels& levels);
    void OnPreOrder();
    void OnMarketOrder();
    // An order that is changed closes the window in any case.
    void FinishSend() override;

    CWinLossParamDlg m_params{*this};
    CxCheckBox m_profitLoss;
    CxStaticGroup m_paramGroup;
    CxButton m_preOrderButton;
    CxButton m_marketButton;
    std::string m_modifyNumber;
    std::string m_openOrderNumber;  // of the order being changed, for the log
    bool m_awaitsMarketReply = false;
};
