// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/state/game_state.h"
#include "core/state/save_table.h"

namespace zelvoria {
namespace {

template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};

// The places a field occupies: itself, or the used elements 1.. of an array.
template <class T> std::vector<const void*> placesOf(const T& field) {
    std::vector<const void*> out;
    if constexpr (IsArray<T>::value) {
        for (std::size_t i = 1; i < field.size(); ++i)
            out.push_back(&field[i]);
    } else {
        out.push_back(&field);
    }
    return out;
}

// Every field of the record is either written to the slot file, every used
// element of it, or marked as kept in memory only; and the save table
// points at nothing the field list does not name.
TEST(GameStateFields, EachFieldIsSavedOrMarkedMemoryOnly) {
    GameState s;
    const std::vector<SaveFieldRef> table = saveTable(s);
    EXPECT_EQ(table.size(), static_cast<std::size_t>(kSaveTableFields));
    std::set<const void*> saved;
    for (const SaveFieldRef& f : table)
        saved.insert(std::visit([](auto* p) { return static_cast<const void*>(p); }, f));

    // The own club's row and points are saved as Mypos and mypoints.
    const std::set<const void*> unusedElements = {&s.TeamPos[kOwnClub], &s.TeamPoints[kOwnClub]};

    std::set<const void*> named;
    std::set<std::string> names;
    forEachField(s, [&](const FieldInfo& info, const auto& field) {
        SCOPED_TRACE(info.name);
        EXPECT_TRUE(names.insert(info.name).second) << "named twice";
        for (const void* place : placesOf(field)) {
            named.insert(place);
            if (unusedElements.count(place) != 0) continue;
            if (info.storage == Storage::SaveFile) {
                EXPECT_EQ(saved.count(place), 1u) << "marked as saved, missing from the save table";
            } else {
                EXPECT_EQ(saved.count(place), 0u) << "marked memory-only, yet in the save table";
            }
        }
    });
    for (const void* place : saved)
        EXPECT_EQ(named.count(place), 1u) << "the save table writes an unused element";
}

} // namespace
} // namespace zelvoria
