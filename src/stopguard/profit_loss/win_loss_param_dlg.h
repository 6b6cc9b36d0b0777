#pragma once

#include "bus/codes/trade_codes.h"
#include "bus/records/shortcut_records.h"
#include "controls/code_box.h"
#include "controls/labels.h"
#include "controls/price_edit.h"
#include "stopguard/common/bound_controls.h"
#include "stopguard/common/field_dialog.h"
#include "stopguard/profit_loss/profit_loss_rules.h"

// The stop-loss and take-profit part of the order in its panel's input.
class CWinLossParamDlg : public FieldDialog {
public:
    using FieldDialog::FieldDialog;

    // Clears and disables the fields. The boxes keep their choices.
    void ResetParams();
    // Enables the fields for a new order, and gives them the steps and the trader's defaults of the input's contract.
    void RefreshForContract();
    // Shows an existing order, which the input holds already. Its sides can be moved, but not added or removed.
    void FillParams(const WinLossModifyRecord& record);
    void FocusParams(bool last);

    bool CountsFromOrderPrice() const { return m_base.Code() == StopPriceBase::kOrderPrice; }
    // The levels for that order. When they will not do, the trader is told why.
    std::optional<ProfitLossLevels> GetParams(const OrderTerms& order);

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    struct Side {
        LevelSide level;
        double ShortcutRecord::*defaultSpread;
        const char* emptyText;
        const char* offTickText;
        const char* beyondLimitsText;
        CxCheckBox box{};
        CxEditPrice spread{};
    };

    std::string Contract() const;
    bool ClosesAtMarket() const { return m_method.Code() == PriceMode::kMarket; }
    void EnableFields(bool enable);
    // Without a spread the side is switched off.
    void ShowSide(Side& side, std::optional<double> spread);
    void ShowNumber(CxEdit& edit, double value);
    void ShowDefault(CxEdit& edit, double ShortcutRecord::*value);
    void OnSideClicked(Side& side);
    void OnCloseMethodChanged();
    // Empty for a side that is off.
    std::optional<std::string> ReadLevel(const Side& side, const OrderTerms& order);

    Side m_stop{LevelSide::StopLoss, &ShortcutRecord::stopLossSpread, "止损价不能为空!",
                "止损价差不符合最小变动价位要求！", "止损价必须大于等于跌停板价，小于等于涨停板价！"};
    Side m_take{LevelSide::TakeProfit, &ShortcutRecord::takeProfitSpread, "止盈价不能为空!",
                "止盈价差不符合最小变动价位要求！", "止盈价必须大于等于跌停板价，小于等于涨停板价！"};
    CodeBox m_base;
    CxEditPrice m_trailingStop;
    CodeBox m_trigger;
    CodeBox m_count;
    CodeBox m_method;
    CxEditPrice m_offset;
    BoundControls<CxStatic> m_labels;
    BoundControls<CxStaticGroup> m_groups;
};
