// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sound_system.h"

#include "core/paths.h"

#include <iterator>
#include <utility>

namespace zelvoria::audio {

// Maps each cue to its channel and a file name, whose letter case is kept as written (Shoot.Wav).
// MSo and CrowdStop carry no file, so play() handles them without opening anything. A value
// outside the enumerators yields Effects with no file, which plays nothing.
CueSound cueSound(Cue cue) {
    switch (cue) {
    case Cue::kubi:
        return {Channel::Effects, "Kubi.wav"};
    case Cue::GiveSound:
        return {Channel::Effects, "lefta.wav"};
    case Cue::TMoney:
        return {Channel::Effects, "TMoney.wav"};
    case Cue::mapa:
        return {Channel::Effects, "mapa.wav"};
    case Cue::Koraki:
        return {Channel::Effects, "Koraki.wav"};
    case Cue::cadran:
        return {Channel::Effects, "cadran.wav"};
    case Cue::kabana:
        return {Channel::Effects, "kabana.wav"};
    case Cue::FanSound:
        return {Channel::Effects, "FSound.wav"};
    case Cue::locker:
        return {Channel::Effects, "locker.wav"};
    case Cue::itta:
        return {Channel::Effects, "itta.wav"};
    case Cue::Execution:
        return {Channel::Effects, "Shoot.Wav"};
    case Cue::goall:
        return {Channel::Effects, "goal.wav"};
    case Cue::sfirizo:
        return {Channel::Effects, "sfirizo.wav"};
    case Cue::Phone:
        return {Channel::Effects, "phone.wav"};
    case Cue::Repairs:
        return {Channel::Effects, "repairs.wav"};
    case Cue::Tornavel:
        return {Channel::Effects, "Tornavel.wav"};
    case Cue::salsa:
        return {Channel::Music, "music0.mid"};
    case Cue::music1:
        return {Channel::Music, "music1.mid"};
    case Cue::music2:
        return {Channel::Music, "music2.mid"};
    case Cue::music3:
        return {Channel::Music, "music3.mid"};
    case Cue::music4:
        return {Channel::Music, "music4.mid"};
    case Cue::Ektakto:
        return {Channel::Music, "Ektakto.mid"};
    case Cue::Champ:
        return {Channel::Music, "Champ.mid"};
    case Cue::TheEnd:
        return {Channel::Music, "TheEnd.mid"};
    case Cue::Matchsound1:
        return {Channel::Crowd, "SC1.wav"};
    case Cue::Matchsound2:
        return {Channel::Crowd, "SC2.wav"};
    case Cue::Matchsound3:
        return {Channel::Crowd, "SC3.wav"};
    case Cue::Matchsound4:
        return {Channel::Crowd, "SC4.wav"};
    case Cue::MSo:
        return {Channel::Crowd, nullptr};
    case Cue::CrowdStop:
        return {Channel::Crowd, nullptr};
    }
    return {Channel::Effects, nullptr};
}

SoundSystem::SoundSystem(ChannelBackend& backend, Random& random, std::filesystem::path dataDir)
    : backend_(backend), random_(random), dataDir_(std::move(dataDir)) {}

bool SoundSystem::playFile(Channel channel, const char* file) {
    // Closing first cuts off whatever the channel was playing, so a channel
    // never sounds two files at once, even when the new one is missing.
    backend_.close(channel);
    // The file is looked up under dataDir/Sound on every call. An empty result means the file is
    // not there, and the backend is then never asked to open it.
    const auto path = resolveNoCase(dataDir_, std::filesystem::path("Sound") / file);
    const bool opened = path && backend_.open(channel, *path);
    if (opened) {
        backend_.play(channel);
    } else if ((!path || !backend_.silent()) && fileFailed_) {
        fileFailed_(std::string("Sound/") + file);
    }
    // Only the music channel keeps this flag, for musicRotationTick: it becomes true after a
    // failed open and false after a successful one. Failures on effects or the crowd leave it
    // alone.
    if (channel == Channel::Music) musicOpenFailed_ = !opened;
    return opened;
}

void SoundSystem::play(Cue cue) {
    switch (cue) {
    // MSo resumes the crowd file that is already loaded, without closing or reopening it, so the
    // crowd carries on where CrowdStop or a goal halted it.
    case Cue::MSo:
        backend_.play(Channel::Crowd);
        return;
    case Cue::CrowdStop:
        backend_.stop(Channel::Crowd);
        return;
    // These two stop the crowd and then break to the file lookup below. Their effect plays on the
    // Effects channel, so the crowd's file stays loaded for a later MSo.
    case Cue::goall:
    case Cue::sfirizo:
        // A goal or a whistle silences the crowd until it is told to play on.
        backend_.stop(Channel::Crowd);
        break;
    case Cue::kubi:
    case Cue::GiveSound:
    case Cue::TMoney:
    case Cue::mapa:
    case Cue::Koraki:
    case Cue::cadran:
    case Cue::kabana:
    case Cue::FanSound:
    case Cue::locker:
    case Cue::itta:
    case Cue::Execution:
    case Cue::Phone:
    case Cue::Repairs:
    case Cue::Tornavel:
    case Cue::salsa:
    case Cue::music1:
    case Cue::music2:
    case Cue::music3:
    case Cue::music4:
    case Cue::Ektakto:
    case Cue::Champ:
    case Cue::TheEnd:
    case Cue::Matchsound1:
    case Cue::Matchsound2:
    case Cue::Matchsound3:
    case Cue::Matchsound4:
        // Every other cue only plays its file.
        break;
    }
    const CueSound sound = cueSound(cue);
    if (sound.file) playFile(sound.channel, sound.file);
}

void SoundSystem::musicRotationTick() {
    // An interval of 0 means toggleMusic switched the music off; the tick then does not even poll
    // the backend.
    if (rotationIntervalMs_ == 0) return;
    const ChannelMode mode = backend_.mode(Channel::Music);
    // Holding nothing after a failed open is where the last piece would have
    // ended: the rotation goes on from there.
    const bool failed = mode == ChannelMode::NotOpen && musicOpenFailed_;
    // Playing and Paused return here, and so does NotOpen unless the last music open failed.
    // Stopped, which includes a piece that ran to its end, goes on to start a new piece.
    if (mode != ChannelMode::Stopped && !failed) return;
    static constexpr Cue pieces[] = {Cue::salsa, Cue::music1, Cue::music2, Cue::music3,
                                     Cue::music4};
    constexpr int count = static_cast<int>(std::size(pieces));
    const int drawn = random_.d(count) - 1;
    // Tries up to five pieces, starting at index drawn and wrapping around. With drawn 3 the order
    // is music3, music4, salsa, music1, music2. The first piece that opens ends the tick. If none
    // opens, musicOpenFailed_ stays true, so the next tick tries again.
    for (int k = 0; k < count; ++k) {
        const CueSound piece = cueSound(pieces[(drawn + k) % count]);
        if (playFile(piece.channel, piece.file)) return;
    }
}

void SoundSystem::toggleMusic() {
    // Off pauses rather than closes, so the piece stays loaded and reads Paused. With the interval
    // at 0, the rotation does nothing until the music is switched back on.
    if (nomu_ == 0) {
        rotationIntervalMs_ = 0;
        nomu_ = 1;
        backend_.pause(Channel::Music);
    } else {
        // On plays salsa through play(), which closes the music channel and reopens the file, so
        // it starts from the beginning rather than resuming the paused piece.
        rotationIntervalMs_ = kRotationIntervalMs;
        play(Cue::salsa);
        nomu_ = 0;
    }
}

} // namespace zelvoria::audio
