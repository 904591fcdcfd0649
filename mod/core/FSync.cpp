/*
 * Wraps a recursive pthread mutex, a scope guard for it and a condition variable tied to it. The
 * guard locks in its constructor and unlocks at most once, early or in its destructor. Guard and
 * condition hold a reference to their FSync, which must outlive them.
 */
#include "mod/core/FSync.h"

#include <utility>

FSync::FSync() {
    init();
}

FSync::~FSync() {
    destroy();
}

void FSync::init() {
    // On a repeated call the open mutex is destroyed before it is made anew; from the constructor
    // the flag is still false and nothing happens.
    destroy();
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&_mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
    _initialized = true;
}

void FSync::destroy() {
    if (std::exchange(_initialized, false)) pthread_mutex_destroy(&_mutex);
}

void FSync::lock() const {
    pthread_mutex_lock(&_mutex);
}

void FSync::unlock() const {
    pthread_mutex_unlock(&_mutex);
}

FSync::Stack::Stack(const FSync& sync) : _sync(sync) {
    _sync.lock();
}

FSync::Stack::~Stack() {
    unlock();
}

void FSync::Stack::unlock() const {
    if (std::exchange(_locked, false)) _sync.unlock();
}

FSync::Condition::Condition(const FSync& sync) : _sync(sync) {
    pthread_cond_init(&_condition, nullptr);
}

FSync::Condition::~Condition() {
    pthread_cond_destroy(&_condition);
}

void FSync::Condition::wait() {
    // The wait gives up one level of the recursive lock, so a thread that had locked twice would
    // keep the others out while it sleeps.
    pthread_cond_wait(&_condition, &_sync._mutex);
}

bool FSync::Condition::wait(const timespec* deadline) {
    return pthread_cond_timedwait(&_condition, &_sync._mutex, deadline) == 0;
}

void FSync::Condition::broadcast() {
    pthread_cond_broadcast(&_condition);
}
