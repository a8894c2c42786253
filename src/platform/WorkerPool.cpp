#include "platform/WorkerPool.h"

#include <algorithm>

#ifdef __linux__
#include <sched.h>
#endif

namespace engine {

WorkerPool::WorkerPool(unsigned helpers) : helpers_(helpers) {}

WorkerPool::~WorkerPool() {
    std::unique_lock lock(mutex_);
    while (!open_.empty()) {
        std::shared_ptr<Batch> b = open_.front();
        if (int i = take(*b); i >= 0) run(lock, *b, i);
    }
    jobDone_.wait(lock, [this] { return running_ == 0; });
    stopping_ = true;
    lock.unlock();
    work_.notify_all();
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

int WorkerPool::take(Batch& b) {
    if (b.next_ >= b.count_) return -1;
    const int i = b.next_++;
    if (b.next_ == b.count_)
        std::erase_if(open_, [&](const std::shared_ptr<Batch>& o) { return o.get() == &b; });
    return i;
}

void WorkerPool::run(std::unique_lock<std::mutex>& lock, Batch& b, int i) {
    lock.unlock();
    b.job_(i);
    lock.lock();
    if (++b.done_ == b.count_) jobDone_.notify_all();
}

std::shared_ptr<WorkerPool::Batch> WorkerPool::start(int count, std::function<void(int)> job) {
    auto b = std::make_shared<Batch>();
    b->job_ = std::move(job);
    b->count_ = std::max(count, 0);
    if (b->count_ == 0 || helpers_ == 0) return b; // the caller of finish runs everything
    {
        std::lock_guard lock(mutex_);
        while (threads_.size() < helpers_)
            threads_.emplace_back([this] { help(); });
        open_.push_back(b);
    }
    work_.notify_all();
    return b;
}

void WorkerPool::finish(Batch& b) {
    std::unique_lock lock(mutex_);
    for (int i = take(b); i >= 0; i = take(b))
        run(lock, b, i);
    jobDone_.wait(lock, [&] { return b.done_ == b.count_; });
}

void WorkerPool::help() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stopping_ || !open_.empty(); });
        if (stopping_) return;
        // Kept alive by this reference while its job runs, whoever else lets the batch go.
        std::shared_ptr<Batch> b = open_.front();
        const int i = take(*b);
        ++running_;
        run(lock, *b, i);
        --running_;
        if (running_ == 0) jobDone_.notify_all();
    }
}

} // namespace engine
