// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace zelvoria::audio {

// The game's three independent players. Each holds at most one file at a
// time; effects, music and crowd sound side by side.
enum class Channel { Effects, Music, Crowd };

// What a player reports about itself. NotOpen: nothing loaded (never
// opened, closed, or the last open failed). Stopped: a file is loaded and
// not sounding, either because it ran to its end or because it was stopped.
// Paused is a mode of its own and is not Stopped.
enum class ChannelMode { NotOpen, Stopped, Playing, Paused };

const char* channelName(Channel channel);
const char* modeName(ChannelMode mode);

// The player commands the sound layer sends. Implementations must never
// throw and never block on playback.
//
// Command semantics, per channel:
//  - close: cut off whatever sounds and unload the file.
//  - open: load a file; returns false (and stays NotOpen) if it cannot be
//    read or decoded.
//  - play: asynchronous. From Stopped after the end, start from the
//    beginning; from a stop or a pause, carry on where it was; while
//    Playing, nothing changes; NotOpen, nothing happens.
//  - stop: halt, keeping the position (a later play carries on).
//  - pause: halt, keeping the position; the mode reads Paused.
class ChannelBackend {
  public:
    virtual ~ChannelBackend() = default;
    virtual void close(Channel channel) = 0;
    virtual bool open(Channel channel, const std::filesystem::path& file) = 0;
    virtual void play(Channel channel) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void pause(Channel channel) = 0;
    virtual ChannelMode mode(Channel channel) = 0;
    // Whether the backend plays nothing at all (no sound module, no device):
    // then a file that does not open says nothing about the file.
    virtual bool silent() const { return false; }
};

} // namespace zelvoria::audio
