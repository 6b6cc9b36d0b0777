#pragma once

#include <array>

#include "bus/records/order_config_param.h"
#include "controls/title_tip.h"
#include "orderpanel/controls/object_tips.h"
#include "orderpanel/order_input_interface.h"
#include "orderpanel/skinvault.h"

// The background of an order input, and of what stands beside it, for a buy/sell code.
COLORREF DirectionBackColor(std::string_view buySell);

// The digit of a key of the main keyboard or the number pad; -1 for any other key.
int DigitOfKey(WPARAM key);

// The fields of an order, as every order window shows them. The controls are its only state. The label in front of a
// field locks it; the price's label switches between a fixed price and one that follows the market.
class CvxOrderInput : public CresOrderInput {
public:
    explicit CvxOrderInput(CvxOrderInputInterface& panel) : m_panel(panel) {}

    OrderInputRecord GetOrderInput() const;
    // Applies the fields of the record's mask, then its focus. A contract that is not listed voids the whole record.
    void SetOrderInput(const OrderInputRecord& order);
    // The same for an order that is to be changed: it is shown as it is, whatever the locks and the order mode.
    void ShowExistingOrder(const OrderInputRecord& order);
    // Clears those OrderField bits and moves the focus to the settings' default field.
    void ResetInput(int fields = OrderField::All);
    void ApplyFieldLayout(const OrderConfigParam& settings);

    // An input that is not on the screen never takes the focus.
    void SetFocusFirst();
    void SetFocusLast();
    void FocusDefaultField();

    // Does not store the mode in the settings.
    void SetFollowPriceMode(bool follow);
    // The mode is on, and the trader has not changed the price by hand.
    bool PriceFollowsMarket() const { return m_priceLabel.GetState() && !m_price.IsChanged(); }
    void MarkPriceUnchanged() { m_price.SetChanged(false); }
    // A negative minimum allows negative prices.
    void SetPriceRange(int minimum, int maximum);
    // From now on the hedge box offers "套利", which is selected, and that text, whatever the contract.
    void SetCombinationHedgeList(std::string_view secondChoice);

    void SetContractEnabled(bool enable) { m_contractBox.EnableWindow(enable); }
    void EnableDirection(bool enable) { m_buySellBox.EnableWindow(enable); }
    void EnableOpenClose(bool enable) { m_openCloseBox.EnableWindow(enable); }
    void EnablePrice(bool enable) { m_price.EnableWindow(enable); }
    void EnableQuantity(bool enable) { m_quantity.EnableWindow(enable); }
    void EnablePriceModeButton(bool enable) { m_priceLabel.EnableWindow(enable); }

    std::string_view GetDirectionCode() const;
    // The place in the contract list, ignoring case; -1 for none.
    int FindContract(std::string_view contract) const { return m_contracts.Find(contract); }

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    void OnDestroy() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

    virtual void FillOpenCloseList(std::string_view exchange, std::string_view seat, int index);
    virtual void FillHedgeList();

private:
    struct LockableField {
        CxPriceButton& label;
        const char* caption;
        CWnd* control;  // null when the lock leaves it enabled
        std::int32_t FieldLocks::*lock;
    };

    // order_input.cpp: the values.
    bool IsCombination() const { return m_panel.GetOrderWindow() == OrderWindow::Combination; }
    FieldLocks HeldFields() const;
    void ApplyOrder(const OrderInputRecord& order, const FieldLocks& held, bool alwaysOpens);
    std::string HedgeCodeAt(int index) const;
    TradingCode SelectedTradingCode() const;
    void SelectContract(int index);
    void ApplyContract(int index);
    void ForgetContract();
    void LoadTradingCodes(std::string_view exchange);
    void SelectTradingCode(const TradingCode& code);
    void SelectHedge(std::string_view hedge, bool withTradingCode);
    void SelectDirection(std::string_view buySell);
    void RefillOpenCloseKeepingChoice();
    void SetPrice(std::string_view price);
    std::string DefaultQuantity(std::string_view contract);

    // order_input_layout.cpp: fonts, colours, places and locks.
    std::array<LockableField, 5> LockableFields();
    std::array<CxPriceButton*, 6> Labels();
    void ApplySettings();
    void ShowLock(const LockableField& field, bool locked);
    void ShowDirectionColors();
    void StoreFieldLock(const LockableField& field, bool locked);
    void OnPriceLabelClick();
    bool OnLabelClick(HWND label);

    // order_input_events.cpp: what the fields report.
    void OnFieldFocus(UINT id, std::string_view hint);
    void OnFieldLeft(UINT id);
    void OnContractSetFocus(bool comesBack);
    // Unless the focus has gone with the window.
    void ClearFieldHint(bool clearAll = false);
    void OnContractEditChange();
    void OnContractKillFocus();
    void OnTradingCodeKillFocus();
    void OnPriceKillFocus();
    void OnDirectionChange();
    void OnHedgeChange();
    void NotifyInputChanged();

    // order_input_keys.cpp: the keyboard and the focus.
    void OnForwardKey(bool isEnter);
    void OnUpKey();
    bool OnSideKey(StepDirection direction);
    bool OnDigitKey(int digit);
    void ChooseEntry(CxComboBox& box, int index);
    CxComboBox* FocusedChoiceBox();
    CWnd* FieldControl(MovableField field);
    std::vector<CWnd*> FieldsInOrder();
    void FocusField(const CWnd& field);
    void MoveFocus(OrderFocus focus);
    void FocusFirstField();
    void FocusNextField(const CWnd& field);
    void FocusPreviousField(const CWnd& field);

    CvxOrderInputInterface& m_panel;
    CFont m_labelFont;
    CFont m_fieldFont;
    CZTitleTip m_priceLabelTip;
    CxObjectTips m_priceTip;
    ContractList m_contracts;  // parallel to the contract box
    int m_minimumPrice = 1;
    int m_maximumPrice = 1000000;
    std::string m_appliedContract;   // the contract box's text before the trader began to change it
    UINT m_fieldLeftWithWindow = 0;  // the field that had the focus when the window lost it; 0 while it is here
    std::string m_secondCombinationChoice;
    bool m_ready = false;
};
