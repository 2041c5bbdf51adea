#include "engine/physics/internal/WorkerThreads.h"

#include <algorithm>

#ifdef __linux__
#include <sched.h>
#endif

namespace zorvex::physics_detail {
namespace {
// More helpers than this gain little on the table's load: the work that can
// be shared is a fifth of a step.
constexpr int MOST_WORKERS = 4;
}  // namespace

WorkerThreads::WorkerThreads(int workers) {
  for (int worker = 1; worker < workers; ++worker) helpers_.emplace_back([this, worker] { Serve(worker); });
}

WorkerThreads::~WorkerThreads() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  start_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

int WorkerThreads::ForThisMachine() {
  int cores = static_cast<int>(std::thread::hardware_concurrency());
#ifdef __linux__
  // The cores this process may run on (taskset, a container's share), which
  // can be fewer than the machine has.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) cores = CPU_COUNT(&allowed);
#endif
  return std::clamp(cores, 1, MOST_WORKERS);
}

void WorkerThreads::Run(const std::function<void(int)>& task) {
  if (helpers_.empty()) {
    task(0);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    task_ = &task;
    open_ = true;
    ++round_;
  }
  start_.notify_all();
  task(0);
  std::unique_lock<std::mutex> lock(mutex_);
  open_ = false;  // the chunks are all taken: late helpers stay out
  finished_.wait(lock, [this] { return running_ == 0; });
  task_ = nullptr;
}

void WorkerThreads::Serve(int worker) {
  uint64_t served = 0;
  for (;;) {
    const std::function<void(int)>* task = nullptr;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      start_.wait(lock, [&] { return stopping_ || round_ != served; });
      if (stopping_) return;
      served = round_;
      if (!open_) continue;
      ++running_;
      task = task_;
    }
    (*task)(worker);
    bool last = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      last = --running_ == 0;
    }
    if (last) finished_.notify_one();
  }
}

}  // namespace zorvex::physics_detail
