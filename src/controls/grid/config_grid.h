#pragma once

#include "controls/grid/grid.h"

// A grid whose look and columns come from a section of a layout file, and go back there when the trader has changed
// them. Its context menu ends with the commands to configure and to export it.
class CxConfigGrid : public CxGrid {
public:
    // A module's own menu items have ids up to this one.
    static constexpr UINT kLastModuleCommand = 0xEFFF;
    static constexpr UINT kConfigureCommand = 0xF001;
    static constexpr UINT kSaveTextCommand = 0xF002;
    static constexpr UINT kSaveSpreadsheetCommand = 0xF003;

    ~CxConfigGrid() override { SaveSettings(); }

    bool Create(std::string configLibraryPath, std::string iniPath, std::string defaultIniPath, std::string gridName,
                const CRect& rect, CWnd* parent, UINT id, DWORD style);
    // With the installation's Gridtailor and layout files, visible, with a border.
    bool Create(const CRect& rect, CWnd* parent, UINT id, std::string gridName);

    // Writes nothing while the layout is as it was loaded.
    void SaveSettings();
    // Both reset the view and send GridEvent::SettingsApplied. Fixed columns are never hidden.
    void ApplySettings(const GridSettings& settings);
    void SetColumnHidden(int column, bool hidden);

    // Above the grid's own commands.
    bool AppendMenuItem(std::string_view text, UINT id, MenuItemKind kind = MenuItemKind::Text) override;

protected:
    bool OnCommand(UINT id, UINT code, HWND control) override;
    bool IsFromOwnMenu(UINT code, HWND control) const { return !control && code == LOWORD(GetDlgCtrlID()); }

private:
    void ShowNewSettings();
    void ConfigureColumns();
    void Export(std::string_view extension, std::string_view filter,
                bool (*write)(const CxGridBase&, const std::string&));

    GridSettings m_savedSettings;
    std::string m_configLibraryPath;
    std::string m_iniPath;
    std::string m_defaultIniPath;
    std::string m_gridName;
};
