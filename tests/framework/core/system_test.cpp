#include <tests/support/log_capture.h>
#include <vornproto/framework/core/system.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

struct Job : vorn::System::Task {
    explicit Job(std::function<void()> work) : m_Work(std::move(work)) {}
    void onTick(unsigned int) override { m_Work(); }
    void exit() override { ++m_Exits; }

    std::function<void()> m_Work;
    int m_Exits = 0;
};

TEST(Dictionary, VisitsInInsertionOrderWhileTheVisitorChangesIt) {
    vorn::Dictionary<int, std::shared_ptr<int>> dictionary;
    for (const int key : {5, 1, 4, 2, 3}) dictionary.set(key, std::make_shared<int>(key));
    const std::weak_ptr<int> first = *dictionary.find(5);
    const auto visit = [&](auto during) {
        std::vector<int> seen;
        dictionary.foreach([&](int key, const std::shared_ptr<int>& value) {
            during(key);
            seen.push_back(*value);
            return true;
        });
        return seen;
    };
    EXPECT_EQ(visit([&](int key) {
                  if (key != 5) return;
                  for (const int removed : {5, 4, 1, 2}) dictionary.remove(removed);
                  dictionary.set(4, std::make_shared<int>(40));
              }),
              (std::vector{5, 3}));
    EXPECT_TRUE(first.expired());
    dictionary.set(3, std::make_shared<int>(30));
    EXPECT_EQ(visit([](int) {}), (std::vector{30, 40}));
    EXPECT_EQ(dictionary.count(), 2u);
    EXPECT_EQ(dictionary.find(5), nullptr);
}

TEST(System, GoesOnAfterATaskThrowsSleepsOrDropsItself) {
    test::LogCapture log;
    vorn::System system;
    int ticks = 0;
    Job thrower([] { throw std::runtime_error("bad luck"); });
    vorn::Handle<Job> leaver = vorn::makeHandle<Job>([&] {
        leaver.reset();
        ++ticks;
    });
    Job counter([&] { ticks += 10; });
    for (Job* job : {&thrower, leaver.get(), &counter}) ASSERT_TRUE(job->start(&system));
    EXPECT_FALSE(counter.start(&system));

    system.tick();
    thrower.sleep();
    system.tick();
    EXPECT_EQ(ticks, 21);
    EXPECT_EQ(log.Take(), test::Lines{"Exception in a tick: bad luck"});
}

TEST(System, OutlivesATickThatDropsItsLastHandle) {
    for (const bool runs : {false, true}) {
        auto system = vorn::makeHandle<vorn::System>();
        Job dropper([&] { std::exchange(system, {})->shutdown(); });
        int ticks = 0;
        Job next([&] { ++ticks; });
        ASSERT_TRUE(dropper.start(system.get()) && next.start(system.get()));
        runs ? void(system->run()) : system->tick();
        EXPECT_EQ(ticks, 1);
        EXPECT_EQ(next.m_Exits, 1);
    }
}

TEST(System, StopsATaskOnceThoughItsExitStopsItAgain) {
    struct Tidy : vorn::System::Task {
        void exit() override {
            if (++m_Exits < 10) stop();
        }
        int m_Exits = 0;
    } task;
    vorn::System system;
    for (const int exits : {1, 2}) {
        ASSERT_TRUE(task.start(&system));
        task.stop();
        EXPECT_EQ(task.m_Exits, exits);
    }
}

TEST(System, RunsOnAnotherThreadUntilShutDownAndThenStopsItsTasks) {
    vorn::System system;
    std::atomic<vorn::Thread::Id> ticker = 0;
    Job job([&] {
        ticker = vorn::Thread::getCurrentThreadId();
        ticker.notify_one();
    });
    job.start(&system);
    std::thread runner([&] { system.run(); });
    ticker.wait(0);
    EXPECT_EQ(system.getRunThreadId(), ticker);
    EXPECT_EQ(job.getRunThreadId(), ticker);
    EXPECT_NE(system.getRunThreadId(), vorn::Thread::getCurrentThreadId());
    system.shutdown();
    runner.join();
    EXPECT_EQ(job.m_Exits, 1);
    EXPECT_EQ(job.getSystem(), nullptr);
    EXPECT_EQ(job.getRunThreadId(), ticker);
}

} // namespace
