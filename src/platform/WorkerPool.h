#pragma once
// Helper threads that share a batch of independent jobs with the thread asking for it, for work too slow
// for one core and easy to cut up (rasterising a large picture in bands of rows).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    /// helpers threads besides the caller, started on the first batch that can use them.
    explicit WorkerPool(unsigned helpers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// A helper count for this machine: one fewer than the processors this process may use, at most max.
    static unsigned helpersForThisMachine(unsigned max);

    /// Runs job(0) … job(count - 1) on the helpers and the calling thread, and returns once every one
    /// has finished. Jobs must not throw. Batches are asked for by one thread at a time.
    void forEach(int count, const std::function<void(int)>& job);

    /// Threads that run a batch: the helpers and the caller.
    unsigned threads() const { return helpers_ + 1; }

private:
    struct Batch {
        const std::function<void(int)>* job;
        int count;
        std::atomic<int> next{0};
        int working = 0; ///< helpers inside the batch; guarded by mutex_
    };
    static void runJobs(Batch& b);
    void help();

    unsigned helpers_;
    std::mutex mutex_;
    std::condition_variable wake_, helperDone_;
    Batch* batch_ = nullptr;
    std::uint64_t generation_ = 0; ///< counts batches, so that a helper joins each one once
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace engine
