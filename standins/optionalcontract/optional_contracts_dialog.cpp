#include "standins/optionalcontract/optional_contracts_dialog.h"

#include "bus/calls/host_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/contract_cells.h"
#include "bus/quotation/contract_groups.h"
#include "bus/tables/combinations.h"
#include "bus/tables/exchanges.h"
#include "resources/host_ids.h"

namespace {

void AppendLine(const WindowRef& list, const GroupContract& entry) {
    const std::string line = Format("%s %s", GetExchangeName(FieldText(entry.exchange)), FieldText(entry.contract));
    list.SendMessage(LB_ADDSTRING, 0, line.c_str());
}

int SelectedLine(const WindowRef& list) {
    return static_cast<int>(list.SendMessage(LB_GETCURSEL));
}

}  // namespace

OptionalContractsDialog::OptionalContractsDialog(CWnd* parent)
    : CxDialog(IDD_OPTIONAL_CONTRACTS, parent),
      m_type(GetSelectContractGroupType() == GroupType::Combinations ? GroupType::Combinations : GroupType::Futures) {}

bool OptionalContractsDialog::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(IDC_OPTIONAL_OFFERED_LABEL, m_offeredLabel);
    BindControl(IDC_OPTIONAL_CHOSEN_LABEL, m_chosenLabel);
    BindControl(IDC_OPTIONAL_ADD, m_add);
    BindControl(IDC_OPTIONAL_REMOVE, m_remove);
    BindControl(IDCANCEL, m_close);

    if (m_type == GroupType::Combinations) {
        for (const auto& contract : GetCombineContracts())
            Offer(FieldText(contract.exchange), FieldText(contract.code));
    } else {
        for (const RowBlock& row : GetContractInfo()) Offer(row[ContractCell::Exchange], row[ContractCell::Code]);
        for (const auto& index : GetIndexContracts()) Offer(FieldText(index.exchange), FieldText(index.contract));
    }
    GetDlgItem(IDC_OPTIONAL_OFFERED).SendMessage(LB_SETCURSEL, 0);
    ListChosen();
    return true;
}

void OptionalContractsDialog::Offer(std::string_view exchange, std::string_view contract) {
    AppendLine(GetDlgItem(IDC_OPTIONAL_OFFERED), m_offered.emplace_back(MakeGroupContract(exchange, contract)));
}

void OptionalContractsDialog::ListChosen() {
    const WindowRef list = GetDlgItem(IDC_OPTIONAL_CHOSEN);
    list.SendMessage(LB_RESETCONTENT);
    const GroupRecord* group = GetContractGroup(m_type, kOptionalGroupName);
    if (!group) return;
    for (const GroupContract& entry : group->Contracts()) AppendLine(list, entry);
    list.SendMessage(LB_SETCURSEL, group->count - 1);
}

void OptionalContractsDialog::Add() {
    const int line = SelectedLine(GetDlgItem(IDC_OPTIONAL_OFFERED));
    std::string error;
    if (line != LB_ERR) Conclude(AddContractInGroup(m_type, kOptionalGroupName, m_offered[line], error), error);
}

void OptionalContractsDialog::Remove() {
    const int line = SelectedLine(GetDlgItem(IDC_OPTIONAL_CHOSEN));
    std::string error;
    if (line != LB_ERR) Conclude(DeleteContractInGroup(m_type, kOptionalGroupName, line, line, error), error);
}

void OptionalContractsDialog::Conclude(bool changed, const std::string& error) {
    if (!changed) return ShowMessageBox(GetWindowText(), error);
    ListChosen();
    if (!SaveOptionalContracts()) ShowMessageBox(GetWindowText(), "保存自选合约失败！");
}

bool OptionalContractsDialog::OnCommand(UINT id, UINT code, HWND control) {
    if ((id == IDC_OPTIONAL_ADD && code == BN_CLICKED) || (id == IDC_OPTIONAL_OFFERED && code == LBN_DBLCLK)) {
        Add();
    } else if ((id == IDC_OPTIONAL_REMOVE && code == BN_CLICKED) || (id == IDC_OPTIONAL_CHOSEN && code == LBN_DBLCLK)) {
        Remove();
    } else {
        return CxDialog::OnCommand(id, code, control);
    }
    return true;
}
