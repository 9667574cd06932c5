#pragma once

#include <cstdint>
#include <string>

namespace zelvoria {

// The one port through which the rules talk to the outside world: the Qt
// game, the scripted test host and the headless simulator implement it.

enum class BoxIcon { Critical, Warning, Information, Question };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No };

// Named sound cues. Effects, music and crowd channels are the audio layer's
// business; the rules only say which cue sounds.
enum class Cue {
    // effects
    kubi,        // the generic click
    GiveSound,   // money handed over
    TMoney,      // money received
    mapa,        // bad news, refusals
    Koraki,      // approaching the referee
    cadran,      // dialling another president
    kabana,      // the trainer is fired
    FanSound,    // the fan club's money dialog opens
    locker,      // entering a dressing room
    itta,        // bad verdicts
    Execution,   // the shot of the usurer's men
    goall,       // a goal or good news (silences the crowd first)
    sfirizo,     // the referee's whistle (silences the crowd first)
    Phone,       // the phone rings
    Repairs,     // stadium works
    Tornavel,    // leaving the game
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
    MSo,         // crowd: play again without reopening
    CrowdStop,   // crowd: stop
};

// Screens the rules open and close.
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
    frmPlease,
    FrmFanClub,
    frmGoal,
    frmPrison,
    frmStadium,
    frmPrepar,
    frmScore,
    frmHof,
};

// What changed, so that screens can redraw their labels. A bit set.
enum Change : std::uint32_t {
    ChangeMoney = 1u << 0,
    ChangeWeek = 1u << 1,
    ChangePower = 1u << 2,
    ChangeMorale = 1u << 3,
    ChangeTable = 1u << 4,
    ChangeLists = 1u << 5,
    ChangeNextEvent = 1u << 6,
    ChangeFace = 1u << 7,
    ChangeBadge = 1u << 8,
    ChangeSkin = 1u << 9,
    ChangeMatch = 1u << 10,
    ChangeAll = 0xffffffffu,
};

class Host {
public:
    virtual ~Host() = default;
    // A modal message box; returns the button pressed.
    virtual BoxAnswer box(BoxIcon icon, BoxButtons buttons, const std::string& title,
                          const std::string& text) = 0;
    virtual void show(Screen screen) = 0;
    virtual void hide(Screen screen) = 0;
    virtual void cue(Cue cue) = 0;
    virtual void changed(std::uint32_t what) = 0;
};

// A host that does nothing and answers every box with its first button.
// Useful where a procedure must run without anyone watching.
class NullHost : public Host {
public:
    BoxAnswer box(BoxIcon, BoxButtons buttons, const std::string&, const std::string&) override;
    void show(Screen) override {}
    void hide(Screen) override {}
    void cue(Cue) override {}
    void changed(std::uint32_t) override {}
};

// The first button of a button set: Ok, Ok, Yes, Yes.
BoxAnswer firstButton(BoxButtons buttons);

} // namespace zelvoria
