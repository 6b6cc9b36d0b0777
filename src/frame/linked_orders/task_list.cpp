#include "frame/linked_orders/task_list.h"

#include <algorithm>

#include "requests/reply.h"

// After an exception nobody knows how far the task got, so it must not run again. Once a request that can move money
// was on its way, nobody knows whether it left either: the task is of unknown outcome, never refused.
void TaskList::Entry::Run(auto step) {
    try {
        step();
    } catch (const std::exception& exception) {
        aborted = true;
        const bool inDoubt = operations.StartedAnyMover();
        operations.AppendTaskMessage(Format("关联下单发生异常错误：%s%s", exception.what(),
                                            inDoubt ? Format("，%s", kCheckSent) : std::string()));
        if (inDoubt) operations.Desk().QueryListsToCheck();
    }
}

Outcome TaskList::Entry::ResultOutcome() const {
    if (operations.MetUnknown() || (aborted && operations.StartedAnyMover())) return Outcome::Unknown;
    return !aborted && task->Progress() == TaskProgress::Done ? Outcome::Sent : Outcome::Refused;
}

void TaskList::Add(SubmittedTask submitted) {
    // Two changes of one order would both see it cancelled, and both send it again.
    const std::optional<OrderRef> replaced = submitted.task->ReplacedOrder();
    const bool isSecondChange = replaced && IsBeingReplaced(*replaced);

    m_entries.push_back({std::move(submitted), OrderOperations(m_desk), isSecondChange});
    Entry& entry = m_entries.back();
    if (isSecondChange) {
        entry.operations.NoteEvent("该委托单正在改价", *replaced);
    } else {
        entry.Run([&] { entry.task->Step(entry.operations); });
    }
    ReportEndedTasks();
}

bool TaskList::IsBeingReplaced(const OrderRef& order) const {
    return std::ranges::any_of(m_entries, [&](const Entry& entry) { return entry.task->ReplacedOrder() == order; });
}

void TaskList::ProcessPushData(std::span<const OrderPushRecord> pushes) {
    bool anyTaken = false;
    for (const OrderPushRecord& push : pushes) {
        m_desk.WriteLog(Format("关联下单处理委托状态变化(委托号：%s，席位号：%s，委托状态：%s)", push.order.number,
                               push.order.seat, push.status));
        anyTaken = Offer(push) || anyTaken;
        ReportEndedTasks();
    }
    if (anyTaken) StepTasks();
}

void TaskList::OnLinkLost() {
    for (Entry& entry : m_entries) entry.Run([&] { entry.task->OnLinkLost(entry.operations); });
    ReportEndedTasks();
}

bool TaskList::Offer(const OrderPushRecord& push) {
    bool taken = false;
    for (Entry& entry : m_entries) {
        m_desk.WriteLog(entry.task->PushLogLine());
        entry.Run([&] { taken = entry.task->MatchPush(push, entry.operations); });
        if (taken) break;
    }
    return taken;
}

std::uint32_t TaskList::MsUntilCheck() const {
    return kCheckPeriodMs - std::min(m_desk.Now() - m_lastCheck, kCheckPeriodMs);
}

bool TaskList::CheckTimeouts() {
    if (MsUntilCheck() > 0) return false;
    m_lastCheck = m_desk.Now();
    StepTasks();
    return true;
}

// Each result goes out before the next task is stepped, which may wait long for the trader.
void TaskList::StepTasks() {
    for (auto next = m_entries.begin(); next != m_entries.end();) {
        Entry& entry = *next++;
        entry.Run([&] { entry.task->Step(entry.operations); });
        ReportEndedTasks();
    }
}

void TaskList::ReportEndedTasks() {
    for (const Entry& entry : m_entries) {
        if (!entry.HasEnded()) continue;
        m_desk.PostTaskResult(entry.sender, {.replyKind = entry.sender.replyKind,
                                             .outcome = entry.ResultOutcome(),
                                             .lines = entry.operations.Lines(),
                                             .reference = entry.reference,
                                             .wentOut = entry.operations.SentAnyOrder()});
    }
    m_entries.remove_if([](const Entry& entry) { return entry.HasEnded(); });
}
