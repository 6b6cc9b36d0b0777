#include "stopguard/combination/trade_attr_dlg.h"

#include "resources/stopguard_ids.h"

bool CTradeAttrDlg::OnInitDialog() {
    AttributeDialog::OnInitDialog();
    BindLabel(IDC_TRADE_ATTR_LABEL, m_label, &FieldLocks::timeCondition);
    BindControl(IDC_TRADE_ATTR, m_validity);
    m_column.SetFields({{.control = &m_validity, .toggles = true, .lock = &m_label}});
    UpdateFields();
    return false;
}

void CTradeAttrDlg::FillTradeAttrs(std::string_view codes) {
    m_validity.FillWith(kTimeConditions, codes);
    // Whatever the lock: the mouse may choose among several again, and only the keyboard passes the box by.
    m_validity.EnableWindow(m_validity.GetCount() > 1);
}
