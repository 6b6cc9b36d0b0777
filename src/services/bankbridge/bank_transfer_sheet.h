#pragma once

#include "controls/headed_dialog.h"
#include "controls/tab_ctrl.h"
#include "services/bankbridge/bank_transfer_dlg.h"

// The module's window: the transfer page and the page of records.
class CBankTransferSheet : public CxHeadedDialog {
public:
    // Fetches the bank accounts, until that has once succeeded.
    void OnWindowShow() override;
    // Alt with a digit or a letter names a page.
    static bool IsPageKey(UINT message, UINT key);
    // True for any page key, even where there is no such page.
    bool SelectPageByKey(UINT message, UINT key);
    // False for a failure, and for a reply of an unknown kind.
    bool OnReply(RequestRecord& record);

protected:
    bool OnInitDialog() override;
    void OnSize(UINT type, int width, int height) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

private:
    void OnTransferReply(const RowBlock& result);

    CxTabCtrl m_tabs;
    CTransferQueryDlg m_recordsPage;
    CBankTransferDlg m_transferPage{m_recordsPage};
};
