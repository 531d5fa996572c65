#pragma once
// A small pool of threads that run the jobs of one batch (the bands of a frame) side by side.
// The caller starts a batch, may do other work meanwhile, and joins it; while joining it runs
// jobs too, so a pool of n threads keeps n - 1 workers. One batch at a time, from one thread.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rt {

// How many threads draw a frame (1..8); 1 draws on the calling thread alone.
constexpr int kMaxRenderThreads = 8;
void setRenderThreads(int threads);
int renderThreads();

class BandPool {
 public:
  explicit BandPool(int threads);
  ~BandPool();
  BandPool(const BandPool&) = delete;
  BandPool& operator=(const BandPool&) = delete;

  int threads() const { return int(workers_.size()) + 1; }
  // Starts job(0) .. job(count - 1) on the workers; the job must stay valid until join().
  void start(int count, std::function<void(int)> job);
  // Runs the jobs no worker has taken yet and waits for the rest.
  void join();
  void run(int count, std::function<void(int)> job) {
    start(count, std::move(job));
    join();
  }

  // The pool shared by the renderers, sized to renderThreads() (remade when that changes,
  // between batches).
  static BandPool& shared();

 private:
  void work();
  bool runOne(int count);

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::function<void(int)> job_;
  int count_ = 0;
  std::atomic<int> next_{0};
  int finished_ = 0;
  int busy_ = 0;  // workers inside the current batch
  unsigned batch_ = 0;
  bool open_ = false;  // started and not yet joined
  bool stopping_ = false;
};

}  // namespace rt
