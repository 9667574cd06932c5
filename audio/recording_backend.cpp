// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/recording_backend.h"

#include <algorithm>

namespace zelvoria::audio {

// Builds the line from the command, a space and the channel name, and adds the extra text only
// when it is non-empty: record("open", Channel::Effects, "/x/a.wav") gives "open effects
// /x/a.wav".
void RecordingBackend::record(const char* command, Channel channel, const std::string& extra) {
    std::string line = std::string(command) + " " + channelName(channel);
    if (!extra.empty()) line += " " + extra;
    log_.push_back(std::move(line));
}

void RecordingBackend::close(Channel channel) {
    record("close", channel);
    at(channel) = ChannelMode::NotOpen;
}

bool RecordingBackend::open(Channel channel, const std::filesystem::path& file) {
    record("open", channel, file.string());
    // The log gets the full path, but refusal compares only the file name, exactly: refusing
    // "Kubi.wav" fails Kubi.wav in any folder, while "kubi.wav" still opens.
    if (std::find(refused_.begin(), refused_.end(), file.filename().string()) != refused_.end()) {
        at(channel) = ChannelMode::NotOpen;
        return false;
    }
    at(channel) = ChannelMode::Stopped;
    return true;
}

void RecordingBackend::play(Channel channel) {
    record("play", channel);
    // Play on a NotOpen channel changes nothing, as the contract says; any other mode, Paused and
    // Stopped included, becomes Playing.
    if (at(channel) != ChannelMode::NotOpen) at(channel) = ChannelMode::Playing;
}

void RecordingBackend::stop(Channel channel) {
    record("stop", channel);
    if (at(channel) != ChannelMode::NotOpen) at(channel) = ChannelMode::Stopped;
}

void RecordingBackend::pause(Channel channel) {
    record("pause", channel);
    // Only a Playing channel turns Paused; pausing a Stopped or NotOpen channel is logged and
    // leaves the mode as it was.
    if (at(channel) == ChannelMode::Playing) at(channel) = ChannelMode::Paused;
}

ChannelMode RecordingBackend::mode(Channel channel) {
    // Queries are logged as well, so a test sees every poll of a channel's mode.
    record("mode", channel);
    return at(channel);
}

void RecordingBackend::setMode(Channel channel, ChannelMode mode) {
    at(channel) = mode;
}

void RecordingBackend::refuseOpen(const std::string& fileName) {
    refused_.push_back(fileName);
}

} // namespace zelvoria::audio
