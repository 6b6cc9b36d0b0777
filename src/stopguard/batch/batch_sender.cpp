/*
 * Runs one batch order as a loop of 50 ms ticks on the worker thread. When an interval has passed,
 * it finds a price, sends the next batch and queues what was sent. The thread counts in m_progress
 * without a lock; Publish copies the counts under m_lock and posts a message, and TakeProgress
 * hands them out under the same lock.
 */
#include "stopguard/batch/batch_sender.h"

#include <algorithm>
#include <utility>

#include "bus/calls/frame_calls.h"
#include "bus/codes/code_texts.h"
#include "requests/orders.h"
#include "requests/quotes.h"

bool BatchSender::Start(const WindowRef& window) {
    m_window = window;
    return m_stop && m_thread.Start([this] { BatchSenderThread(); });
}

void BatchSender::BatchSenderThread() {
    // The wait is the tick itself: Stop ends it at once, and a pause leaves the tick count where
    // it stands.
    while (m_progress.lotsDone < m_params.totalLots && !m_progress.batchToCheck && !m_stop.Wait(kTickMs)) {
        if (m_paused) continue;
        if (IsDue()) SendDueBatch();
        Publish();
    }
}

bool BatchSender::IsDue() {
    // With an interval of 3 s this comes true on the 60th tick, so the first batch too goes out
    // only after a full interval.
    if (++m_progress.ticks < TicksPerInterval()) return false;
    m_progress.ticks = 0;
    return true;
}

void BatchSender::SendDueBatch() {
    const std::optional<std::string> price = CurrentPrice();
    // The trader may have stepped in while the quote was on its way.
    if (!price || m_paused || m_stop.Wait(0)) return;

    const int lots = std::min(m_params.lotsPerBatch, m_params.totalLots - m_progress.lotsDone);
    // Counted before the send, so a refused batch is not tried again. 10 lots in batches of 4 go
    // out as 4, 4 and 2.
    const int batch = ++m_progress.batchesDone;
    m_progress.lotsDone += lots;

    OrderTerms order = m_params.order;
    order.price = *price;
    order.quantity = std::to_string(lots);
    std::string error;
    SendResult<RowChain> sent = SendOrderSync(order, {}, error);
    if (sent.IsSent()) {
        m_queue.Add(std::move(sent.value), m_sequence, batch);
        return Report(false, Format("第%d批委托发送成功。", batch));
    }
    if (sent.IsUnknown()) return StopToCheck(batch, lots, error);
    const std::string text = Format("第%d批委托发送失败。%s", batch, error);
    WriteErrorLog(LogType::Failure, text);  // the window may have closed
    Report(true, text);
}

void BatchSender::StopToCheck(int batch, int lots, std::string_view error) {
    // Ends the loop in BatchSenderThread, but only after the Publish that follows this send has
    // passed the number on.
    m_progress.batchToCheck = batch;
    const OrderTerms& order = m_params.order;
    const std::string text = Format("第%d批委托(%s %s %d手)没有可读的应答，以后各批不再发送。%s", batch, order.contract,
                                    BuySellText(order.buySell), lots, error);
    WriteErrorLog(LogType::Failure, text);
    Report(false, text);
}

std::optional<std::string> BatchSender::CurrentPrice() {
    if (m_params.price == BatchPrice::Entered) return m_params.order.price;
    std::string error;
    const OwnedRequest reply = QueryQuote(m_params.order.exchange, m_params.order.contract, error);
    const std::optional<QuoteRecord> quote = reply ? ReadQuote(*reply, error) : std::nullopt;
    std::optional<std::string> price = quote ? BatchPriceFromQuote(m_params, *quote) : std::nullopt;
    if (reply && !quote) Report(true, error, false);  // the list says below what it means for the batch
    if (!price) Report(true, "批量下单采用非指定价，查询行情失败！");
    return price;
}

void BatchSender::Report(bool failed, std::string text, bool listed) {
    const std::lock_guard lock(m_lock);
    m_published.reports.push_back({failed, std::move(text), listed});
}

void BatchSender::Publish() {
    const std::lock_guard lock(m_lock);
    m_published.ticks = m_progress.ticks;
    m_published.batchesDone = m_progress.batchesDone;
    m_published.lotsDone = m_progress.lotsDone;
    m_published.batchToCheck = m_progress.batchToCheck;
    if (!m_stop.Wait(0)) m_window.PostMessage(kBatchProgressMessage);
}

BatchProgress BatchSender::TakeProgress() {
    const std::lock_guard lock(m_lock);
    return {m_published.ticks, m_published.batchesDone, m_published.lotsDone, std::exchange(m_published.reports, {}),
            m_published.batchToCheck};
}
