#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace Singleton {

class CNoncopyable
{
protected:
    CNoncopyable() = default;
    ~CNoncopyable() = default;

public:
    CNoncopyable(const CNoncopyable &) = delete;
    CNoncopyable &operator=(const CNoncopyable &) = delete;
};

// Process-wide instance of T, created on first use and destroyed at process exit.
// Each T has its own creation mutex, so a constructor that reaches another singleton
// cannot deadlock against it.
template <class T>
class CSingleton : private CNoncopyable
{
public:
    static T *Instance()
    {
        T *instance = s_instance.load(std::memory_order_acquire);
        if (instance)
            return instance;
        std::lock_guard<std::mutex> guard(s_creationMutex);
        instance = s_instance.load(std::memory_order_relaxed);
        // After exit-time destruction there is nothing left to hand out.
        if (!instance && !s_destroyed) {
            std::unique_ptr<T> created(new T);
            // Constructed after T so that whatever T's constructor brought up is still alive
            // when T is destroyed at exit.
            static Holder holder;
            holder.object = std::move(created);
            instance = holder.object.get();
            s_instance.store(instance, std::memory_order_release);
        }
        return instance;
    }

private:
    struct Holder
    {
        std::unique_ptr<T> object;
        ~Holder()
        {
            std::lock_guard<std::mutex> guard(s_creationMutex);
            s_destroyed = true;
            s_instance.store(nullptr, std::memory_order_release);
            object.reset();
        }
    };

    inline static std::atomic<T *> s_instance{nullptr};
    inline static std::mutex s_creationMutex;
    inline static bool s_destroyed = false;
};

} // namespace Singleton
