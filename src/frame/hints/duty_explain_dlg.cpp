#include "frame/hints/duty_explain_dlg.h"

#include "bus/files.h"
#include "bus/separated_text.h"
#include "bus/text.h"
#include "resources/frame_ids.h"

CDutyExplainDlg::CDutyExplainDlg(CWnd* parent) : CTextListDlg(IDD_DUTY_EXPLAIN, parent) {}

bool CDutyExplainDlg::OnInitDialog() {
    constexpr char kPath[] = ".\\Config\\Common\\DutyExplain.Txt";
    constexpr int kColumnWidth = 1024;
    CTextListDlg::OnInitDialog();
    BindList(IDC_DUTY_LIST, "免责条款", kColumnWidth);
    ShowLines(SplitLines(ReadFileContents(kPath).value_or(Format("免责条款文件：%s，不存在！", kPath))));
    return true;
}
