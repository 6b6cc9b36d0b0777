#pragma once

#include "controls/price_edit.h"
#include "stopguard/common/bound_controls.h"
#include "stopguard/common/field_column.h"
#include "stopguard/common/special_order_panel.h"
#include "stopguard/condition/condition_rules.h"

// Places or changes a condition order: an order that the server holds until a price is reached.
class CTermOrderPanel : public SpecialOrderPanel {
public:
    explicit CTermOrderPanel(COrderWindowDlg& window);

    void BeginModify(const ConditionModifyRecord& record);

    void ResetPanel() override;
    void Prepare() override { ResetAfterSend(); }
    // While an order is being changed, a record of another contract is ignored.
    void SetOrderInput(const OrderInputRecord& order) override;
    using SpecialOrderPanel::OnContractChanged;
    int OnContractChanged(std::string_view exchange, std::string_view contract) override;
    void OnInputComplete() override { m_column.FocusFirst(); }
    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnSend() override;
    void OnReset() override;

private:
    bool IsModifying() const { return !m_modifyNumber.empty(); }
    // Clears the condition and leaves the modify mode.
    void ResetAfterSend();
    std::optional<OrderTerms> ReadOrder();
    bool SendCondition(const OrderTerms& order);

    FieldColumn m_column{*this};
    CxStaticGroup m_conditionGroup;
    BoundControls<CxStatic> m_labels;
    CodeBox m_watchedPrice;
    CodeBox m_count;
    CodeBox m_comparison;
    CxEditPrice m_triggerPrice;
    std::string m_modifyNumber;
};
