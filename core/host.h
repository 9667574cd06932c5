// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/questions.h"

namespace zelvoria {

// The one port through which the rules talk to the outside world: the Qt
// game, the scripted test host and the headless simulator implement it.

// None: a box with no icon at all.
enum class BoxIcon { Critical, Warning, Information, Question, None };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No };

// Named sound cues. Effects, music and crowd channels are the audio layer's
// business; the rules only say which cue sounds.
enum class Cue {
    // effects
    kubi,      // the generic click
    GiveSound, // money handed over
    TMoney,    // money received
    mapa,      // bad news, refusals
    Koraki,    // approaching the referee
    cadran,    // dialling another president
    kabana,    // the trainer is fired
    FanSound,  // the fan club's money dialog opens
    locker,    // entering a dressing room
    itta,      // bad verdicts
    Execution, // the shot of the usurer's men
    goall,     // a goal or good news (silences the crowd first)
    sfirizo,   // the referee's whistle (silences the crowd first)
    Phone,     // the phone rings
    Repairs,   // stadium works
    Tornavel,  // leaving the game
    // music
    salsa,
    music1,
    music2,
    music3,
    music4,
    Ektakto,
    Champ,
    TheEnd,
    // crowd
    Matchsound1,
    Matchsound2,
    Matchsound3,
    Matchsound4,
    MSo,       // crowd: play again without reopening
    CrowdStop, // crowd: stop
};

// The game's screens, each a window of its own. The rules open and close
// them through the host; the game's shell holds one row per screen.
enum class Screen {
    frmMainW,
    frmWelcome,
    FrmTeamOwner,
    frmOptions,
    frmSave,
    frmLoadGame,
    Frmwait,
    frmSchedule,
    frmFull,
    frmTeampowers,
    frmLInfo,
    FrmMatchday,
    frmNews,
    frmGoal,
    frmPrison,
    frmPrepar,
    frmScore,
    frmHof,
    frmFina,
    frmEdit,
    frmStadium,
    FrmFanClub,
    frmGive,
    frmSponsor,
    frmAgent,    // the blackmailer: pay, or go to court
    frmTrial,    // the court
    frmDisaster, // an urgent message: a disaster of the president's own
    FrmInformer, // an urgent message: the rivals buy the referees
    frmloan,
    frmPlease,
    frmUefa1, // the European draw screens, one per stage
    frmUefa2,
    frmUefa3,
    frmUefa4,
    frmUefa5,
    frmCl,      // the Champions League group
    frmCup,     // the Champions League trophy
    frmCupU,    // the UEFA cup trophy
    frmHistory, // the career's history; the last screen: kScreenCount follows it
};

// How many screens there are: one past the last above.
inline constexpr std::size_t kScreenCount = static_cast<std::size_t>(Screen::frmHistory) + 1;

// What changed, so that screens can redraw their labels.
enum class Change : std::uint32_t {
    Money = 1u << 0,
    Week = 1u << 1,
    Power = 1u << 2,
    Morale = 1u << 3,
    Table = 1u << 4,
    Lists = 1u << 5,
    NextEvent = 1u << 6,
    Face = 1u << 7,
    Badge = 1u << 8,
    Skin = 1u << 9, // the stadium's condition chose another skin folder
    Match = 1u << 10,
};

// A set of changes. The skin is never part of "everything": only a new
// skin folder reloads the pictures.
class Changes {
  public:
    constexpr Changes() = default;
    constexpr Changes(Change change) : bits_(static_cast<std::uint32_t>(change)) {}

    // Every change of the record's figures, lists and screens; not the skin.
    static constexpr Changes all() {
        Changes every;
        for (Change c :
             {Change::Money, Change::Week, Change::Power, Change::Morale, Change::Table,
              Change::Lists, Change::NextEvent, Change::Face, Change::Badge, Change::Match})
            every |= c;
        return every;
    }

    constexpr bool has(Change change) const {
        return (bits_ & static_cast<std::uint32_t>(change)) != 0;
    }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr explicit operator bool() const { return bits_ != 0; }
    constexpr std::uint32_t bits() const { return bits_; }

    constexpr Changes& operator|=(Changes other) {
        bits_ |= other.bits_;
        return *this;
    }
    friend constexpr Changes operator|(Changes a, Changes b) { return a |= b; }
    friend constexpr Changes operator&(Changes a, Changes b) {
        Changes both;
        both.bits_ = a.bits_ & b.bits_;
        return both;
    }
    friend constexpr bool operator==(Changes, Changes) = default;

  private:
    std::uint32_t bits_ = 0;
};

constexpr Changes operator|(Change a, Change b) {
    return Changes(a) | Changes(b);
}

class Host {
  public:
    virtual ~Host() = default;
    // A modal message box, named by the question it asks; returns the
    // button pressed.
    virtual BoxAnswer box(Question id, BoxIcon icon, BoxButtons buttons, const std::string& title,
                          const std::string& text) = 0;
    virtual void show(Screen screen) = 0;
    virtual void hide(Screen screen) = 0;
    virtual void cue(Cue cue) = 0;
    virtual void changed(Changes what) = 0;
};

// A host that does nothing and answers every box with its first button.
// Useful where a procedure must run without anyone watching.
class NullHost : public Host {
  public:
    BoxAnswer box(Question, BoxIcon, BoxButtons buttons, const std::string&,
                  const std::string&) override;
    void show(Screen) override {}
    void hide(Screen) override {}
    void cue(Cue) override {}
    void changed(Changes) override {}
};

// The first button of a button set: Ok, Ok, Yes, Yes.
BoxAnswer firstButton(BoxButtons buttons);

} // namespace zelvoria
