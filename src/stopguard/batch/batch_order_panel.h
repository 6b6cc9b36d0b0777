#pragma once

#include <array>

#include "controls/price_edit.h"
#include "stopguard/batch/batch_runs.h"
#include "stopguard/common/bound_controls.h"
#include "stopguard/common/field_column.h"
#include "stopguard/common/special_order_panel.h"

// Starts batch orders: one order that goes out a few lots at a time. Each then runs in a window of its own.
class CBatchOrderPanel : public SpecialOrderPanel {
public:
    explicit CBatchOrderPanel(COrderWindowDlg& window);

    BatchRuns& Runs() { return m_runs; }

    void Prepare() override { ResetBatchFields(); }
    void OnInputComplete() override { FocusPriceChoice(); }
    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnSend() override;
    void OnReset() override;

private:
    static constexpr int kPriceChoiceCount = 3;

    void ResetBatchFields();
    void ChoosePrice(int index);
    void FocusPriceChoice() { GotoDlgCtrl(m_priceButtons[m_priceChoice]); }
    bool OnPriceChoiceKey(const MSG& message);
    std::optional<BatchOrderParams> ReadParams();

    BatchRuns m_runs;
    std::optional<DWORD> m_startClickTime;  // of the latest batch, in ms
    FieldColumn m_column{*this};
    CxStaticGroup m_batchGroup;
    BoundControls<CxStatic> m_labels;
    std::array<CxRadioBox, kPriceChoiceCount> m_priceButtons;
    int m_priceChoice = 0;
    CxEditPrice m_lotsPerBatch;
    CxEditPrice m_interval;
};
