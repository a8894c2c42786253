#include "platform/WorkerPool.h"

#include <algorithm>

#ifdef __linux__
#include <sched.h>
#endif

namespace engine {

WorkerPool::WorkerPool(unsigned helpers) : helpers_(helpers) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

unsigned WorkerPool::helpersForThisMachine(unsigned max) {
    unsigned processors = std::thread::hardware_concurrency();
#ifdef __linux__
    // The machine's count overstates a process held to fewer processors (taskset, containers).
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) processors = unsigned(CPU_COUNT(&allowed));
#endif
    return std::min(max, processors > 1 ? processors - 1 : 0u);
}

void WorkerPool::runJobs(Batch& b) {
    for (int i = b.next.fetch_add(1); i < b.count; i = b.next.fetch_add(1))
        (*b.job)(i);
}

void WorkerPool::forEach(int count, const std::function<void(int)>& job) {
    if (count <= 0) return;
    Batch b{&job, count};
    if (count == 1 || helpers_ == 0) {
        runJobs(b);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        while (threads_.size() < helpers_)
            threads_.emplace_back([this] { help(); });
        batch_ = &b;
        ++generation_;
    }
    wake_.notify_all();
    runJobs(b);
    // Every job is taken once the caller runs out; the batch lives on until the helpers have left it.
    std::unique_lock lock(mutex_);
    helperDone_.wait(lock, [&] { return b.working == 0; });
    batch_ = nullptr;
}

void WorkerPool::help() {
    std::uint64_t joined = 0;
    for (;;) {
        Batch* b = nullptr;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || (batch_ && generation_ != joined); });
            if (stopping_) return;
            joined = generation_;
            b = batch_;
            ++b->working;
        }
        runJobs(*b);
        {
            std::lock_guard lock(mutex_);
            --b->working;
        }
        helperDone_.notify_all();
    }
}

} // namespace engine
