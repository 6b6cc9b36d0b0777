#pragma once

#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/dialog.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "ledgerpane/contracts/contract_rates.h"

// The rates of one contract and seat, and the margin that the account's positions take under them.
class CFeeRateDlg : public CxDialog {
public:
    // The dialog opens on `contract`, if there is such a one.
    CFeeRateDlg(std::string contract, CWnd* parent);

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnSize(UINT type, int width, int height) override;

private:
    void CreateGrid();
    void LayOut();
    void OnContractChange();
    void QueryRates();
    void ShowRates(const ContractRates& rates);
    void ClearRates();

    std::string m_firstContract;
    std::vector<std::string> m_exchanges;  // parallel to the entries of m_contract
    CFont m_boldFont;
    CxStatic m_contractLabel;
    CxStatic m_seatLabel;
    CxStatic m_marginLabel;
    CxComboBox m_contract;
    CxComboBox m_seat;
    CxButton m_query;
    CxEdit m_margin;
    CxGrid m_grid;
};
