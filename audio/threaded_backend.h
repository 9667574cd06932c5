// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/channel_backend.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace zelvoria::audio {

// Runs another backend on a thread of its own, so that opening the sound
// device, loading the soundfont and decoding a piece never hold up the
// windows. Commands are queued in the order they are given and run one
// after the other; none is lost, also those given before start().
//
// The inner backend is built on the worker thread by start(), which the
// program calls once the title is on screen. Until the queue has run, mode()
// reports what the queued commands lead to by the channel contract (open ->
// Stopped, play -> Playing, ...); once the worker is idle it asks the inner
// backend. open() only queues: it returns true, and a file that then fails
// to load leaves the channel NotOpen, so the play that follows does nothing.
//
// Every call except the destructor comes from one thread (the windows').
class ThreadedBackend final : public ChannelBackend {
  public:
    using Factory = std::function<std::unique_ptr<ChannelBackend>()>;

    explicit ThreadedBackend(Factory make);
    // Drops what is still queued, waits for the command that runs, and
    // destroys the inner backend on its own thread.
    ~ThreadedBackend() override;
    ThreadedBackend(const ThreadedBackend&) = delete;
    ThreadedBackend& operator=(const ThreadedBackend&) = delete;

    // Starts the worker; later calls do nothing.
    void start();
    bool started() const { return worker_.joinable(); }

    void close(Channel channel) override;
    bool open(Channel channel, const std::filesystem::path& file) override;
    void play(Channel channel) override;
    void stop(Channel channel) override;
    void pause(Channel channel) override;
    ChannelMode mode(Channel channel) override;

    // Told, on the worker's thread, of a file the inner backend could not
    // open while it plays sound (a damaged file). Set before start().
    void onOpenFailed(std::function<void(const std::filesystem::path&)> tell) {
        openFailed_ = std::move(tell);
    }

    // True once the worker has built the inner backend and run every
    // command queued so far.
    bool idle();
    // Waits until idle(); false if the worker is not started.
    bool settle();

  private:
    using Command = std::function<void(ChannelBackend&)>;

    void enqueue(Channel channel, Command command, ChannelMode (*next)(ChannelMode));
    bool idleLocked() const { return inner_ && queue_.empty() && !running_; }
    void run();

    Factory make_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    std::deque<Command> queue_;
    std::unique_ptr<ChannelBackend> inner_;
    bool running_ = false;
    bool ending_ = false;
    // What each channel reads once the queue has run.
    std::array<ChannelMode, 3> expected_{ChannelMode::NotOpen, ChannelMode::NotOpen,
                                         ChannelMode::NotOpen};
    std::function<void(const std::filesystem::path&)> openFailed_;
    std::thread worker_;
};

} // namespace zelvoria::audio
