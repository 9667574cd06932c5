// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/career/career.h"

#include "core/affairs/disasters.h"
#include "core/game.h"

namespace zelvoria {

namespace {

// The count rises before the hook runs, so the call is counted even if the hook never returns
// normally.
void run(Game& g, const std::function<void(Game&)>& hook, int& count) {
    ++count;
    if (hook) hook(g);
}

} // namespace

void standardInformer(Game& g) {
    // This is the default of CareerHooks::informer and forwards to informer from
    // core/affairs/disasters.h.
    informer(g);
}

void standardTrialButton(Game& g) {
    // The trial image follows from the record; the main screen redraws it.
    g.host->changed(Change::NextEvent);
}

void callUefa(Game& g) {
    // Each call passes the hook and the counter of the same name, so the two stay paired.
    run(g, g.career.hooks.Uefa, g.career.calls.Uefa);
}

void callChampionsLeagueEntry(Game& g) {
    run(g, g.career.hooks.championsLeagueEntry, g.career.calls.championsLeagueEntry);
}

void callInformer(Game& g) {
    run(g, g.career.hooks.informer, g.career.calls.informer);
}

void callTrialButton(Game& g) {
    run(g, g.career.hooks.trialButton, g.career.calls.trialButton);
}

void callStartCredits(Game& g) {
    run(g, g.career.hooks.startCredits, g.career.calls.startCredits);
}

void callEndProgram(Game& g) {
    run(g, g.career.hooks.endProgram, g.career.calls.endProgram);
}

} // namespace zelvoria
