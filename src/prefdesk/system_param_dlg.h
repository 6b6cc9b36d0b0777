#pragma once

#include <array>
#include <functional>

#include "bus/records/frame_settings.h"
#include "controls/combo_box.h"
#include "controls/headed_dialog.h"

// The boss key, the hint sound, the colours and the bubbles. The frame keeps the settings: each change goes to it at
// once, and the controls then show what it has accepted.
class CSystemParamDlg : public CxHeadedDialog {
protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    void LoadControls();
    void LoadModifierControls(const SystemConfigParam& settings);
    void Change(const std::function<void(SystemConfigParam&)>& change);
    bool OnClicked(UINT id);
    void OnHintTimeLeft(UINT id);

    CxCheckBox m_hotKeyOn;
    CxComboBox m_hotKey;
    std::array<CxCheckBox, 4> m_modifiers;
    std::array<CxRadioBox, 3> m_sounds;
    CxEdit m_hintMaxTime;
    CxEdit m_hintMinTime;
    std::array<CxButton, 4> m_colors;
    CxCheckBox m_bubbles;
    CxButton m_defaults;
};
