#pragma once
// A few threads that help the stepping thread with one piece of work at a
// time. They sleep between pieces, so an idle world costs no processor time.
//
// Run(task) calls task(worker) once on every worker, the stepping thread
// being worker 0, and returns when all of them have returned. The task
// shares its work out itself (typically by taking chunks from a counter);
// the order in which workers finish never reaches the results of a
// deterministic task.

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
  int running_ = 0;     // helpers still busy with the current piece
  bool stopping_ = false;
};

}  // namespace zorvex::physics_detail
