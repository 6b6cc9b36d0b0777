#pragma once

#include <vector>

#include "controls/button.h"
#include "controls/dialog.h"
#include "controls/labels.h"
#include "outside/tickerboard.h"

// Edits the trader's own group: that of futures or that of combinations, whichever type is shown. Each change holds
// at once.
class OptionalContractsDialog : public CxDialog {
public:
    explicit OptionalContractsDialog(CWnd* parent);

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    void Offer(std::string_view exchange, std::string_view contract);
    void ListChosen();
    void Add();
    void Remove();
    void Conclude(bool changed, const std::string& error);

    GroupType m_type;
    std::vector<GroupContract> m_offered;  // parallel to its list
    CxStatic m_offeredLabel;
    CxStatic m_chosenLabel;
    CxButton m_add;
    CxButton m_remove;
    CxButton m_close;
};
