// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/channel_backend.h"

#include <array>
#include <string>
#include <vector>

namespace zelvoria::audio {

// A backend without sound that writes down every command, one line each:
// "close music", "open effects /data/Sound/Kubi.wav", "play crowd",
// "stop crowd", "pause music", "mode music". Its modes follow the commands
// (open -> Stopped, play -> Playing, stop -> Stopped, pause -> Paused,
// close -> NotOpen) and can be scripted, for instance to say that a track
// has run to its end.
class RecordingBackend final : public ChannelBackend {
  public:
    void close(Channel channel) override;
    bool open(Channel channel, const std::filesystem::path& file) override;
    void play(Channel channel) override;
    void stop(Channel channel) override;
    void pause(Channel channel) override;
    ChannelMode mode(Channel channel) override;

    // Scripting: the mode the channel reports from now on (until the next
    // command changes it).
    void setMode(Channel channel, ChannelMode mode);
    // Scripting: a file of this name (without its folder) cannot be opened
    // from now on, as a damaged file cannot; its open is written down and
    // fails, and the channel holds nothing.
    void refuseOpen(const std::string& fileName);

    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }

  private:
    ChannelMode& at(Channel channel) { return modes_[static_cast<std::size_t>(channel)]; }
    void record(const char* command, Channel channel, const std::string& extra = {});

    std::array<ChannelMode, 3> modes_{ChannelMode::NotOpen, ChannelMode::NotOpen,
                                      ChannelMode::NotOpen};
    std::vector<std::string> log_;
    std::vector<std::string> refused_;
};

} // namespace zelvoria::audio
