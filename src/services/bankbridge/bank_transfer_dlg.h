#pragma once

#include <array>
#include <vector>

#include "controls/label_set.h"
#include "controls/price_edit.h"
#include "services/bankbridge/transfer_query_dlg.h"
#include "services/bankbridge/transfer_rules.h"
#include "services/common/password_field.h"

// The page on which the trader picks a bank account and moves money.
class CBankTransferDlg : public CxDialog {
public:
    explicit CBankTransferDlg(CTransferQueryDlg& records) : m_records(records) {
        m_records.onChecked = [this] { m_submit.EnableWindow(true); };
    }

    // From the global table of bank accounts.
    void FillBankList();
    // Asks for the bank's hours and limits.
    void OnBankSelected();
    void ShowBankBalance(std::string_view balance);

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int width, int height) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

private:
    CRect GridArea() const;
    TransferKind SelectedKind() const { return static_cast<TransferKind>(m_kind.GetCurSel()); }
    void OnAccountClicked();
    void OnKindSelChange();
    void Submit();
    // Enables the button, unless a transfer of unknown outcome awaits the records. It does not get the focus back.
    void FreeSubmit();
    WindowRef& ControlOf(TransferObjection::Field field);

    CTransferQueryDlg& m_records;
    std::vector<BankAccountEntry> m_accounts;  // a grid row's item data is its index here
    std::optional<BankAccountEntry> m_shown;   // in the fields; no other account is ever sent

    CvxGrid m_grid;
    CxEdit m_bankCode;
    CxEdit m_bankName;
    CxEdit m_account;
    CxStatic m_currency;
    CxComboBox m_kind;
    PasswordField m_fundPassword;
    PasswordField m_bankPassword;
    CxEditPrice m_amount;
    CxButton m_submit;

    CxStaticGroup m_infoGroup;
    std::array<CxEdit, 6> m_infoFields;
    CxEdit m_hours;
    CxButton m_queryInfo;
    LabelSet m_labels;
};
