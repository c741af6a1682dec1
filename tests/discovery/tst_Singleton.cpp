/*
 * Tests Singleton::CSingleton<T>::Instance() under racing first use: eight threads wait on a
 * condition variable, are released together and all call Instance() for a type whose constructor
 * sleeps, and exactly one construction and one shared pointer are required. A second test builds a
 * singleton whose constructor calls Instance() for another type, which must return instead of
 * blocking.
 */
#include "Singleton.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>
#include <vector>

namespace {

// Counts SlowToBuild constructions across all threads; it is atomic because racing constructors
// would increment it at the same time.
std::atomic<int> constructed{0};

// Slow to construct, so that racing first uses overlap inside the constructor.
struct SlowToBuild
{
    SlowToBuild()
    {
        ++constructed;
        // The 20 ms sleep widens the window in which a second thread could start a construction of
        // its own.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    int value = 42;
};

struct Outer;
struct Inner
{
    int value = 7;
};
// A constructor that reaches another singleton must not deadlock.
struct Outer
{
    // Inner is requested while Outer's own first construction is still running, so a lock held
    // across construction must not stop this call.
    Outer() : inner(Singleton::CSingleton<Inner>::Instance()->value) {}
    int inner;
};

} // namespace

class TestSingleton : public QObject
{
    Q_OBJECT

private slots:
    void racingFirstUsesShareOneInstance();
    void constructorMayUseAnotherSingleton();
};

void TestSingleton::racingFirstUsesShareOneInstance()
{
    constexpr int threadCount = 8;
    std::mutex mutex;
    std::condition_variable go;
    bool released = false;
    std::vector<SlowToBuild *> seen(threadCount, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            {
                std::unique_lock<std::mutex> lock(mutex);
                // The predicate covers spurious wakeups and a thread that only starts waiting
                // after notify_all has fired.
                go.wait(lock, [&] { return released; });
            }
            // Called after the lock is released, so all threads enter Instance() together.
            seen[i] = Singleton::CSingleton<SlowToBuild>::Instance();
        });
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
    }
    go.notify_all();
    for (std::thread &thread : threads)
        thread.join();

    // Exactly one construction, and every thread got the same non-null pointer to a fully built
    // object.
    QCOMPARE(constructed.load(), 1);
    for (SlowToBuild *instance : seen) {
        QVERIFY(instance);
        QCOMPARE(instance, seen.front());
        QCOMPARE(instance->value, 42);
    }
}

void TestSingleton::constructorMayUseAnotherSingleton()
{
    QCOMPARE(Singleton::CSingleton<Outer>::Instance()->inner, 7);
}

QTEST_GUILESS_MAIN(TestSingleton)
#include "tst_Singleton.moc"
