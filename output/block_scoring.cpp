#include "output/block_scoring.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <new>
#include <system_error>

#include "core/error_text.h"
#include "core/process_setup.h"

namespace zp {
namespace {

// Blocks in reach per thread: a helper seldom waits for the caller, who
// also pumps the events between its blocks.
constexpr int kBlocksPerThread = 3;
constexpr auto kWaitStep = std::chrono::milliseconds(5);

}  // namespace

BlockScoring::BlockScoring(const RowBlockSource& source,
                           const SystemScorer& scorer, std::int64_t block_rows,
                           int helpers, RowBlock first)
    : source_(source),
      scorer_(scorer),
      block_rows_(block_rows),
      slots_(static_cast<std::size_t>(kBlocksPerThread * (helpers + 1) + 1)) {
  own_.block = std::move(first);
  if (own_.block.end != RowBlock::End::kMore)
    last_ = 0;
  for (int i = 0; i < helpers && last_ > 0; ++i) {
    try {
      helpers_.emplace_back([this] { Help(); });
    } catch (const std::system_error&) {
      break;  // no more threads to be had: fewer helpers do
    }
  }
}

BlockScoring::~BlockScoring() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  for (std::thread& helper : helpers_)
    helper.join();
}

const BlockScoring::Result* BlockScoring::Next() {
  if (first_pending_) {
    first_pending_ = false;
    Score(0, own_);
  }
  std::unique_lock<std::mutex> lock(mutex_);
  if (!FrontReadyLocked()) {
    const std::int64_t index = TakeLocked();
    if (index >= 0) {
      lock.unlock();
      source_.ReadBlock(index * block_rows_, block_rows_, own_.block,
                        own_.bytes);
      Score(index, own_);
      lock.lock();
    } else {
      changed_.wait_for(lock, kWaitStep, [this] { return FrontReadyLocked(); });
    }
  }
  return FrontReadyLocked() ? &SlotOf(front_).result : nullptr;
}

void BlockScoring::Release() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    SlotOf(front_).ready = false;
    ++front_;
  }
  changed_.notify_all();
}

void BlockScoring::Help() {
  BlockTerminationSignals();
  Work work;
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_ && next_ <= last_) {
    const std::int64_t index = TakeLocked();
    if (index < 0) {
      changed_.wait(lock);
      continue;
    }
    lock.unlock();
    try {
      source_.ReadBlock(index * block_rows_, block_rows_, work.block,
                        work.bytes);
    } catch (const std::bad_alloc&) {
      work.block.rows.clear();
      work.block.end = RowBlock::End::kFailed;
      work.block.error = ErrorText(ENOMEM);
    }
    Score(index, work);
    lock.lock();
  }
}

std::int64_t BlockScoring::TakeLocked() {
  const auto reach = static_cast<std::int64_t>(slots_.size());
  if (stop_ || next_ > last_ || next_ >= front_ + reach)
    return -1;
  return next_++;
}

void BlockScoring::Score(std::int64_t index, Work& work) {
  Result result;
  const std::vector<PackedMask>& rows = work.block.rows;
  scorer_.ScoreRows(rows.data(), rows.data() + rows.size(), result.partial);
  result.rows = static_cast<std::int64_t>(rows.size());
  result.end = work.block.end;
  result.error = work.block.error;
  if (!rows.empty())
    result.last = rows.back();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    Slot& slot = SlotOf(index);
    slot.result = std::move(result);
    slot.ready = true;
    if (slot.result.end != RowBlock::End::kMore)
      last_ = std::min(last_, index);
  }
  changed_.notify_all();
}

bool BlockScoring::FrontReadyLocked() const {
  return slots_[static_cast<std::size_t>(
                    front_ % static_cast<std::int64_t>(slots_.size()))]
      .ready;
}

BlockScoring::Slot& BlockScoring::SlotOf(std::int64_t index) {
  return slots_[static_cast<std::size_t>(
      index % static_cast<std::int64_t>(slots_.size()))];
}

}  // namespace zp
