#include "standins/globaldata/settings_file.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "bus/files.h"
#include "bus/text.h"
#include "standins/globaldata/settings_section.h"

namespace {

constexpr int kMaxTicks = 1000;
constexpr int kMaxLots = 1'000'000;
constexpr int kMaxPixels = 30'000;
constexpr double kMaxSpread = 1e9;

void ReadSending(const SettingsSection& section, OrderConfigParam& orders) {
    orders.confirmOrders = section.Flag("ConfirmOrders", true);
    orders.confirmCancel = section.Flag("ConfirmCancel", true);
    orders.showResultBox = section.Flag("ShowResultBox", false);
    orders.splitClose = section.Flag("SplitClose", true);
    orders.splitQuantity = section.Flag("SplitQuantity", true);
    orders.adjustCloseQuantity = section.Flag("AdjustCloseQuantity", false);
    orders.cancelPendingCloses = section.Flag("CancelPendingCloses", false);
    orders.cancelClosesMode = section.Choice<CancelClosesMode>(
        "CancelClosesMode",
        {{"WhenLotsAreShort", CancelClosesMode::WhenLotsAreShort}, {"Always", CancelClosesMode::Always}});
    orders.reverseOpenMode = section.Choice<ReverseOpenMode>(
        "ReverseOpenMode",
        {{"AsClosesFill", ReverseOpenMode::AsClosesFill}, {"AllAtOnce", ReverseOpenMode::AllAtOnce}});
    orders.fixedPriceTicks = section.Number("FixedPriceTicks", 0, 0, kMaxTicks);
    orders.followPriceTicks = section.Number("FollowPriceTicks", 0, 0, kMaxTicks);
    orders.quickOrderTicks = section.Number("QuickOrderTicks", 0, 0, kMaxTicks);
}

// A field that is missing from the order would never be laid out, so only all four are accepted.
void ReadFieldOrder(const SettingsSection& section, OrderConfigParam& orders) {
    const std::vector<std::string> names = {"BuySell", "OpenClose", "Price", "Quantity"};  // as MovableField counts
    std::vector<std::string> order = section.List("FieldOrder");
    if (!std::ranges::is_permutation(order, names)) {
        if (!order.empty()) section.Refuse("FieldOrder");
        order = names;
    }
    for (std::size_t place = 0; place < order.size(); ++place) {
        orders.fieldOrder[place].field =
            static_cast<MovableField>(std::ranges::find(names, order[place]) - names.begin());
    }
}

void ReadInput(const SettingsSection& section, OrderConfigParam& orders) {
    ReadFieldOrder(section, orders);
    orders.defaultFocus = section.Choice<OrderFocus>("DefaultFocus", {{"Contract", OrderFocus::Contract},
                                                                      {"BuySell", OrderFocus::BuySell},
                                                                      {"OpenClose", OrderFocus::OpenClose},
                                                                      {"Price", OrderFocus::Price},
                                                                      {"Quantity", OrderFocus::Quantity}});
    orders.afterSendMode =
        section.Choice<AfterSendMode>("AfterSend", {{"Reapply", AfterSendMode::Reapply},
                                                    {"ResetAll", AfterSendMode::ResetAll},
                                                    {"ResetQuantityAndPrice", AfterSendMode::ResetQuantityAndPrice}});
    orders.reverseAfterSend = section.Flag("ReverseAfterSend", false);
    orders.keepLockedFields = section.Flag("KeepLockedFields", true);
    orders.showHedgeBox = section.Flag("ShowHedgeBox", true);
    orders.hedgeIndex = section.Number("HedgeIndex", 0, 0, 2);

    const auto digit = [&section](const char* key, int fallback) { return section.Number(key, fallback, 0, 9); };
    orders.buyDigit = digit("BuyDigit", 1);
    orders.sellDigit = digit("SellDigit", 2);
    orders.openDigit = digit("OpenDigit", 1);
    orders.closeDigit = digit("CloseDigit", 2);
    orders.closeTodayDigit = digit("CloseTodayDigit", 3);
    orders.speculationDigit = digit("SpeculationDigit", 1);
    orders.hedgeDigit = digit("HedgeDigit", 2);
    orders.arbitrageDigit = digit("ArbitrageDigit", 3);
}

FieldLocks ReadLocks(const SettingsSection& section, const std::string& window) {
    const std::vector<std::string> list = section.List(window);
    std::set<std::string> names(list.begin(), list.end());
    const auto locked = [&names](const char* name) { return static_cast<std::int32_t>(names.erase(name)); };
    const FieldLocks locks{.contract = locked("Contract"),
                           .tradingCode = locked("TradingCode"),
                           .buySell = locked("BuySell"),
                           .openClose = locked("OpenClose"),
                           .quantity = locked("Quantity"),
                           .priceType = locked("PriceType"),
                           .timeCondition = locked("TimeCondition"),
                           .triggerPrice = locked("TriggerPrice")};
    if (names.empty()) return locks;
    section.Refuse(window);
    return {};
}

void ReadWindows(const SettingsSection& followPrice, const SettingsSection& locks, OrderConfigParam& orders) {
    constexpr std::pair<const char*, OrderWindow> kWindows[] = {
        {"Normal", OrderWindow::Normal},
        {"Popup", OrderWindow::Popup},
        {"Batch", OrderWindow::Batch},
        {"Condition", OrderWindow::Condition},
        {"ProfitLoss", OrderWindow::ProfitLoss},
        {"SingleLeg", OrderWindow::SingleLeg},
        {"Combination", OrderWindow::Combination},
    };
    for (const auto& [name, window] : kWindows) {
        orders.FollowPrice(window) = followPrice.Flag(name, false);
        orders.Locks(window) = ReadLocks(locks, name);
    }
}

// A key that cannot be read sends nothing, rather than the default key sending an order that nobody asked for.
std::int32_t ReadOneKey(const SettingsSection& section, const std::string& name, std::set<char>& taken) {
    const std::string text = section.Text(name);
    if (text.empty()) return 0;
    const bool isKey = text.size() == 1 && text.find_first_not_of("0123456789*+-./") == std::string::npos;
    if (isKey && taken.insert(text[0]).second) return text[0];
    section.Refuse(name);
    return 0;
}

void ReadOneKeyOrders(const SettingsSection& section, OrderConfigParam& orders) {
    const std::string names[OneKey::Count] = {"BuyAboveAsk", "BuyAboveBid", "SellBelowBid", "SellBelowAsk",
                                              "BuyBelowAsk", "BuyBelowBid", "SellAboveBid", "SellAboveAsk",
                                              "BuyAtMarket", "SellAtMarket"};
    orders.alternativeMode = section.Flag("Enabled", false);
    orders.confirmInAlternativeMode = section.Flag("Confirm", true);
    orders.reverseModifier = section.Choice<ReverseModifier>(
        "ReverseModifier", {{"Control", ReverseModifier::Control}, {"Windows", ReverseModifier::Windows}});

    std::set<char> taken;
    orders.cancelAllKey = ReadOneKey(section, "CancelAll", taken);
    for (std::size_t index = 0; index < OneKey::Count; ++index) {
        // 0 lots takes the contract's default lots, which a contract need not have: a missing key is one lot.
        orders.oneKeyOrders[index] = {.ticks = section.Number(names[index] + "Ticks", 0, 0, kMaxTicks),
                                      .quantity = section.Number(names[index] + "Lots", 1, 0, kMaxLots),
                                      .key = ReadOneKey(section, names[index], taken)};
    }
}

void ReadAccountWindow(const SettingsSection& section, OrderConfigParam& orders) {
    constexpr int kLastFixedPage = 5;
    orders.accountPage = section.Number("Page", 0, 0, kLastFixedPage);
    orders.positionSplitter = section.Number("PositionSplitter", 160, 1, kMaxPixels);
    orders.showCancellableOrders = section.Flag("ShowCancellableOrders", true);
}

PopupWindowAttr ReadPopupWindow(const SettingsSection& section) {
    return {.x = section.Number("X", 300, -kMaxPixels, kMaxPixels),
            .y = section.Number("Y", 100, -kMaxPixels, kMaxPixels),
            .keepWindow = 1,
            .alwaysOnTop = section.Flag("AlwaysOnTop", true),
            .transparent = section.Flag("Transparent", false),
            .transparencyLevel = section.Number("TransparencyLevel", 0, 0, 100)};
}

void ReadVarietyKeys(const SettingsSection& section, VarietyShortcutKeys& keys) {
    for (int number = 1;; ++number) {
        const std::string key = Format("Key%d", number);
        const std::vector<std::string> texts = section.List(key);
        if (texts.empty()) return;
        if (texts.size() != 3 || !PutVarietyKey(keys, texts[0], texts[1], texts[2])) section.Refuse(key);
    }
}

std::vector<ShortcutRecord> ReadContracts(const std::string& path) {
    std::vector<ShortcutRecord> contracts;
    for (int number = 1;; ++number) {
        const SettingsSection section(path, Format("Contract%d", number));
        if (section.Text("Contract").empty()) return contracts;
        ShortcutRecord entry{.defaultQuantity = section.Number("DefaultLots", 0, 0, kMaxLots),
                             .stopLossSpread = section.Number("StopLossSpread", 0.0, 0.0, kMaxSpread),
                             .takeProfitSpread = section.Number("TakeProfitSpread", 0.0, 0.0, kMaxSpread),
                             .closeOffset = section.Number("CloseOffset", 0.0, 0.0, kMaxSpread),
                             .maxLimitOrderLots = section.Number("MaxLimitOrderLots", 0, 0, kMaxLots),
                             .maxMarketOrderLots = section.Number("MaxMarketOrderLots", 0, 0, kMaxLots)};
        CopyText(entry.exchange, section.Text("Exchange"));
        if (CopyText(entry.contract, section.Text("Contract"))) {
            contracts.push_back(entry);
        } else {
            section.Refuse("Contract");
        }
    }
}

TraderSettings ReadSettings(const std::string& path) {
    TraderSettings settings;
    ReadSending({path, "Sending"}, settings.orders);
    ReadInput({path, "Input"}, settings.orders);
    ReadWindows({path, "FollowPrice"}, {path, "Locks"}, settings.orders);
    ReadOneKeyOrders({path, "OneKey"}, settings.orders);
    ReadAccountWindow({path, "AccountWindow"}, settings.orders);
    settings.popup = ReadPopupWindow({path, "PopupWindow"});
    ReadVarietyKeys({path, "VarietyKeys"}, settings.varietyKeys);
    settings.contracts = ReadContracts(path);
    return settings;
}

// Whether the file has any of the sections that hold settings.
bool HasSettings(const std::string& path) {
    char names[4096] = {};
    GetPrivateProfileSectionNamesA(names, sizeof names, path.c_str());
    constexpr std::string_view kSections[] = {"Sending",       "Input",       "FollowPrice", "Locks",    "OneKey",
                                              "AccountWindow", "PopupWindow", "VarietyKeys", "Contract1"};
    for (const char* name = names; *name; name += std::strlen(name) + 1) {
        if (std::ranges::find(kSections, std::string_view(name)) != std::end(kSections)) return true;
    }
    return false;
}

}  // namespace

TraderSettings ReadTraderSettings(const std::string& path, std::string& damage) {
    const int refusedBefore = SettingsSection::RefusalCount();
    TraderSettings settings = ReadSettings(path);
    const int refused = SettingsSection::RefusalCount() - refusedBefore;
    std::string fault;
    if (!FileExists(path)) {
        fault = "文件不存在";
    } else if (!HasSettings(path)) {
        fault = "其中没有一项设置";
    } else if (refused > 0) {
        fault = Format("有%d项设置无效（见日志）", refused);
    }
    damage = fault.empty() ? "" : Format("下单设置文件%s有误：%s。这些设置已改用默认的。", path, fault);
    return settings;
}

bool PutVarietyKey(VarietyShortcutKeys& keys, std::string_view code, std::string_view contract, std::string_view name) {
    VarietyRow row;
    if (code.empty() || !CopyText(row.code, code) || !CopyText(row.contract, contract)) return false;
    CopyText(row.name, name);

    int place = 0;
    while (place < keys.count && FieldText(keys.rows[place].code) != code) ++place;
    if (place == VarietyShortcutKeys::kCapacity) return false;
    keys.rows[place] = row;
    keys.count = std::max(keys.count, place + 1);
    return true;
}
