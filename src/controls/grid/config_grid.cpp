/*
 * Builds a grid from a named section of a layout file and writes that section back once the layout
 * differs from the copy taken at loading. Create loads the settings, makes the window and takes
 * the copy; SaveSettings compares with it, before another Create as well as in the destructor. New
 * settings, from the configuring function or from SetColumnHidden, pass through ShowNewSettings,
 * which resets the view and tells the owner. The menu items added in Create come back through
 * OnCommand.
 */
#include "controls/grid/config_grid.h"

#include <algorithm>
#include <set>

#include "bus/calls/frame_calls.h"
#include "bus/files.h"
#include "bus/text.h"
#include "controls/grid/grid_export.h"
#include "controls/grid/grid_layout_file.h"
#include "outside/gridtailor.h"
#include "winkit/common_dialogs.h"

namespace {

// Several windows of a module may show the same section; the trader hears of it once.
void TellOfDamagedLayout(const std::string& damage) {
    static std::set<std::string> told;
    if (damage.empty() || !told.insert(damage).second) return;
    WriteErrorLog(LogType::Failure, damage);
    SetHintText(HintType::Error, damage);
}

}  // namespace

bool CxConfigGrid::Create(std::string configLibraryPath, std::string iniPath, std::string defaultIniPath,
                          std::string gridName, const CRect& rect, CWnd* parent, UINT id, DWORD style) {
    if (m_hWnd) return false;
    // Has to run before the paths and the name are replaced, or the old layout would go into the
    // new section.
    SaveSettings();  // what the trader made of an earlier window
    m_configLibraryPath = std::move(configLibraryPath);
    m_iniPath = std::move(iniPath);
    m_defaultIniPath = std::move(defaultIniPath);
    m_gridName = std::move(gridName);

    std::string damage;
    GridSettings layout = LoadUsableGridSettings(m_iniPath, m_defaultIniPath, m_gridName, damage);
    TellOfDamagedLayout(damage);
    layout.fixedRows = m_settings.fixedRows;
    // CreateWithSettings overwrites layout.view with a fresh one, so the sort column and direction
    // are kept here and put back afterwards.
    const GridView stored = layout.view;
    const bool created = CreateWithSettings(layout, rect, parent, id, style);
    SetSortState(stored.iSortColIndex, stored.iSortDirection);
    // Taken after clamping, so that corrections alone don't count as a change, and also when
    // creation failed: otherwise SaveSettings could write the previous columns under the new name.
    m_savedSettings = m_settings;
    if (!created) return false;
    AddFieldsOfColumns();
    RecalcLayout();

    // The base version is named because the override inserts above the configure item, which isn't
    // in the menu yet.
    CxGrid::AppendMenuItem("设置列表", kConfigureCommand);
    CxGrid::AppendMenuItem("另存为文本文件", kSaveTextCommand);
    CxGrid::AppendMenuItem("另存为excel文件", kSaveSpreadsheetCommand);
    return true;
}

bool CxConfigGrid::Create(const CRect& rect, CWnd* parent, UINT id, std::string gridName) {
    return Create(Format("%s\\Dlls\\Gridtailor.dll", GetHostFolder()), CommonConfigPath(kGridLayoutFile),
                  CommonConfigPath(kDefaultGridLayoutFile), std::move(gridName), rect, parent, id,
                  WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
}

// The saved copy moves on after a successful write, so a failed one is tried again at the next
// call.
void CxConfigGrid::SaveSettings() {
    if (m_iniPath.empty() || m_gridName.empty() || IsSameGridLayout(m_settings, m_savedSettings)) return;
    if (!SaveGridSettings(m_iniPath, m_gridName, m_settings)) {
        WriteErrorLog(LogType::Failure,
                      Format("列表配置文件%s无法写入，[%s]的列表设置没有保存！", m_iniPath, m_gridName));
        return;
    }
    m_savedSettings = m_settings;
}

void CxConfigGrid::ApplySettings(const GridSettings& settings) {
    GetCellManager().FinishEdit();
    const GridView view = m_settings.view;
    const int rowHeight = GetTextRowHeight();
    m_settings = settings;
    m_settings.view = view;
    ClampGridSettings(m_settings);
    // A height of 0 in the new settings keeps the present one: 18 before and 0 now gives 18.
    if (GetTextRowHeight() == 0) SetTextRowHeight(rowHeight);
    ShowNewSettings();
}

void CxConfigGrid::SetColumnHidden(int column, bool hidden) {
    if (!HasColumn(column)) return;
    m_settings.columns[column].hidden = hidden;
    ShowNewSettings();
}

void CxConfigGrid::ShowNewSettings() {
    for (int column = 0; column < m_settings.iFixedColumns; ++column) m_settings.columns[column].hidden = FALSE;
    ResetView();
    SendGridNotify(GridCellType::None, GetCursorRow(), 0, GridEvent::SettingsApplied);
}

bool CxConfigGrid::AppendMenuItem(std::string_view text, UINT id, MenuItemKind kind) {
    return InsertMenuItem(GetContextMenu().FindItem(kConfigureCommand), text, id, kind);
}

bool CxConfigGrid::OnCommand(UINT id, UINT code, HWND control) {
    // Commands that don't come from this grid's menu become 0 and so reach the default branch.
    switch (IsFromOwnMenu(code, control) ? id : 0) {
        case kConfigureCommand: ConfigureColumns(); return true;
        case kSaveTextCommand:
            Export("txt", "文本文件 (*.txt)|*.txt|全部文件 (*.*)|*.*||", ExportGridAsText);
            return true;
        case kSaveSpreadsheetCommand:
            Export("xls", "excel文件(*.xls)|*.xls|全部文件(*.*)|*.*||", ExportGridAsSpreadsheet);
            return true;
        default: return CxGrid::OnCommand(id, code, control);
    }
}

void CxConfigGrid::ConfigureColumns() {
    const LoadedLibrary library(m_configLibraryPath);
    const auto configure = library.Find<ConfigGridEntry*>(kConfigGridExport);
    // The function edits a copy, so a missing function or a false result leaves the grid's
    // settings as they are.
    GridSettings edited = m_settings;
    if (configure && configure(&edited, m_gridName.c_str(), m_defaultIniPath.c_str())) ApplySettings(edited);
}

void CxConfigGrid::Export(std::string_view extension, std::string_view filter,
                          bool (*write)(const CxGridBase&, const std::string&)) {
    const std::optional<std::string> path = AskSaveFileName(*this, extension, filter);
    if (path && !write(*this, *path)) MessageBox(Format("创建文件：%s失败！", *path), "");
}
