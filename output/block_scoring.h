#ifndef ZP_OUTPUT_BLOCK_SCORING_H_
#define ZP_OUTPUT_BLOCK_SCORING_H_

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/score_kernel.h"
#include "output/system_file_reader.h"
#include "output/system_scoring.h"

namespace zp {

// The blocks of a system file scored on the calling thread and a few
// helpers. A helper takes the next block while it lies within a few blocks
// of the first one not yet taken back; the caller scores blocks as well
// and takes the results back in file order, so a row that ends the list or
// fails ends it where a reading in order would. Helpers never call the
// host: only the caller's thread shows anything. Leaving the object stops
// and waits for the helpers.
class BlockScoring {
 public:
  struct Result {
    SystemScorer::Partial partial;
    std::int64_t rows = 0;
    RowBlock::End end = RowBlock::End::kMore;
    std::string error;
    PackedMask last = 0;  // the block's last row, if it has any
  };

  // first: block 0, already read (its rows chose the scorer's number
  // order); the caller scores it at its first call of Next.
  BlockScoring(const RowBlockSource& source, const SystemScorer& scorer,
               std::int64_t block_rows, int helpers, RowBlock first);
  ~BlockScoring();
  BlockScoring(const BlockScoring&) = delete;
  BlockScoring& operator=(const BlockScoring&) = delete;

  // The next result in file order when it is ready. Otherwise the caller
  // scores a block itself, or waits a few milliseconds when all blocks in
  // reach are taken; then null. Valid until Release.
  const Result* Next();
  void Release();

 private:
  struct Slot {
    Result result;
    bool ready = false;
  };
  // Scratch of one thread.
  struct Work {
    RowBlock block;
    std::vector<unsigned char> bytes;
  };

  void Help();
  // The next block to score, -1 when none may be taken now.
  std::int64_t TakeLocked();
  void Score(std::int64_t index, Work& work);
  bool FrontReadyLocked() const;
  Slot& SlotOf(std::int64_t index);

  const RowBlockSource& source_;
  const SystemScorer& scorer_;
  const std::int64_t block_rows_;
  Work own_;
  bool first_pending_ = true;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Slot> slots_;
  std::int64_t front_ = 0;         // the first block not yet taken back
  std::int64_t next_ = 1;          // the next block to take; 0 is the caller's
  std::int64_t last_ = INT64_MAX;  // no block after an ending one is taken
  bool stop_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace zp

#endif  // ZP_OUTPUT_BLOCK_SCORING_H_
