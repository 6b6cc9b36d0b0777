#include "controls/grid/grid_layout_file.h"

#include <algorithm>
#include <cstdlib>

#include "bus/ini_file.h"
#include "bus/separated_text.h"
#include "bus/text.h"

namespace {

// Hands every key, in the order of the file, to a reader or a writer. A third argument is the value of a missing key.
template <class Settings, class Visitor>
void VisitKeys(Settings& settings, const Visitor& visit) {
    visit("iResizeCaptureRange", settings.iResizeCaptureRange, 2);
    visit("crBack", settings.crBack);
    visit("iTitleRowHeight", settings.iTitleRowHeight);
    visit("crTitleBack", settings.crTitleBack);
    visit("crTitleText", settings.crTitleText);
    visit("lfTitleText", settings.lfTitleText);
    visit("iTextRowHeight", settings.iTextRowHeight);
    visit("iOEBackFlag", settings.iOEBackFlag);
    visit("crTextBack", settings.crTextBack);
    visit("crEvenTextBack", settings.crEvenTextBack);
    visit("crText", settings.crText);
    visit("lfText", settings.lfText);
    visit("crFocusText", settings.crFocusText);
    visit("crFocusBack", settings.crFocusBack);
    visit("crLightLine", settings.crLightLine);
    visit("crDarkLine", settings.crDarkLine);
    visit("crGridLine", settings.crGridLine);
    visit("crFixedLine", settings.crFixedLine);
    visit("boolDrawVLine", settings.boolDrawVLine, TRUE);
    visit("boolDrawHLine", settings.boolDrawHLine, TRUE);
    visit("boolAllowColumnResize", settings.boolAllowColumnResize);
    visit("boolColumnSort", settings.boolColumnSort);
    visit("iSortColIndex", settings.view.iSortColIndex, -1);
    visit("iSortDirection", settings.view.iSortDirection);
    visit("boolCursorBar", settings.boolCursorBar);
    visit("iCursorType", settings.iCursorType);
    visit("boolSelectionBar", settings.boolSelectionBar);
    visit("iFixedColumns", settings.iFixedColumns);
    visit("iMaxColumns", settings.iMaxColumns);
    visit("iColoumnCount", settings.iColoumnCount);
}

// The fields of a value, each of which ends with a comma, from left to right.
class Fields {
public:
    explicit Fields(std::string value) : m_value(std::move(value)) {}
    std::string Text() { return GetSeparatedField(m_value, ',', ++m_read); }
    int Int() { return ToInt(Text()); }
    COLORREF Color() { return std::strtoul(Text().c_str(), nullptr, 16); }

private:
    std::string m_value;
    int m_read = 0;
};

LOGFONTA ParseFont(Fields fields) {
    LOGFONTA font = {};
    for (LONG* number : {&font.lfHeight, &font.lfWidth, &font.lfEscapement, &font.lfOrientation, &font.lfWeight}) {
        *number = fields.Int();
    }
    for (BYTE* number : {&font.lfItalic, &font.lfUnderline, &font.lfStrikeOut, &font.lfCharSet, &font.lfOutPrecision,
                         &font.lfClipPrecision, &font.lfQuality, &font.lfPitchAndFamily}) {
        *number = static_cast<BYTE>(fields.Int());
    }
    CopyText(font.lfFaceName, fields.Text());
    return font;
}

std::string FormatFont(const LOGFONTA& font) {
    return Format("%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%s,", font.lfHeight, font.lfWidth, font.lfEscapement,
                  font.lfOrientation, font.lfWeight, font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet,
                  font.lfOutPrecision, font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily,
                  FieldText(font.lfFaceName));
}

GridColumn ParseColumn(Fields fields) {
    GridColumn column;
    column.titleBack = fields.Color();
    column.titleText = fields.Color();
    CopyText(column.title, fields.Text());
    column.size = fields.Int();
    column.width = fields.Int();
    column.type = fields.Text().starts_with('N') ? GridColumnType::Numeric : GridColumnType::Text;
    column.decimals = fields.Int();
    column.align = lstrcmpiA(fields.Text().c_str(), "Left") == 0 ? GridAlign::Left : GridAlign::Right;
    // An entry that breaks off before its key must not take the place of the column with key 0.
    const std::string key = fields.Text();
    column.key = key.empty() ? -1 : ToInt(key);
    column.hidden = fields.Int();
    return column;
}

std::string FormatColumn(const GridColumn& column) {
    return Format("%08x,%08x,%s,%d,%d,%c,%d,%s,%d,%d,", column.titleBack, column.titleText, FieldText(column.title),
                  column.size, column.width, column.type == GridColumnType::Numeric ? 'N' : 'C', column.decimals,
                  column.align == GridAlign::Right ? "Right" : "Left", column.key, column.hidden);
}

std::string ColumnEntry(int index) {
    return Format("COLUMN%d", index + 1);
}

struct KeyReader {
    void operator()(const char* key, COLORREF& color) const { color = file.Color(key); }
    void operator()(const char* key, LOGFONTA& font) const { font = ParseFont(Fields(file.Text(key))); }
    template <class Number>
    void operator()(const char* key, Number& number, int missing = 0) const {
        number = static_cast<Number>(file.Int(key, missing));
    }

    const IniFile& file;
};

struct KeyWriter {
    void operator()(const char* key, COLORREF color) const { file.SetText(key, Format("%08x", color)); }
    void operator()(const char* key, const LOGFONTA& font) const { file.SetText(key, FormatFont(font)); }
    template <class Number>
    void operator()(const char* key, Number number, int = 0) const {
        file.SetInt(key, static_cast<int>(number));
    }

    const IniFile& file;
};

}  // namespace

int LoadGridSettings(const std::string& path, const std::string& section, GridSettings& settings) {
    const IniFile file(path, section);
    VisitKeys(settings, KeyReader{file});
    for (int index = 0; index < std::min(settings.iColoumnCount, kMaxGridColumns); ++index) {
        settings.columns[index] = ParseColumn(Fields(file.Text(ColumnEntry(index))));
    }
    ClampGridSettings(settings);
    return settings.iColoumnCount;
}

GridSettings LoadUsableGridSettings(const std::string& path, const std::string& defaultPath,
                                    const std::string& section) {
    for (const std::string& file : {path, defaultPath}) {
        GridSettings settings;
        const int columns = LoadGridSettings(file, section, settings);
        if (columns > 0 && settings.iTitleRowHeight > 0 && settings.iTextRowHeight > 0) return settings;
    }
    return {};
}

void SaveGridSettings(const std::string& path, const std::string& section, const GridSettings& settings) {
    const IniFile file(path, section);
    VisitKeys(settings, KeyWriter{file});
    for (int index = 0; index < settings.iColoumnCount; ++index) {
        file.SetText(ColumnEntry(index), FormatColumn(settings.columns[index]));
    }
}
