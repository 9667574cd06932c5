// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zelvoria {

// A drop-down list of the main screen held as data: its entries and the
// selected position (-1 = nothing selected).
struct ComboList {
    std::vector<std::string> items;
    int selected = -1;

    const std::string* current() const {
        return (selected >= 0 && selected < static_cast<int>(items.size())) ? &items[selected]
                                                                            : nullptr;
    }
    void clear() {
        items.clear();
        selected = -1;
    }
};

// One row of the league table on the main screen (lblp1 / lblpoint).
struct TableRow {
    std::string name;
    int points = 0;
};

// Number of captions Label2(0..k) of the European draw screens frmUefa1..5.
constexpr std::array<int, 6> kDrawCaptionCount = {0, 33, 17, 9, 5, 3};

// The main screen's lists, which hold game data the record does not.
struct Lists {
    ComboList CboSquad;             // the 16 squad texts, first to last; an empty slot is ""
    ComboList CboTrainer;           // the club's trainer (its only entry)
    ComboList cboTrainers;          // the trainer market
    ComboList cboTransfer;          // the transfer list
    ComboList CboOrders;            // the five match orders
    ComboList CboCall;              // the other clubs' presidents, for the phone
    std::vector<std::string> List1; // European pool; first item the own club
    std::vector<std::string> List2; // second pool list
    // The all-teams screen's lists Combo1..Combo17 (index 1..17): the eight
    // other pairings of each matchday as "home - away".
    std::array<std::vector<std::string>, 18> fixtureLists{};
    // League table rows 1..18 (index 0 unused).
    std::array<TableRow, 19> table{};
    // Captions of the European draw screens frmUefa1..frmUefa5 (index 1..5).
    std::array<std::vector<std::string>, 6> drawCaptions{};

    Lists() {
        for (std::size_t stage = 1; stage < drawCaptions.size(); ++stage) {
            drawCaptions[stage].assign(static_cast<std::size_t>(kDrawCaptionCount[stage]), "");
        }
    }
};

} // namespace zelvoria
