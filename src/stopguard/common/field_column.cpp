/*
 * Moves the focus through a column of fields and changes their values by key. OnKey finds the
 * field that has the focus and passes the key to FocusFrom, StepField or ChooseByDigit; the last
 * two change a combo box through Choose, so that the parent hears of it. A key pressed outside the
 * column is not taken.
 */
#include "stopguard/common/field_column.h"

#include <algorithm>

#include "stopguard/common/special_order_panel.h"

namespace {

void Choose(CxComboBox& box, int index) {
    // An index off either end is ignored, so stepping stops at the first and the last entry, and
    // choosing the current entry again notifies nobody.
    if (index < 0 || index >= box.GetCount() || index == box.GetCurSel()) return;
    box.SetCurSel(index);
    // SetCurSel sends no CBN_SELCHANGE by itself, so the parent is told here as if the user had
    // chosen.
    box.ParentWindow().SendMessage(WM_COMMAND, MAKEWPARAM(box.GetDlgCtrlID(), CBN_SELCHANGE), box.Handle());
}

// Entries such as "2-市价" are chosen by their number.
bool ChooseByDigit(CWnd& field, WPARAM key) {
    auto* const box = dynamic_cast<CxComboBox*>(&field);
    const int digit = DigitOfKey(key);
    // An edit field keeps its digits as typed text. A box takes every digit key, even one that
    // matches no entry.
    if (!box || digit < 0) return false;
    for (int index = 0; index < box->GetCount(); ++index) {
        if (box->GetItemText(index).starts_with(std::to_string(digit))) Choose(*box, index);
    }
    return true;
}

}  // namespace

bool FieldColumn::OnKey(const MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    const auto field = std::ranges::find_if(m_fields, [](const Field& each) { return each.control->ContainsFocus(); });
    if (field == m_fields.end()) return false;
    const int index = static_cast<int>(field - m_fields.begin());
    switch (message.wParam) {
        case VK_RETURN:
        case VK_TAB:
        case VK_DOWN: FocusFrom(index + 1, 1); return true;
        case VK_UP: FocusFrom(index - 1, -1); return true;
        case VK_LEFT: StepField(*field, StepDirection::Down); return true;
        case VK_RIGHT: StepField(*field, StepDirection::Up); return true;
        default: return ChooseByDigit(*field->control, message.wParam);
    }
}

void FieldColumn::FocusFrom(int index, int step) {
    // Leaving the loop means that no field was free in this direction. With three fields, Enter in
    // the last starts at 3 and goes straight to the send button; Up in the first starts at -1 and
    // goes to the input.
    for (; index >= 0 && index < std::ssize(m_fields); index += step) {
        const Field& field = m_fields[index];
        const bool locked = field.lock && field.lock->GetState();
        if (field.control->IsWindowEnabled() && !locked) return m_panel.GotoDlgCtrl(*field.control);
    }
    step > 0 ? m_panel.FocusSendButton() : m_panel.FocusOrderInputLast();
}

void FieldColumn::StepField(const Field& field, StepDirection direction) {
    if (auto* const edit = dynamic_cast<CxEdit*>(field.control)) {
        direction == StepDirection::Up ? edit->StepUp() : edit->StepDown();
    } else if (auto* const box = dynamic_cast<CxComboBox*>(field.control)) {
        const int chosen = box->GetCurSel();
        // A toggling box goes from entry 0 to 1 and from anything else, no choice included, to 0.
        Choose(*box, field.toggles ? (chosen == 0 ? 1 : 0) : chosen + static_cast<int>(direction));
    }
}

void FieldColumn::OnNotification(UINT code, HWND control) {
    const auto field = std::ranges::find(m_fields, control, [](const Field& each) { return each.control->Handle(); });
    if (field == m_fields.end()) return;
    // The kind of control must be known first, because the codes overlap: CBN_DROPDOWN has the
    // same value as BN_KILLFOCUS, so opening a list would clear its hint.
    const bool isBox = dynamic_cast<CComboBox*>(field->control);
    if (isBox ? code == CBN_SETFOCUS : code == EN_SETFOCUS || code == BN_SETFOCUS) m_panel.ShowHint(field->hint);
    if (isBox ? code == CBN_KILLFOCUS : code == EN_KILLFOCUS || code == BN_KILLFOCUS) m_panel.ShowHint("");
}
