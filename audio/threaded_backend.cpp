// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/threaded_backend.h"

#include <utility>

namespace zelvoria::audio {

namespace {

// A channel's enumerator value indexes expected_ directly; the three slots follow Effects, Music,
// Crowd.
std::size_t slot(Channel channel) {
    return static_cast<std::size_t>(channel);
}

} // namespace

ThreadedBackend::ThreadedBackend(Factory make) : make_(std::move(make)) {}

ThreadedBackend::~ThreadedBackend() {
    {
        // ending_ is set and the queue is cleared under the lock. The worker's wait predicate sees
        // ending_ only after it retakes the lock, so a command that is already running finishes
        // first.
        std::lock_guard lock(mutex_);
        ending_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ThreadedBackend::start() {
    // Assigning to a joinable std::thread terminates the program; this check turns a second start
    // into a no-op.
    if (worker_.joinable()) return;
    worker_ = std::thread([this] { run(); });
}

void ThreadedBackend::run() {
    // The inner backend is built before the lock is taken, so a slow factory does not block the
    // other thread. Its calls only queue meanwhile, because idleLocked stays false until inner_ is
    // set.
    std::unique_ptr<ChannelBackend> inner = make_();
    std::unique_lock lock(mutex_);
    inner_ = std::move(inner);
    for (;;) {
        // settled_ is signalled each time the queue runs dry, which wakes settle(). Here inner_ is
        // set and running_ is false.
        if (queue_.empty()) settled_.notify_all();
        wake_.wait(lock, [this] { return ending_ || !queue_.empty(); });
        if (ending_) break;
        Command command = std::move(queue_.front());
        queue_.pop_front();
        running_ = true;
        // The command runs without the lock, so enqueue can keep queuing. running_ stays true
        // meanwhile, which keeps mode() from calling the inner backend at the same time.
        lock.unlock();
        command(*inner_);
        lock.lock();
        running_ = false;
    }
    // inner_ is moved out and the lock released before the reset, so destruction happens on this
    // thread without holding the mutex.
    inner = std::move(inner_);
    lock.unlock();
    // The device is closed by the thread that opened it.
    inner.reset();
}

void ThreadedBackend::enqueue(Channel channel, Command command, ChannelMode (*next)(ChannelMode)) {
    {
        std::lock_guard lock(mutex_);
        ChannelMode& expected = expected_[slot(channel)];
        // Nothing queued: the channel may have moved on by itself (a piece
        // that ran to its end).
        if (idleLocked()) expected = inner_->mode(channel);
        expected = next(expected);
        queue_.push_back(std::move(command));
    }
    wake_.notify_one();
}

void ThreadedBackend::close(Channel channel) {
    enqueue(
        channel, [channel](ChannelBackend& b) { b.close(channel); },
        [](ChannelMode) { return ChannelMode::NotOpen; });
}

bool ThreadedBackend::open(Channel channel, const std::filesystem::path& file) {
    enqueue(
        channel,
        [this, channel, file](ChannelBackend& b) {
            // openFailed_ is read here on the worker thread, which is why it must be set before
            // start().
            if (!b.open(channel, file) && !b.silent() && openFailed_) openFailed_(file);
        },
        [](ChannelMode) { return ChannelMode::Stopped; });
    // Always true because loading happens later; the prediction reads Stopped even if the file
    // then fails to load.
    return true;
}

void ThreadedBackend::play(Channel channel) {
    enqueue(
        channel, [channel](ChannelBackend& b) { b.play(channel); },
        [](ChannelMode m) { return m == ChannelMode::NotOpen ? m : ChannelMode::Playing; });
}

void ThreadedBackend::stop(Channel channel) {
    enqueue(
        channel, [channel](ChannelBackend& b) { b.stop(channel); },
        [](ChannelMode m) { return m == ChannelMode::NotOpen ? m : ChannelMode::Stopped; });
}

void ThreadedBackend::pause(Channel channel) {
    enqueue(
        channel, [channel](ChannelBackend& b) { b.pause(channel); },
        [](ChannelMode m) { return m == ChannelMode::Playing ? ChannelMode::Paused : m; });
}

ChannelMode ThreadedBackend::mode(Channel channel) {
    std::lock_guard lock(mutex_);
    // The worker waits for the lock before it takes the next command, so
    // the inner backend is not in use while it is asked here.
    if (idleLocked()) return inner_->mode(channel);
    return expected_[slot(channel)];
}

bool ThreadedBackend::idle() {
    std::lock_guard lock(mutex_);
    return idleLocked();
}

bool ThreadedBackend::settle() {
    if (!worker_.joinable()) return false;
    std::unique_lock lock(mutex_);
    // Waits on settled_, which run() signals whenever its queue empties; the predicate rechecks
    // idleLocked under the lock before returning.
    settled_.wait(lock, [this] { return idleLocked(); });
    return true;
}

} // namespace zelvoria::audio
