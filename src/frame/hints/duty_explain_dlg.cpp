/*
 * Loads the disclaimer, keeps the lines that can be shown and lists them in a dialog.
 * ReadDisclaimer returns the rows together with a description of what was wrong; the dialog shows
 * the rows and reports the fault to the log and the hint bar.
 */
#include "frame/hints/duty_explain_dlg.h"

#include <algorithm>
#include <utility>

#include "bus/calls/frame_calls.h"
#include "bus/files.h"
#include "bus/separated_text.h"
#include "bus/text.h"
#include "resources/frame_ids.h"

DisclaimerText ReadDisclaimer(const std::string& path) {
    const std::optional<std::string> contents = ReadFileContents(path);
    if (!contents) {
        return {{Format("免责条款文件：%s，不存在！", path)}, Format("免责条款文件%s不存在！", path)};
    }
    if (contents->empty()) return {{}, Format("免责条款文件%s是空的！", path)};
    DisclaimerText text;
    std::string unreadable;
    int number = 0;
    for (const std::string& line : SplitLines(*contents)) {
        // Counts the rejected lines as well, so that the numbers in the message are those of the
        // file.
        ++number;
        if (IsShownText(line)) {
            text.lines.push_back(line);
        } else {
            unreadable += Format(unreadable.empty() ? "%d" : "、%d", number);
        }
    }
    if (!unreadable.empty()) {
        text.damage = Format("免责条款文件%s已损坏：第%s行不是文字，没有列出！", path, unreadable);
        // With no readable line left, the message itself becomes the only row.
        if (text.lines.empty()) text.lines.push_back(text.damage);
    }
    return text;
}

CDutyExplainDlg::CDutyExplainDlg(CWnd* parent) : CTextListDlg(IDD_DUTY_EXPLAIN, parent) {}

bool CDutyExplainDlg::OnInitDialog() {
    constexpr char kPath[] = ".\\Config\\Common\\DutyExplain.Txt";
    constexpr int kColumnWidth = 1024;
    CTextListDlg::OnInitDialog();
    BindList(IDC_DUTY_LIST, "免责条款", kColumnWidth);
    const DisclaimerText text = ReadDisclaimer(kPath);
    ShowLines(text.lines);
    // Once a run: the trader opens the window as often as he likes.
    static bool told = false;
    // The flag is touched only when there is damage, so opening the window on a sound file does
    // not use up the one report.
    if (!text.damage.empty() && !std::exchange(told, true)) {
        WriteErrorLog(LogType::Failure, text.damage);
        SetHintText(HintType::Error, text.damage);
    }
    return true;
}
