// The helper threads that run batches of jobs, started ahead or shared with the thread that finishes them.
#include "platform/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

using namespace engine;

TEST(WorkerPool, EveryJobOfEveryBatchRunsOnceBeforeTheBatchReturns) {
    // One pool serves all 160 batches, eight counts times twenty rounds, so anything left over
    // from one batch would show up in the next.
    WorkerPool pool(3);
    for (int count : {0, 1, 2, 3, 4, 5, 17, 64}) {
        for (int round = 0; round < 20; ++round) {
            // The extra slot at index count has to stay zero: it catches a job index one past the
            // end, and for a count of 0 it shows that nothing ran.
            std::vector<std::atomic<int>> runs(std::size_t(count) + 1);
            pool.forEach(count, [&](int i) {
                // A slow job shows a batch that returns before its helpers have finished.
                if (i % 3 == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
                runs[std::size_t(i)].fetch_add(1);
            });
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(runs[std::size_t(i)].load(), 1) << "job " << i << " of " << count;
            ASSERT_EQ(runs[std::size_t(count)].load(), 0);
        }
    }
}

TEST(WorkerPool, HelpersRunJobsAtTheSameTimeAsTheCaller) {
    WorkerPool pool(1);
    std::atomic<int> inside{0};
    std::atomic<bool> together{false};
    // With one helper and two jobs, both can be inside together only if the calling thread takes
    // one of them.
    pool.forEach(2, [&](int) {
        inside.fetch_add(1);
        // Each job waits for the other: on one thread the first would give up after a second.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (inside.load() < 2 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
        // inside is never lowered, so a job that has seen the other arrive still reads 2 here.
        if (inside.load() == 2) together = true;
    });
    EXPECT_TRUE(together);
}

TEST(WorkerPool, AStartedBatchRunsOnTheHelpersWhileTheCallerDoesSomethingElse) {
    WorkerPool pool(2);
    std::atomic<int> ran{0};
    auto batch = pool.start(6, [&](int) { ran.fetch_add(1); });
    // The deadline makes a pool whose helpers never pick up the batch fail the check below instead
    // of hanging the loop.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (ran.load() < 6 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(ran.load(), 6) << "no one but the helpers was there to run them";
    // Finishing a batch whose jobs have all run must return without running any again, so the
    // count stays at 6.
    pool.finish(*batch);
    EXPECT_EQ(ran.load(), 6);
}

TEST(WorkerPool, BatchesInFlightTogetherEachFinishWithAllTheirJobs) {
    WorkerPool pool(2);
    // Each job has its own counter at b * 10 + i, so job 3 of batch 2 uses slot 23. The jobs copy
    // b because the loop moves on while they run.
    std::vector<std::atomic<int>> runs(3 * 10);
    std::vector<std::shared_ptr<WorkerPool::Batch>> batches;
    for (int b = 0; b < 3; ++b)
        batches.push_back(pool.start(10, [&, b](int i) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            runs[std::size_t(b * 10 + i)].fetch_add(1);
        }));
    // Finished newest first: each finish waits for its own jobs only, wherever they ran.
    for (int b = 2; b >= 0; --b) {
        pool.finish(*batches[std::size_t(b)]);
        for (int i = 0; i < 10; ++i)
            ASSERT_EQ(runs[std::size_t(b * 10 + i)].load(), 1) << "batch " << b << " job " << i;
    }
}

TEST(WorkerPool, ThePoolRunsWhatIsLeftOfAnUnfinishedBatchBeforeItGoes) {
    std::atomic<int> ran{0};
    {
        WorkerPool pool(1);
        // The returned batch is dropped at once, so nobody here can finish it. Twenty jobs of at
        // least 300 microseconds need 6 ms on the single helper, which leaves work pending when
        // the pool's destructor starts. ran is declared outside the block because jobs still write
        // to it then.
        pool.start(20, [&](int) {
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            ran.fetch_add(1);
        });
    }
    EXPECT_EQ(ran.load(), 20);
}

TEST(WorkerPool, WithoutHelpersTheCallerRunsTheWholeBatch) {
    WorkerPool pool(0);
    // threads() counts the caller as well, so zero helpers give 1.
    EXPECT_EQ(pool.threads(), 1u);
    std::mutex m;
    std::set<std::thread::id> seen;
    auto batch = pool.start(8, [&](int) {
        std::lock_guard lock(m);
        seen.insert(std::this_thread::get_id());
    });
    EXPECT_TRUE(seen.empty()) << "nothing runs before the batch is finished";
    pool.finish(*batch);
    // Eight inserts of the same id leave one element; a job run on any other thread would add a
    // second.
    EXPECT_EQ(seen, std::set<std::thread::id>{std::this_thread::get_id()});
}

TEST(WorkerPool, AMachineCountLeavesACoreToTheCallerAndRespectsTheCap) {
    EXPECT_LE(WorkerPool::helpersForThisMachine(3), 3u);
    EXPECT_EQ(WorkerPool::helpersForThisMachine(0), 0u);
    // The bound is strict: with 8 hardware threads at most 7 helpers are allowed.
    // hardware_concurrency may return 0 when it can't tell, and max then makes the bound 1, which
    // allows no helpers.
    EXPECT_LT(WorkerPool::helpersForThisMachine(1000), std::max(1u, std::thread::hardware_concurrency()));
}
