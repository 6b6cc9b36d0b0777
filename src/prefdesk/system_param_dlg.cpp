#include "prefdesk/system_param_dlg.h"

#include "bus/bus_call.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/text.h"
#include "prefdesk/system_settings.h"
#include "resources/prefdesk_ids.h"
#include "winkit/common_dialogs.h"

namespace {

struct ModifierBox {
    UINT id;
    std::uint16_t bit;
};
constexpr ModifierBox kModifierBoxes[] = {{IDC_HOT_KEY_ALT, MOD_ALT},
                                          {IDC_HOT_KEY_CTRL, MOD_CONTROL},
                                          {IDC_HOT_KEY_SHIFT, MOD_SHIFT},
                                          {IDC_HOT_KEY_WIN, MOD_WIN}};

struct SoundButton {
    UINT id;
    HintSound sound;
};
constexpr SoundButton kSoundButtons[] = {
    {IDC_SOUND_OFF, HintSound::Silent}, {IDC_SOUND_BEEP, HintSound::Beep}, {IDC_SOUND_FILE, HintSound::WaveFile}};

constexpr char kRefreshProfitLoss[] = "_IDF_LedgerpaneAccountRefreshProfitLossColor";
constexpr char kRefreshBuySell[] = "_IDF_LedgerpaneAccountRefreshBSColor";

struct ColorButton {
    UINT id;
    COLORREF SystemConfigParam::*color;
    const char* refreshCommand;  // of the account window
};
constexpr ColorButton kColorButtons[] = {{IDC_PROFIT_COLOR, &SystemConfigParam::winColor, kRefreshProfitLoss},
                                         {IDC_LOSS_COLOR, &SystemConfigParam::lossColor, kRefreshProfitLoss},
                                         {IDC_BUY_COLOR, &SystemConfigParam::buyColor, kRefreshBuySell},
                                         {IDC_SELL_COLOR, &SystemConfigParam::sellColor, kRefreshBuySell}};

template <class Entry, std::size_t Count>
const Entry* FindById(const Entry (&entries)[Count], UINT id) {
    const Entry* const found = std::ranges::find(entries, id, &Entry::id);
    return found == std::end(entries) ? nullptr : found;
}

template <class Entry, class Control, std::size_t Count>
void BindAll(CWnd& dialog, const Entry (&entries)[Count], std::array<Control, Count>& controls) {
    for (std::size_t i = 0; i < Count; ++i) dialog.BindControl(entries[i].id, controls[i]);
}

}  // namespace

bool CSystemParamDlg::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(IDC_HOT_KEY_ON, m_hotKeyOn);
    BindControl(IDC_HOT_KEY, m_hotKey);
    BindControl(IDC_HINT_MAX_TIME, m_hintMaxTime);
    BindControl(IDC_HINT_MIN_TIME, m_hintMinTime);
    BindControl(IDC_SHOW_BUBBLES, m_bubbles);
    BindControl(IDC_RESTORE_DEFAULTS, m_defaults);
    BindAll(*this, kModifierBoxes, m_modifiers);
    BindAll(*this, kSoundButtons, m_sounds);
    BindAll(*this, kColorButtons, m_colors);
    BindHeading(IDC_SETTINGS_HEADING, IDC_SETTINGS_BACK);

    for (int entry = 0; entry < kHotKeyCount; ++entry) m_hotKey.AddString(Format("F%d", kHotKeyCount - entry));
    LoadControls();
    return true;
}

void CSystemParamDlg::LoadControls() {
    const SystemConfigParam settings = GetSystemConfigParam();
    LoadModifierControls(settings);

    const bool named = settings.hintSoundType == HintSound::Silent || settings.hintSoundType == HintSound::Beep;
    const HintSound sound = named ? settings.hintSoundType : HintSound::WaveFile;
    for (const SoundButton& button : kSoundButtons) CheckDlgButton(button.id, button.sound == sound);
    m_hintMaxTime.SetWindowText(std::to_string(settings.clearHintMaxTime));
    m_hintMinTime.SetWindowText(std::to_string(settings.clearHintMinTime));
    m_bubbles.SetCheck(settings.showBubbleInfo);
    for (std::size_t i = 0; i < m_colors.size(); ++i) {
        m_colors[i].SetColors(settings.*kColorButtons[i].color, kButtonFaceColor);
    }
}

void CSystemParamDlg::LoadModifierControls(const SystemConfigParam& settings) {
    const bool on = settings.enableHotKey == 1;
    m_hotKeyOn.SetCheck(on);
    m_hotKey.SetCurSel(EntryOfHotKey(settings.hotKey));
    m_hotKey.EnableWindow(on);
    for (const ModifierBox& box : kModifierBoxes) {
        CheckDlgButton(box.id, settings.hotKeyMask & box.bit);
        GetDlgItem(box.id).EnableWindow(on);
    }
}

void CSystemParamDlg::Change(const std::function<void(SystemConfigParam&)>& change) {
    if (ChangeSystemConfigParam(change)) LoadControls();
}

bool CSystemParamDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (id == IDC_HOT_KEY && code == CBN_SELCHANGE && m_hotKey.GetCurSel() >= 0) {
        Change([&](SystemConfigParam& settings) { settings.hotKey = HotKeyOfEntry(m_hotKey.GetCurSel()); });
    } else if ((id == IDC_HINT_MAX_TIME || id == IDC_HINT_MIN_TIME) && code == EN_KILLFOCUS) {
        OnHintTimeLeft(id);
    } else if (code != BN_CLICKED || !OnClicked(id)) {
        return CxHeadedDialog::OnCommand(id, code, control);
    }
    return true;
}

// The boxes take a point, so that "2.5" is refused rather than read as 25, or as 2; the stored time comes back.
void CSystemParamDlg::OnHintTimeLeft(UINT id) {
    const std::string typed(TrimText(GetDlgItemText(id)));
    if (!typed.empty() && !IsDigits(typed)) {
        LoadControls();
        ShowVXMessageBox("提示", "提示时间必须为整数！");
        return;
    }
    Change([&](SystemConfigParam& settings) {
        (id == IDC_HINT_MAX_TIME ? settings.clearHintMaxTime : settings.clearHintMinTime) = ToInt(typed);
    });
}

bool CSystemParamDlg::OnClicked(UINT id) {
    const bool ticked = IsDlgButtonChecked(id);
    if (id == IDC_HOT_KEY_ON) {
        Change([&](SystemConfigParam& settings) { settings.enableHotKey = ticked; });
    } else if (id == IDC_SHOW_BUBBLES) {
        Change([&](SystemConfigParam& settings) { settings.showBubbleInfo = ticked; });
    } else if (id == IDC_RESTORE_DEFAULTS) {
        Change(RestoreDefaults);
    } else if (const ModifierBox* box = FindById(kModifierBoxes, id)) {
        Change([&](SystemConfigParam& settings) {
            settings.hotKeyMask = (settings.hotKeyMask & ~box->bit) | (ticked ? box->bit : 0);
        });
    } else if (const SoundButton* radio = FindById(kSoundButtons, id)) {
        Change([&](SystemConfigParam& settings) { settings.hintSoundType = radio->sound; });
    } else if (const ColorButton* button = FindById(kColorButtons, id)) {
        const std::optional<COLORREF> chosen = AskColor(*this, GetSystemConfigParam().*button->color);
        Change(
            [&](SystemConfigParam& settings) { settings.*button->color = chosen.value_or(settings.*button->color); });
        SendBus(kLedgerpane, button->refreshCommand);
    } else {
        return false;
    }
    return true;
}
