/*
 * Binds the labels of an attribute dialog to their lock settings and colours them by direction.
 * BindLabel fills m_labels, which ShowDirection and OnCommand then go through.
 */
#include "stopguard/common/attribute_dialog.h"

#include "bus/calls/global_data_calls.h"
#include "stopguard/common/special_order_panel.h"

void AttributeDialog::BindLabel(int id, CxPriceButton& label, Lock lock) {
    BindControl(id, label);
    label.SetText(GetDlgItemText(id));
    // The test comes first because a null member pointer must not be applied to the settings.
    label.ShowLocked(lock && GetOrderConfigParam().Locks(m_panel.GetOrderWindow()).*lock);
    m_labels.push_back({&label, lock});
}

void AttributeDialog::ShowDirection(std::string_view buySell) {
    SetBackColor(DirectionBackColor(buySell));
    for (const Label& label : m_labels) label.button->SetBackColor(GetBackColor());
}

bool AttributeDialog::OnCommand(UINT id, UINT code, HWND control) {
    for (const Label& label : m_labels) {
        if (code != BN_CLICKED || control != label.button->Handle()) continue;
        // A label without a lock is always shown unlocked again, so a click on a mere caption
        // leaves no mark.
        const bool locked = label.lock && label.button->GetState();
        label.button->ShowLocked(locked);
        if (!label.lock) break;
        ChangeOrderConfigParam(
            [&](OrderConfigParam& settings) { settings.Locks(m_panel.GetOrderWindow()).*label.lock = locked; });
        UpdateFields();
    }
    return FieldDialog::OnCommand(id, code, control);
}
