// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/channel_backend.h"

namespace zelvoria::audio {

// Gives the lowercase word that RecordingBackend puts into its log lines, as in "play music"; a
// value outside the three enumerators falls through to "?".
const char* channelName(Channel channel) {
    switch (channel) {
    case Channel::Effects:
        return "effects";
    case Channel::Music:
        return "music";
    case Channel::Crowd:
        return "crowd";
    }
    return "?";
}

// Like channelName, a value outside the four modes yields "?" rather than nothing to print.
const char* modeName(ChannelMode mode) {
    switch (mode) {
    case ChannelMode::NotOpen:
        return "not open";
    case ChannelMode::Stopped:
        return "stopped";
    case ChannelMode::Playing:
        return "playing";
    case ChannelMode::Paused:
        return "paused";
    }
    return "?";
}

} // namespace zelvoria::audio
