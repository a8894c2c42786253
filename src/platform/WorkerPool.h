#pragma once
// Helper threads that run batches of independent jobs, for work too slow for one core and easy to cut up
// (rasterising a large picture in bands of rows). A batch can be started ahead of the moment its result
// is needed; whoever finishes it runs the jobs no helper has taken yet.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    /// helpers threads besides the callers, started by the first batch.
    explicit WorkerPool(unsigned helpers);
    /// Runs the jobs still waiting and lets the running ones end.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// A helper count for this machine: one fewer than the processors this process may use, at most max.
    static unsigned helpersForThisMachine(unsigned max);

    class Batch;
    /// Hands job(0) … job(count - 1) to the helpers and returns at once. Jobs must not throw, and what
    /// they use must outlive the batch's finish.
    std::shared_ptr<Batch> start(int count, std::function<void(int)> job);
    /// Runs the batch's jobs that no helper has taken on this thread, and returns once every one has
    /// finished.
    void finish(Batch& batch);
    /// start and finish: the calling thread works alongside the helpers.
    void forEach(int count, std::function<void(int)> job) { finish(*start(count, std::move(job))); }

    /// Threads that run a batch being finished: the helpers and the caller.
    unsigned threads() const { return helpers_ + 1; }

private:
    /// Takes the next job of b, or -1 when every one is taken; with mutex_ held.
    int take(Batch& b);
    /// Runs job i of b, with mutex_ held before and after but not during.
    void run(std::unique_lock<std::mutex>& lock, Batch& b, int i);
    void help();

    unsigned helpers_;
    std::mutex mutex_;
    std::condition_variable work_, jobDone_;
    std::deque<std::shared_ptr<Batch>> open_; ///< batches with jobs not yet taken, oldest first
    int running_ = 0;                         ///< jobs being run by helpers
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

class WorkerPool::Batch {
    friend class WorkerPool;
    std::function<void(int)> job_;
    int count_ = 0, next_ = 0, done_ = 0; ///< next_ and done_ are guarded by the pool's mutex
};

} // namespace engine
