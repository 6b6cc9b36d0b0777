#include "standins/login/random_keyboard.h"

#include <algorithm>
#include <random>

#include "resources/host_ids.h"

namespace {

// Key by key. No password can hold a "|".
constexpr std::string_view kPlain = "0123456789abcdefghijklmnopqrstuvwxyz`-=[]\\;',./";
constexpr std::string_view kShifted = ")!@#$%^&*(ABCDEFGHIJKLMNOPQRSTUVWXYZ~_+{}\\:\"<>?";
static_assert(kPlain.size() == kShifted.size());

constexpr std::size_t kDigitCount = 10;
constexpr std::size_t kLetterCount = 26;
constexpr int kKeysPerRow = 12;

// Digits stay among digits and letters among letters, where the eye finds them.
std::string ShuffledLayout() {
    std::string layout(kPlain);
    std::random_device random;
    const auto letters = layout.begin() + kDigitCount;
    std::shuffle(layout.begin(), letters, random);
    std::shuffle(letters, letters + kLetterCount, random);
    std::shuffle(letters + kLetterCount, layout.end(), random);
    return layout;
}

}  // namespace

RandomKeyboard::RandomKeyboard(CWnd& edit)
    : CxDialog(IDD_RANDOM_KEYBOARD, &edit), m_edit(edit.Handle()), m_layout(ShuffledLayout()), m_keys(kPlain.size()) {}

bool RandomKeyboard::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(IDC_KEYBOARD_SHIFT, m_shift);
    BindControl(IDC_KEYBOARD_BACKSPACE, m_backspace);
    BindControl(IDOK, m_done);

    constexpr int kGap = 2;
    const int margin = m_shift.GetRectInParent().left;
    const int rowCount = (std::ssize(m_keys) + kKeysPerRow - 1) / kKeysPerRow;
    const CSize step((m_done.GetRectInParent().right + kGap - margin) / kKeysPerRow,
                     (m_done.GetRectInParent().top - kGap - margin) / rowCount);
    for (int key = 0; key < std::ssize(m_keys); ++key) {
        const CPoint corner(margin + key % kKeysPerRow * step.cx, margin + key / kKeysPerRow * step.cy);
        m_keys[key].Create("", WS_CHILD | WS_VISIBLE, {corner, CSize(step.cx - kGap, step.cy - kGap)}, this,
                           IDC_KEYBOARD_FIRST_KEY + key);
    }
    LabelKeys();

    const CRect edit = m_edit.GetWindowRect();
    MoveWindow(KeepOnScreen({CPoint(edit.left, edit.bottom + kGap), GetWindowRect().Size()}));
    m_edit.SendMessage(WM_KEYDOWN, VK_END);
    return true;
}

char RandomKeyboard::CharacterOf(std::size_t key) const {
    return m_shifted ? kShifted[kPlain.find(m_layout[key])] : m_layout[key];
}

void RandomKeyboard::LabelKeys() {
    for (std::size_t key = 0; key < m_keys.size(); ++key) {
        const char character = CharacterOf(key);
        m_keys[key].SetWindowText(character == '&' ? "&&" : std::string(1, character));
    }
    m_shift.SetWindowText(m_shifted ? "下档" : "上档");
}

bool RandomKeyboard::OnCommand(UINT id, UINT code, HWND control) {
    // The second of two quick clicks on an owner-drawn button comes as a double click.
    if (code != BN_CLICKED && code != BN_DOUBLECLICKED) return false;
    if (const std::size_t key = id - IDC_KEYBOARD_FIRST_KEY; key < m_keys.size()) {
        m_edit.SendMessage(WM_CHAR, CharacterOf(key));
    } else if (id == IDC_KEYBOARD_BACKSPACE) {
        m_edit.SendMessage(WM_CHAR, VK_BACK);
    } else if (id == IDC_KEYBOARD_SHIFT) {
        m_shifted = !m_shifted;
        LabelKeys();
    } else {
        return CxDialog::OnCommand(id, code, control);
    }
    return true;
}
