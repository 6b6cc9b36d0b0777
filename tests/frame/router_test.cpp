/*
 * Tests the bus router and the frame's own commands with module libraries loaded into a host. A
 * test first adds modules and spies, then calls Initialize, which loads them in that order, and
 * afterwards sends commands through SendBus or a module's own entry. Spies record the calls they
 * receive and their unloading, and TakeSpyCalls hands the record over as text. Some frame tests
 * skip Initialize to see how the commands answer before any setup.
 */
#include <gmock/gmock.h>

#include "bus/calls/frame_calls.h"
#include "bus/dll_link.h"
#include "bus/frame_memory.h"
#include "bus/request_record.h"
#include "bus/text.h"
#include "tests/frame/frame_host.h"

using testing::Each;
using testing::ElementsAre;

namespace {

// Gives "succeeded" or the error text. An empty string therefore means that the call failed
// without saying why.
std::string FailureOf(const char* module, const char* command, const ParamTable& items = {}, ResultBuffer result = {}) {
    std::string error;
    return SendBus(module, command, items, result, &error) ? "succeeded" : error;
}

TEST(Router, CarriesCallsFromModuleToModuleByTheirExactNames) {
    FrameHost host;
    host.AddModule("Probe.dll");
    host.AddSpy("_Plainticket", 3);
    ASSERT_EQ(host.Initialize(), 1);

    // Taken from the loaded library itself, so that the call starts in one module and has to be
    // routed to another. GetModuleHandleA finds only libraries that are already loaded, hence
    // after Initialize.
    BusEntry* const ticket = FindBusEntry(GetModuleHandleA("_Plainticket.dll"), "DoDataTransfer");
    ParamTable items{2, 3};
    char error[64] = {};
    EXPECT_EQ(ticket("_Probe", "_Add", &items, nullptr, 0, error, sizeof error), 5);
    // Differs from the name above by case alone and is not found.
    EXPECT_EQ(ticket("_probe", "_Add", &items, nullptr, 0, error, sizeof error), 0);
    EXPECT_STREQ(error, "指定的访问模块没有建立！");
    EXPECT_EQ(FailureOf(nullptr, "_Add"), "指定的访问模块没有建立！");
    // A null name and an empty one fail with different texts.
    EXPECT_EQ(FailureOf("", "_Add"), "指定的访问模块DLL接口没有建立！");
    EXPECT_EQ(FailureOf(kFrameWindow, "_NoSuchCommand"), "");
}

TEST(Router, StopsLoadingAtTheFirstFailureAndKeepsWhatCameBefore) {
    // The first library cannot be loaded at all; the second fails when its function pointer is
    // fetched.
    const std::pair<std::string, std::string> cases[] = {
        {"Missing.dll", "装载功能模块的动态连接库失败：Missing.dll！"},
        {"Jotter.dll", "取得功能模块动态连接库的函数指针失败！"},
    };
    for (const auto& [library, text] : cases) {
        FrameHost host;
        host.AddSpy("_Before");
        host.AddModule(library);
        host.AddSpy("_After");
        std::string error;
        EXPECT_EQ(host.Initialize(&error), 0);
        EXPECT_EQ(error, text);
        EXPECT_EQ(SendBus(kFrameWindow, "_Terminate"), 1);
        // _After is absent: it was never loaded. _Before still gets its _Terminate and is
        // unloaded, although Initialize failed.
        EXPECT_THAT(host.TakeSpyCalls(), ElementsAre("_Before _Terminate", "_Before unloaded"));
    }
}

// A cut file names no library for the modules that it lost; the trader hears which file it is, not of an empty name.
TEST(Router, NamesAModulesFileThatPromisesMoreModulesThanItHas) {
    FrameHost host;
    host.AddSpy("_Before");
    // One entry stands in the file before the test adds any, so _Before is [Model2] and a count of
    // 3 points at a section that is not there.
    IniFile(host.PathOf("Modules.ini"), "Model").SetInt("ModelCount", 3);
    std::string error;
    EXPECT_EQ(host.Initialize(&error), 0);
    EXPECT_EQ(error, Format("功能模块配置文件%s已损坏：共3个模块，[Model3]中却没有模块的动态连接库！",
                            host.PathOf("Modules.ini")));
    EXPECT_EQ(SendBus(kFrameWindow, "_Terminate"), 1);
}

TEST(Router, RefusesAModuleBeyondTheTable) {
    FrameHost host;
    // Counting starts at 2 because the host has the first place. The loop fills up to 127, _Last
    // takes place 128 and _Beyond finds none. Copies of one library take a place each.
    for (int module = 2; module <= 127; ++module) host.AddModule("Probe.dll");
    host.AddSpy("_Last");
    host.AddSpy("_Beyond");
    host.OnSpy("_Last", "_Hello", 7);
    EXPECT_EQ(host.Initialize(), 0);
    EXPECT_EQ(SendBus("_Last", "_Hello"), 7);
    EXPECT_EQ(FailureOf("_Beyond", "_Hello"), "指定的访问模块没有建立！");
}

TEST(Router, EndsAllModulesBeforeItUnloadsAnyAndCommunicationLast) {
    FrameHost host;
    host.AddSpy(kCommunication);
    host.AddSpy(kPlainticket, 3);
    host.AddSpy(kStopguard);
    ASSERT_EQ(host.Initialize(), 1);
    SendBus(kFrameWindow, "_Terminate");
    // Every _Terminate comes before the first unloading, so no module loses a partner while it
    // ends. _Communication was loaded first but is unloaded last, after the modules that may still
    // call it.
    EXPECT_THAT(host.TakeSpyCalls(),
                ElementsAre("_Communication _Terminate", "_Stopguard _Terminate", "_Plainticket unloaded",
                            "_Stopguard unloaded", "_Communication unloaded"));
}

TEST(Frame, AnswersMissingFilesTablesAndBuffersWithoutHarm) {
    FrameHost host;
    EXPECT_EQ(FailureOf(kFrameWindow, "_Initialize", {"a", "b", "c"}), "参数表必须包含四个参数！");
    // The files do not exist: the call fails without a text, and the two checks below find usable
    // defaults in place.
    EXPECT_EQ(FailureOf(kFrameWindow, "_Initialize", {".\\a", ".\\b", ".\\c", ".\\d"}), "");
    EXPECT_EQ(GetWindowColor().editText, 0x0A0A64u);
    EXPECT_EQ(GetSystemConfigParam().clearHintMaxTime, 30000);

    // One byte short of what the command writes, the nearest size that must be refused.
    char small[kCellSize - 1];
    EXPECT_EQ(FailureOf(kFrameWindow, "_GetScrollInfo", {}, Into(small)), "输出缓存不够大！");
    EXPECT_EQ(FailureOf(kFrameWindow, "_GetWindowColor"), "输出缓存为空！");
    EXPECT_EQ(FailureOf(kFrameWindow, "_WriteErrorLog", {1}), "参数表必须包含两个参数！");
    // Without a parameter table, and without a buffer for the error, each command has to return 0.
    for (const char* command : {"_Initialize", "_WriteErrorLog", "_SetHintText", "_GetHintText", "_QueryShortcutKey",
                                "_GetSystemConfigParam", "_SetSystemConfigParam", "_SetOrderConfigParam",
                                "_AllocGlobalMemory", "_FreeGlobalMemory", "_FreeTrueGlobalMemory"}) {
        EXPECT_EQ(DoDataTransfer(kFrameWindow, command, nullptr, nullptr, 0, nullptr, 0), 0) << command;
    }
}

TEST(Frame, LendsMemoryThatAnotherModuleGivesBack) {
    FrameHost host;
    host.AddModule("Probe.dll");
    ASSERT_EQ(host.Initialize(), 1);

    // Built inside the probe library and freed through the frame, so both must use the same memory
    // functions.
    RequestRecord* built = nullptr;
    SendBus("_Probe", "_BuildRequest", {"x"}, Into(built));
    EXPECT_TRUE(FreeRequestRecord(built));
    EXPECT_TRUE(FreeGlobalMemory(nullptr));

    auto* const block = static_cast<char*>(AllocTrueGlobalMemory(2676));
    // The block has to arrive zeroed.
    EXPECT_THAT(std::string(block, 2676), Each(0));
    EXPECT_TRUE(FreeTrueGlobalMemory(block));
}

TEST(Frame, KnowsTheInbuiltOrderPanelOnlyWhileTheOrderAreaIsEnabled) {
    FrameHost host;
    host.AddSpy(kPlainticket, 3);
    ASSERT_EQ(host.Initialize(), 1);
    EnablePlainticketArea(false);
    EXPECT_FALSE(GetInbuiltOrderState());
    EnablePlainticketArea(true);
    EXPECT_TRUE(GetInbuiltOrderState());
    SetInbuildOrderState(false);
    EXPECT_FALSE(GetInbuiltOrderState());
    // SetInbuildOrderState changes the state without a call to the module, hence two calls and not
    // three. The disabling command has no leading underscore, unlike its counterpart.
    EXPECT_THAT(host.TakeSpyCalls(),
                ElementsAre("_Plainticket DisabledPlainticketArea", "_Plainticket _EnabledPlainticketArea"));
}

TEST(Frame, LooksShortcutKeysUpByScanCodeAndIgnoresAHeldKey) {
    FrameHost host;
    ASSERT_EQ(host.Initialize(), 1);
    const auto f8 = static_cast<std::uint16_t>(MapVirtualKeyA(VK_F8, MAPVK_VK_TO_VSC));
    EXPECT_EQ(QueryShortcutKey(f8, ShortcutGroup::Orders), 2001);
    EXPECT_EQ(QueryShortcutKey(f8, ShortcutGroup::Global), 0);
    // KF_REPEAT marks a key that was already down, so holding a key does not give the order again
    // and again.
    EXPECT_EQ(QueryShortcutKey(f8 | KF_REPEAT, ShortcutGroup::Orders), 0);
    EXPECT_EQ(QueryShortcutKeyName(2004, ShortcutGroup::Orders), "Ctrl+K");
    EXPECT_EQ(QueryShortcutKeyName(2004, ShortcutGroup::Deals), "");
}

}  // namespace
