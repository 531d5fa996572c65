#include "rt/render/BandPool.h"

#include <algorithm>
#include <memory>

namespace rt {
namespace {

int& configuredThreads() {
  static int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, kMaxRenderThreads);
  return threads;
}

}  // namespace

void setRenderThreads(int threads) { configuredThreads() = std::clamp(threads, 1, kMaxRenderThreads); }
int renderThreads() { return configuredThreads(); }

BandPool::BandPool(int threads) {
  for (int i = 1; i < std::max(1, threads); ++i) workers_.emplace_back([this] { work(); });
}

BandPool::~BandPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
}

void BandPool::start(int count, std::function<void(int)> job) {
  {
    std::lock_guard lock(mutex_);
    job_ = std::move(job);
    count_ = count;
    finished_ = 0;
    next_.store(0);
    ++batch_;
    open_ = true;
  }
  if (!workers_.empty()) wake_.notify_all();
}

bool BandPool::runOne(int count) {
  int i = next_.fetch_add(1);
  if (i >= count) return false;
  job_(i);
  std::lock_guard lock(mutex_);
  if (++finished_ == count) done_.notify_all();
  return true;
}

void BandPool::join() {
  while (runOne(count_)) {
  }
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return finished_ >= count_ && busy_ == 0; });
  open_ = false;
  job_ = nullptr;
  count_ = 0;
}

void BandPool::work() {
  unsigned seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    // A worker that wakes after the batch was joined waits for the next one.
    wake_.wait(lock, [&] { return stopping_ || (open_ && batch_ != seen); });
    if (stopping_) return;
    seen = batch_;
    int count = count_;
    ++busy_;
    lock.unlock();
    while (runOne(count)) {
    }
    lock.lock();
    if (--busy_ == 0) done_.notify_all();
  }
}

BandPool& BandPool::shared() {
  static std::unique_ptr<BandPool> pool;
  if (!pool || pool->threads() != renderThreads()) {
    pool.reset();
    pool = std::make_unique<BandPool>(renderThreads());
  }
  return *pool;
}

}  // namespace rt
