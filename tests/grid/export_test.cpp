/*
 * Exports grids as text, csv and workbook files and reads them back. The first tests call the
 * export functions directly; the last goes through the grid's menu commands and so needs
 * SaveDialogUser to work the system's dialogs while the command is still running. Together they
 * fix the file formats, the backup that a second export leaves, and what happens when the file
 * cannot be replaced.
 */
#include <commdlg.h>
#include <dlgs.h>

#include "controls/grid/grid_export.h"
#include "controls/spreadsheet/workbook.h"
#include "tests/grid/grid_fixture.h"

using Rows = std::vector<SheetRow>;

TEST_F(GridTest, ExportsTextWithHiddenColumnsToo) {
    Fill("AB");
    grid->SetCellText(1, Key::Price, "1.5");
    grid->SetColumnHidden(1, true);
    ASSERT_TRUE(ExportGridAsText(*grid, "orders.txt"));
    // A tab ends every cell, the last one too. Column 1, the price, is hidden and exported all the
    // same.
    EXPECT_EQ(ReadFileContents("orders.txt"), "合约\t价格\t备注\t\r\nA\t\t\t\r\nB\t1.5\t\t\r\n");
}

TEST_F(GridTest, ASecondExportReplacesTheFirstWhichBecomesTheBackup) {
    for (const char* names : {"ABC", "DEF"}) {
        grid->DeleteAllRows();
        Fill(names);
        ASSERT_TRUE(ExportGridAsSpreadsheet(*grid, "twice.XLS"));
        ASSERT_TRUE(ExportGridAsSpreadsheet(*grid, "twice.csv"));
    }
    Workbook workbook = ReadWorkbook("twice.XLS").value();
    ASSERT_EQ(workbook.sheets.size(), 2u);
    const SheetRow titles{"合约", "价格", "备注"};
    EXPECT_EQ(workbook.Find("Test_Sheet")->rows, (Rows{titles, {"D", "", ""}, {"E", "", ""}, {"F", "", ""}}));
    // A workbook keeps the earlier rows as a second sheet in the same file; a csv export puts them
    // in a .bak file.
    EXPECT_EQ(workbook.Find("CSpreadSheetBackup")->rows, (Rows{titles, {"A", "", ""}, {"B", "", ""}, {"C", "", ""}}));
    EXPECT_THAT(*ReadFileContents("twice.csv"),
                testing::StartsWith("\"合约\",\"价格\",\"备注\"\r\n\"D\",\"\",\"\"\r\n"));
    EXPECT_THAT(*ReadFileContents("twice.csv.bak"), testing::EndsWith("\"C\",\"\",\"\"\r\n"));
}

namespace {

// Works the system's save dialog, and says yes to overwriting. Other boxes are acknowledged and recorded.
class SaveDialogUser : CWnd {
public:
    explicit SaveDialogUser(std::string path) : m_path(std::move(path)) {
        CreateEx(0, "STATIC", "", WS_POPUP, {}, nullptr);
        // The dialog blocks its caller in a message loop of its own. Timer messages still arrive
        // there, so polling can reach it.
        SetTimer(1, 20);
    }
    std::string warning;

private:
    void OnTimer(UINT_PTR) override {
        const WindowRef dialog(FindWindowA(WC_DIALOG, nullptr));
        // A dialog is disabled while another box stands over it; the next tick tries again.
        if (!dialog.IsWindowVisible() || !dialog.IsWindowEnabled()) return;
        WindowRef name = dialog.GetDlgItem(cmb13).IsWindow() ? dialog.GetDlgItem(cmb13) : dialog.GetDlgItem(edt1);
        // The name is entered once. Later ticks leave the dialog alone until it closes or another
        // box comes up. Boxes without a name field do not use up the flag.
        if (name.IsWindow() && std::exchange(m_named, true)) return;
        name.SetWindowText(m_path);
        const bool question = dialog.GetDlgItem(IDYES).IsWindowVisible();
        if (!name.IsWindow() && !question) {
            // A box may be met by more than one tick before it closes, and the text must not
            // double.
            warning.clear();
            for (HWND label = nullptr; (label = FindWindowExA(dialog.Handle(), label, "STATIC", nullptr));) {
                warning += WindowRef(label).GetWindowText();
            }
        }
        dialog.PostMessage(WM_COMMAND, question ? IDYES : IDOK);
    }

    std::string m_path;
    bool m_named = false;
    ExpectedBoxes m_answeredHere;
};

}  // namespace

TEST_F(GridTest, AFailedExportSaysSoAndLeavesTheEarlierFileWhole) {
    for (const auto& [command, name] :
         {std::pair(CvxGrid::kSaveTextCommand, "\\held.txt"), {CvxGrid::kSaveSpreadsheetCommand, "\\held.xls"}}) {
        const std::string path = GetHostFolder() + name;
        // The user lives as long as one command: SendMessage returns after the dialog and any box
        // have closed.
        const auto save = [&] {
            SaveDialogUser user(path);
            grid->SendMessage(WM_COMMAND, MAKEWPARAM(command, kGridId));
            return user.warning;
        };
        EXPECT_EQ(save(), "");
        const std::string earlier = ReadFileContents(path).value();

        // Changes the rows, so that a wrongly replaced file would differ from the earlier one.
        Fill("A");
        // Sharing for reading alone keeps others from writing, renaming or deleting the file,
        // while the comparison below can still read it.
        const KernelHandle openElsewhere(
            CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_EQ(save(), "创建文件：" + path + "失败！");
        EXPECT_EQ(ReadFileContents(path), earlier);
    }
}
