#include <algorithm>
#include <mutex>

#include "bus/calls/frame_calls.h"
#include "bus/files.h"
#include "bus/text.h"
#include "standins/globaldata/commands.h"
#include "standins/globaldata/settings_file.h"

namespace {

std::mutex theLock;

// Read at the first use: by then the library is linked, and can log what is wrong with the file.
TraderSettings& Settings() {
    static TraderSettings settings = [] {
        std::string damage;
        TraderSettings read = ReadTraderSettings(CommonConfigPath("OrderSettings.ini"), damage);
        if (!damage.empty()) {
            WriteErrorLog(LogType::Failure, damage);
            SetHintText(HintType::Error, damage);
        }
        return read;
    }();
    return settings;
}

enum class Access { Get, Set };

template <Access access, auto member>
int AnswerRecord(const BusCall& call) {
    auto& stored = Settings().*member;
    auto* record = call.ResultAs<std::remove_reference_t<decltype(stored)>>();
    if (!record) return call.Fail(call.result ? "输出缓存不够大！" : kNoBuffer);
    const std::lock_guard lock(theLock);
    if (access == Access::Get) {
        *record = stored;
    } else {
        stored = *record;
    }
    return 1;
}

int AnswerVarietyKeys(const BusCall& call) {
    auto* answer = call.ResultAs<VarietyShortcutKeys>();
    if (!answer) return call.Fail(kNoBuffer);
    VarietyShortcutKeys& keys = Settings().varietyKeys;
    const std::lock_guard lock(theLock);

    switch (static_cast<VarietyKeyOperation>(call.Int(0))) {
        case VarietyKeyOperation::List: *answer = keys; return 1;
        case VarietyKeyOperation::Set:
            if (!call.HasItems(4)) return 0;
            if (!PutVarietyKey(keys, call.Text(1), call.Text(2), call.Text(3)))
                return call.Fail("品种快捷键无效或已满！");
            *answer = keys;
            return 1;
        case VarietyKeyOperation::Query:
            *answer = {};
            for (const VarietyRow& row : keys.Rows()) {
                if (FieldText(row.code) == call.Text(1)) answer->rows[answer->count++] = row;
            }
            return answer->count ? 1 : call.Fail("品种快捷键不存在！");
    }
    return 0;
}

int AnswerShortcuts(const BusCall& call) {
    std::vector<ShortcutRecord>& entries = Settings().contracts;
    const std::lock_guard lock(theLock);
    const auto operation = static_cast<ShortcutOperation>(call.Int(0));
    const int position = call.Int(1);
    const auto positionCount = std::ssize(entries) + (operation == ShortcutOperation::Insert ? 1 : 0);
    if (position < 0 || position >= positionCount) return call.Fail("合约默认设置不存在！");

    ShortcutRecord* entry = call.Pointer<ShortcutRecord>(2);
    switch (operation) {
        case ShortcutOperation::Insert:
            if (!entry) return call.Fail(kNoBuffer);
            entries.insert(entries.begin() + position, *entry);
            return 1;
        case ShortcutOperation::Get:
            if (!entry) return call.Fail(kNoBuffer);
            *entry = entries[position];
            return 1;
        case ShortcutOperation::Delete: entries.erase(entries.begin() + position); return 1;
        case ShortcutOperation::Other: return 1;
    }
    return 0;
}

}  // namespace

std::span<const Command> SettingsCommands() {
    static constexpr Command kCommands[] = {
        {"_GetOrderConfigParam", 0, AnswerRecord<Access::Get, &TraderSettings::orders>},
        {"_SetOrderConfigParam", 0, AnswerRecord<Access::Set, &TraderSettings::orders>},
        {"_GetPopupWindowAttr", 0, AnswerRecord<Access::Get, &TraderSettings::popup>},
        {"_SetPopupWindowAttr", 0, AnswerRecord<Access::Set, &TraderSettings::popup>},
        {"IDF_DoVarietyShortcutKey", 1, AnswerVarietyKeys},
        {"_DoOrderInputShortcut", 2, AnswerShortcuts},
    };
    return kCommands;
}
