#pragma once

#include <pthread.h>

#include <ctime>

/// A recursive lock: the thread that holds it may take it again. Take it with an FSync::Stack.
class FSync {
public:
    /// Holds the lock for a scope.
    class Stack {
    public:
        explicit Stack(const FSync& sync);
        Stack(const Stack&) = delete;
        Stack& operator=(const Stack&) = delete;
        virtual ~Stack();

        /// Gives the lock up early. Later calls do nothing.
        void unlock() const;

    private:
        const FSync& _sync;
        mutable bool _locked = true;
    };

    /// A condition bound to one lock, which a waiter holds exactly once. A wait may end for no reason: wait in a loop.
    class Condition {
    public:
        explicit Condition(const FSync& sync);
        Condition(const Condition&) = delete;
        Condition& operator=(const Condition&) = delete;
        virtual ~Condition();

        void wait();
        /// False when the wall clock reached `deadline` first, or the wait failed.
        bool wait(const timespec* deadline);
        /// Wakes every waiter.
        void broadcast();

    private:
        pthread_cond_t _condition;
        const FSync& _sync;
    };

    FSync();
    FSync(const FSync&) = delete;
    FSync& operator=(const FSync&) = delete;
    virtual ~FSync();

    /// Makes the mutex anew. Nobody may hold it.
    void init();
    void destroy();

    /// For a lock that outlives a scope, such as a transaction's.
    void lock() const;
    void unlock() const;

private:
    mutable pthread_mutex_t _mutex;
    bool _initialized = false;
};
