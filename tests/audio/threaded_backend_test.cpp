// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/recording_backend.h"
#include "audio/threaded_backend.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using zelvoria::audio::Channel;
using zelvoria::audio::ChannelBackend;
using zelvoria::audio::ChannelMode;
using zelvoria::audio::RecordingBackend;
using zelvoria::audio::ThreadedBackend;
using Log = std::vector<std::string>;

namespace {

// A recording backend that notes the threads it is built and destroyed on.
struct Inner final : ChannelBackend {
    RecordingBackend rec;
    std::thread::id* destroyedOn = nullptr;
    ~Inner() override {
        if (destroyedOn) *destroyedOn = std::this_thread::get_id();
    }
    void close(Channel c) override { rec.close(c); }
    bool open(Channel c, const std::filesystem::path& f) override { return rec.open(c, f); }
    void play(Channel c) override { rec.play(c); }
    void stop(Channel c) override { rec.stop(c); }
    void pause(Channel c) override { rec.pause(c); }
    ChannelMode mode(Channel c) override { return rec.mode(c); }
};

// A threaded backend over an Inner; the inner's construction waits for the
// gate when one is given (a device or soundfont that takes its time).
struct Fixture {
    Inner* inner = nullptr;
    std::thread::id builtOn;
    std::thread::id destroyedOn;
    std::shared_future<void> gate;
    std::unique_ptr<ThreadedBackend> backend;

    explicit Fixture(std::shared_future<void> wait = {}) : gate(std::move(wait)) {
        backend = std::make_unique<ThreadedBackend>([this] {
            if (gate.valid()) gate.wait();
            auto made = std::make_unique<Inner>();
            made->destroyedOn = &destroyedOn;
            builtOn = std::this_thread::get_id();
            inner = made.get();
            return made;
        });
    }
    // What the inner backend was told, without the mode questions.
    Log commands() const {
        Log out;
        for (const auto& line : inner->rec.log())
            if (line.rfind("mode ", 0) != 0) out.push_back(line);
        return out;
    }
};

using Step = std::function<void(ChannelBackend&)>;
const Step kOpen = [](ChannelBackend& b) { b.open(Channel::Music, "/data/Sound/music0.mid"); };
const Step kPlay = [](ChannelBackend& b) { b.play(Channel::Music); };
const Step kStop = [](ChannelBackend& b) { b.stop(Channel::Music); };
const Step kPause = [](ChannelBackend& b) { b.pause(Channel::Music); };
const Step kClose = [](ChannelBackend& b) { b.close(Channel::Music); };

} // namespace

TEST(ThreadedBackend, CommandsGivenBeforeTheStartRunInOrderOnTheWorker) {
    Fixture f;
    f.backend->close(Channel::Music);
    EXPECT_TRUE(f.backend->open(Channel::Music, "/data/Sound/music0.mid"));
    f.backend->play(Channel::Music);
    f.backend->stop(Channel::Crowd);
    EXPECT_FALSE(f.backend->settle()) << "nothing runs before the start";
    EXPECT_EQ(f.inner, nullptr);

    f.backend->start();
    ASSERT_TRUE(f.backend->settle());
    EXPECT_EQ(f.commands(), (Log{"close music", "open music /data/Sound/music0.mid", "play music",
                                 "stop crowd"}));
    EXPECT_NE(f.builtOn, std::this_thread::get_id());
    EXPECT_TRUE(f.backend->idle());

    f.backend.reset();
    EXPECT_EQ(f.destroyedOn, f.builtOn) << "the device is closed by the thread that opened it";
}

// While commands wait, the mode is what they lead to; once they have run, the
// inner backend answers, and both agree.
TEST(ThreadedBackend, ModeBeforeAndAfterTheQueueHasRun) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        ChannelMode mode;
    };
    const Case cases[] = {
        {"nothing", {}, ChannelMode::NotOpen},
        {"play without a file", {kPlay}, ChannelMode::NotOpen},
        {"open", {kOpen}, ChannelMode::Stopped},
        {"open play", {kOpen, kPlay}, ChannelMode::Playing},
        {"open play pause", {kOpen, kPlay, kPause}, ChannelMode::Paused},
        {"open pause", {kOpen, kPause}, ChannelMode::Stopped},
        {"open play stop", {kOpen, kPlay, kStop}, ChannelMode::Stopped},
        {"open play pause stop", {kOpen, kPlay, kPause, kStop}, ChannelMode::Stopped},
        {"open play pause play", {kOpen, kPlay, kPause, kPlay}, ChannelMode::Playing},
        {"open play close", {kOpen, kPlay, kClose}, ChannelMode::NotOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        for (const Step& step : c.steps)
            step(*f.backend);
        EXPECT_EQ(f.backend->mode(Channel::Music), c.mode);
        EXPECT_EQ(f.backend->mode(Channel::Effects), ChannelMode::NotOpen);
        f.backend->start();
        ASSERT_TRUE(f.backend->settle());
        EXPECT_EQ(f.backend->mode(Channel::Music), c.mode);
    }
}

// The music rotation waits for the piece to run to its end: an idle backend
// passes on what the device says, and the next piece starts from there.
TEST(ThreadedBackend, AnIdleBackendReportsAPieceThatEnded) {
    Fixture f;
    kOpen(*f.backend);
    kPlay(*f.backend);
    f.backend->start();
    ASSERT_TRUE(f.backend->settle());
    f.inner->rec.setMode(Channel::Music, ChannelMode::Stopped);
    EXPECT_EQ(f.backend->mode(Channel::Music), ChannelMode::Stopped);
    kPlay(*f.backend);
    EXPECT_EQ(f.backend->mode(Channel::Music), ChannelMode::Playing);
    ASSERT_TRUE(f.backend->settle());
    EXPECT_EQ(f.backend->mode(Channel::Music), ChannelMode::Playing);
}

// A device that takes its time to open holds up neither the title's music
// nor a click's cue: commands queue and the caller goes on at once.
TEST(ThreadedBackend, ASlowDeviceHoldsUpNoCaller) {
    std::promise<void> open;
    Fixture f(open.get_future().share());
    kOpen(*f.backend);
    kPlay(*f.backend);
    f.backend->start();
    f.backend->open(Channel::Effects, "/data/Sound/Kubi.wav");
    f.backend->play(Channel::Effects);
    EXPECT_FALSE(f.backend->idle());
    EXPECT_EQ(f.backend->mode(Channel::Effects), ChannelMode::Playing);
    EXPECT_EQ(f.backend->mode(Channel::Music), ChannelMode::Playing);

    open.set_value();
    ASSERT_TRUE(f.backend->settle());
    EXPECT_EQ(f.commands(), (Log{"open music /data/Sound/music0.mid", "play music",
                                 "open effects /data/Sound/Kubi.wav", "play effects"}));
}

TEST(ThreadedBackend, EndsWithCommandsStillQueued) {
    {
        Fixture unstarted;
        kOpen(*unstarted.backend);
        kPlay(*unstarted.backend);
    }
    std::promise<void> open;
    Fixture f(open.get_future().share());
    f.backend->start();
    kOpen(*f.backend);
    kPlay(*f.backend);
    std::thread release([&open] { open.set_value(); });
    f.backend.reset();
    release.join();
    EXPECT_EQ(f.destroyedOn, f.builtOn);
}
