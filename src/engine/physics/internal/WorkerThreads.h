#pragma once
// A few threads that help the stepping thread with one piece of work at a
// time. They sleep between pieces, so an idle world costs no processor time.
//
// Run(task) calls task(0) on the stepping thread and task(worker) on each
// helper that wakes in time, and returns when all that began have returned.
// The task shares its work out itself, by taking chunks from a counter, so
// the stepping thread alone gets it all done if need be: on a busy machine
// a helper that has not woken by the time the chunks are all taken stays
// out of that piece of work instead of being waited for. Which worker took
// which chunk never reaches the results of a deterministic task.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zorvex::physics_detail {

class WorkerThreads {
 public:
  // workers counts the stepping thread: 1 starts no thread at all.
  explicit WorkerThreads(int workers);
  ~WorkerThreads();
  WorkerThreads(const WorkerThreads&) = delete;
  WorkerThreads& operator=(const WorkerThreads&) = delete;

  int Count() const { return static_cast<int>(helpers_.size()) + 1; }
  void Run(const std::function<void(int worker)>& task);

  // The number of workers to use when the settings leave it to the machine:
  // the cores this process may run on, up to four.
  static int ForThisMachine();

 private:
  void Serve(int worker);

  std::vector<std::thread> helpers_;
  std::mutex mutex_;
  std::condition_variable start_;
  std::condition_variable finished_;
  const std::function<void(int)>* task_ = nullptr;
  uint64_t round_ = 0;  // counts the pieces of work handed out
  bool open_ = false;   // helpers may still join the current piece
  int running_ = 0;     // helpers busy with the current piece
  bool stopping_ = false;
};

}  // namespace zorvex::physics_detail
