#pragma once

#include "core/game.h"

namespace zelvoria {

// The president's private disasters of weeks 11, 21 and 30. Until the
// disasters are written this draws nothing and never takes over the week:
// it leaves check = 0, so the next-event click goes on.
void Desast(Game& g);

} // namespace zelvoria
