#pragma once

#include <functional>
#include <string_view>

#include "bus/row_chain.h"
#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/dialog.h"
#include "controls/grid/vx_grid.h"
#include "controls/labels.h"

// The kinds of the replies that come to the module.
enum class BankReply : std::uint16_t { Transfer = 0xC001, Records = 0xC002 };

inline constexpr char kBankGridTip[] = "右键：设置列表。";

// The page with the day's transfers: those of the last query, and those made since.
class CTransferQueryDlg : public CxDialog {
public:
    void Query();
    // Rows of TransferRecordCell.
    void OnRecordsReply(const RowChain& records);

    // After a transfer of unknown outcome: queries the records, which show whether it was made, and gives the words
    // that tell the trader so. Until their reply, AwaitsCheck holds and no transfer is submitted.
    std::string_view QueryToCheck();
    bool AwaitsCheck() const { return m_awaitsCheck; }
    // Called when the records have come after QueryToCheck.
    std::function<void()> onChecked;

    // Both take a valid row of TransferResultCell. The first is for a result that was waited for, and sorts it in.
    void AddSubmitted(const RowBlock& result);
    void AddReported(const RowBlock& result);

protected:
    bool OnInitDialog() override;
    void OnSize(UINT type, int width, int height) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    template <class Cell>
    int AppendTransfer(const RowBlock& transfer);
    CRect GridArea() const;

    CxStatic m_currencyLabel;
    CxComboBox m_currency;
    CxButton m_query;
    CvxGrid m_grid;
    bool m_awaitsCheck = false;
};
