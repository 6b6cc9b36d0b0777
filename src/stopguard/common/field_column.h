#pragma once

#include <vector>

#include "controls/combo_box.h"
#include "orderpanel/controls/price_button.h"

class SpecialOrderPanel;

// The keyboard and the hints of the fields that follow a panel's order input. Enter, Tab and Down go to the next
// enabled field and at last to the send button; Up goes back, at last into the input; Left and Right change a field.
class FieldColumn {
public:
    struct Field {
        CWnd* control;
        const char* hint = "";
        bool toggles = false;  // Left and Right both switch between the box's first two entries
        // The keyboard passes over a locked field even where the field is enabled.
        const CxPriceButton* lock = nullptr;
    };

    explicit FieldColumn(SpecialOrderPanel& panel) : m_panel(panel) {}

    void SetFields(std::vector<Field> fields) { m_fields = std::move(fields); }
    void FocusFirst() { FocusFrom(0, 1); }
    void FocusLast() { FocusFrom(static_cast<int>(m_fields.size()) - 1, -1); }

    // For PreTranslateMessage; true when it took the key. A box that a key changes notifies its parent as usual.
    bool OnKey(const MSG& message);
    // For OnCommand: shows and clears the hints.
    void OnNotification(UINT code, HWND control);

private:
    void FocusFrom(int index, int step);
    static void StepField(const Field& field, StepDirection direction);

    SpecialOrderPanel& m_panel;
    std::vector<Field> m_fields;
};
