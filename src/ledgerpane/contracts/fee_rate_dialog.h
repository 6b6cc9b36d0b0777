#pragma once

#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/grid/grid.h"
#include "ledgerpane/contracts/contract_rates.h"
#include "ledgerpane/page/action_dialog.h"

// The rates of one contract and seat, and the margin that the account's positions take under them.
class CFeeRateDlg : public ActionDialog {
public:
    // The dialog opens on `contract`, if there is such a one.
    CFeeRateDlg(std::string contract, CWnd* parent);

protected:
    bool OnInitDialog() override;
    void OnSize(UINT type, int width, int height) override;

private:
    void CreateGrid();
    void LayOut();
    void OnContractChange();
    // A list that is closed without a choice goes back to its contract without a change of selection, after announcing
    // each entry that it passed: the seats follow the contract here too, and before every query.
    void KeepSeatsWithContract();
    void QueryRates();
    void ShowRates(const ContractRates& rates);
    void ClearRates();

    std::string m_firstContract;
    std::vector<std::string> m_exchanges;  // parallel to the entries of m_contract
    int m_seatsOf = -1;                    // the entry whose exchange the seats are of
    CFont m_boldFont;
    CxComboBox m_contract;
    CxComboBox m_seat;
    CxEdit m_margin;
    CxGrid m_grid;
};
