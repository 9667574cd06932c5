// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/club/transfers.h"

#include <array>
#include <string>
#include <utility>

#include "core/shell/clicks.h"
#include "core/state/strength.h"

namespace zelvoria {

namespace {

// Ability by position in cboTransfer. The text of position 35 shows 5%, but
// the player is worth 10.
constexpr std::array<int, kTransferMarketSize> kTransferAbility = {
    80,  70, 50, 55, 45, 90, 30, 60, 70, 10,  60, 65, 10, 45, 60, 90,  70, 95,  35,
    100, 75, 40, 80, 95, 65, 70, 95, 50, 100, 95, 75, 55, 85, 60, 100, 10, 100, 100};

// Price in millions by position in cboTrainers.
constexpr std::array<int, kTrainerMarketSize> kTrainerPriceMillions = {
    50, 85, 65, 45, 30, 55, 50, 70, 25, 45, 60, 75, 80, 100, 60, 35, 55, 40, 95};

// The selected entry of a list, when it has text.
std::optional<int> chosenEntry(const ComboList& list) {
    const std::string* text = list.current();
    if (text == nullptr || text->empty()) return std::nullopt;
    return list.selected;
}

// Replaces an entry in place. A combo box loses its selection when the
// selected entry is removed, so the new entry is not selected.
void replaceEntry(ComboList& list, int position, std::string text) {
    list.items[static_cast<std::size_t>(position)] = std::move(text);
    if (list.selected == position) list.selected = -1;
}

bool refuse(Game& g, Question id, const char* title, const char* text) {
    g.host->box(id, BoxIcon::Critical, BoxButtons::Ok, title, text);
    return false;
}

bool askPrice(Game& g, Question id, const char* title, const std::string& text) {
    return g.host->box(id, BoxIcon::Question, BoxButtons::YesNo, title, text) == BoxAnswer::Yes;
}

Currency priceOf(int ability) {
    return Currency(std::int64_t{ability} * kPricePerAbility);
}

} // namespace

std::optional<int> transferAbility(int position) {
    if (position < 0 || position >= kTransferMarketSize) return std::nullopt;
    return kTransferAbility[static_cast<std::size_t>(position)];
}

std::optional<Currency> trainerPrice(int position) {
    if (position < 0 || position >= kTrainerMarketSize) return std::nullopt;
    return priceOf(kTrainerPriceMillions[static_cast<std::size_t>(position)]);
}

std::optional<int> lowestEmptySlot(const GameState& s) {
    for (int k = 1; k <= kSquadSize; ++k) {
        if (s.Tplayer[k] == 0) return k;
    }
    return std::nullopt;
}

bool buyPlayer(Game& g) {
    GameState& s = g.s;
    Lists& l = g.lists;
    kubi(g);
    // A position the market never had is as good as a blank entry.
    const std::optional<int> chosen = chosenEntry(l.cboTransfer);
    if (!chosen || !transferAbility(*chosen)) {
        return refuse(g, Question::TransferNoneChosen, kBuyTitle, kBuyNoneChosen);
    }
    // A squad whose count and slots disagree (an edited save) is full when
    // no slot is free.
    if (s.Players >= kSquadSize || !lowestEmptySlot(s)) {
        return refuse(g, Question::TransferSquadFull, kBuyTitle, kBuySquadFull);
    }
    s.n = *chosen;
    s.Tran = *transferAbility(s.n);
    s.offer = priceOf(s.Tran);
    if (!askPrice(g, Question::TransferPrice, kPlayerSaysTitle, "Θέλω " + s.offer.plain())) {
        return false;
    }
    if (s.Money < s.offer) {
        g.host->cue(Cue::mapa);
        return refuse(g, Question::TransferNoCash, kPlayerSaysTitle, kPlayerWantsCash);
    }
    g.host->cue(Cue::GiveSound);
    const int slot = *lowestEmptySlot(s);
    s.Tplayer[slot] = s.Tran;
    s.Emp = slot - 1;
    s.Money -= s.offer;
    std::string text = l.cboTransfer.items[static_cast<std::size_t>(s.n)];
    replaceEntry(l.CboSquad, s.Emp, std::move(text));
    replaceEntry(l.cboTransfer, s.n, std::string());
    applyStrengthRule(s, PowerRounding::Nearest);
    s.Players += 1;
    g.host->changed(Change::Money | Change::Power | Change::Lists);
    return true;
}

bool sellPlayer(Game& g) {
    GameState& s = g.s;
    Lists& l = g.lists;
    kubi(g);
    // An entry beyond the sixteen slots holds no player.
    const std::optional<int> chosen = chosenEntry(l.CboSquad);
    if (!chosen || *chosen >= kSquadSize) {
        g.host->cue(Cue::mapa);
        return refuse(g, Question::SaleNoneChosen, kSellTitle, kSellNoneChosen);
    }
    // Never below the minimum, even from a squad that is already short.
    if (s.Players <= kMinimumSquad) {
        g.host->cue(Cue::mapa);
        return refuse(g, Question::SaleSquadMinimum, kSellTitle, kSellSquadMinimum);
    }
    s.m = *chosen;
    s.offer = priceOf(s.Tplayer[s.m + 1]);
    if (!askPrice(g, Question::SaleOffer, kSellTitle,
                  "Μας δίνουν " + s.offer.plain() + ". Να δεχτούμε;")) {
        return false;
    }
    s.Tplayer[s.m + 1] = 0;
    applyStrengthRule(s, PowerRounding::Nearest);
    g.host->cue(Cue::TMoney);
    s.Money += s.offer;
    replaceEntry(l.CboSquad, s.m, std::string());
    s.Players -= 1;
    g.host->changed(Change::Money | Change::Power | Change::Lists);
    return true;
}

bool hireTrainer(Game& g) {
    GameState& s = g.s;
    Lists& l = g.lists;
    kubi(g);
    const std::optional<int> chosen = chosenEntry(l.cboTrainers);
    if (!chosen || !trainerPrice(*chosen)) {
        return refuse(g, Question::TrainerNoneChosen, kHireTitle, kHireNoneChosen);
    }
    if (s.trainer > 0) {
        return refuse(g, Question::TrainerAlreadyHired, kHireTitle, kHireAlreadyOne);
    }
    s.m = *chosen;
    s.offer = *trainerPrice(s.m);
    if (!askPrice(g, Question::TrainerPrice, kTrainerSaysTitle, "Θέλω " + s.offer.plain())) {
        return false;
    }
    if (s.Money < s.offer) {
        g.host->cue(Cue::mapa);
        return refuse(g, Question::TrainerNoCash, kTrainerSaysTitle, kTrainerWantsCash);
    }
    g.host->cue(Cue::GiveSound);
    s.trainer = static_cast<int>(s.offer.whole() / kPricePerAbility);
    s.Money -= s.offer;
    // The club's list holds one trainer at most.
    l.CboTrainer.clear();
    l.CboTrainer.items.push_back(l.cboTrainers.items[static_cast<std::size_t>(s.m)]);
    l.CboTrainer.selected = 0;
    replaceEntry(l.cboTrainers, s.m, std::string());
    applyStrengthRule(s, PowerRounding::Nearest);
    g.host->changed(Change::Money | Change::Power | Change::Lists);
    return true;
}

bool fireTrainer(Game& g) {
    GameState& s = g.s;
    kubi(g);
    if (g.host->box(Question::TrainerFire, BoxIcon::Question, BoxButtons::YesNo, kFireTitle,
                    kFireQuestion) != BoxAnswer::Yes) {
        return false;
    }
    g.host->cue(Cue::kabana);
    g.lists.CboTrainer.clear();
    s.trainer = 0;
    applyStrengthRule(s, PowerRounding::Nearest);
    g.host->changed(Change::Power | Change::Lists);
    return true;
}

} // namespace zelvoria
