// usage: grid_exporter WORKBOOK
// Exports a grid of awkward texts, and of enough rows for the workbook's texts to take many records.
#include "bus/text.h"
#include "controls/grid/grid_base.h"
#include "controls/grid/grid_export.h"

int main(int argc, char** argv) {
    CWnd parent;
    CxGridBase grid;
    if (argc != 2 || !parent.CreateEx(0, "STATIC", "", WS_POPUP, {}, nullptr) ||
        !grid.Create(3, 0, {}, &parent, 1, 0)) {
        return 2;
    }
    for (const char* title : {"委托号", "合约[名称]", "备注"}) grid.AddColumn(title, 64, GridAlign::Left, 80);
    const auto add = [&](std::initializer_list<std::string_view> texts) {
        const int row = grid.InsertRow(0);
        int key = 0;
        for (std::string_view text : texts) grid.SetCellText(row, key++, text);
    };
    add({"007", "沪铜'主力'", "他说\"撤单\""});
    add({"1.50", "", "a\",;.?\"b"});
    add({"=1+1", "镕", "-"});
    for (int number = 1; number <= 3000; ++number) add({Format("%d", number), Format("合约%d", number), "已成交"});
    return ExportGridAsSpreadsheet(grid, argv[1]) ? 0 : 1;
}
