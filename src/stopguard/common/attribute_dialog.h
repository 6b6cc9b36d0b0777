#pragma once

#include <vector>

#include "bus/codes/trade_codes.h"
#include "bus/records/order_config_param.h"
#include "controls/code_box.h"
#include "orderpanel/controls/price_button.h"
#include "stopguard/common/field_dialog.h"

inline constexpr CodeChoice kTimeConditions[] = {{Validity::kGoodForDay, "1-GFD当日有效"},
                                                 {Validity::kFillOrKill, "2-FOK全成或全撤"},
                                                 {Validity::kFillAndKill, "3-FAK剩余即撤销"}};

// The rows that an exchange window adds below its order input, and in its look: the background tells buy from sell,
// and a click on a label locks its field. The locks are kept in the order settings.
class AttributeDialog : public FieldDialog {
public:
    using FieldDialog::FieldDialog;

    void ShowDirection(std::string_view buySell);
    void FocusFirstField() { m_column.FocusFirst(); }
    void FocusLastField() { m_column.FocusLast(); }

protected:
    using Lock = std::int32_t FieldLocks::*;

    // For OnInitDialog. Without a lock the label is only a caption.
    void BindLabel(int id, CxPriceButton& label, Lock lock = nullptr);
    // A lock has changed.
    virtual void UpdateFields() = 0;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    struct Label {
        CxPriceButton* button;
        Lock lock;
    };

    std::vector<Label> m_labels;
};
