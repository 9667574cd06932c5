#include "core/affairs/disasters_hook.h"

namespace zelvoria {

void Desast(Game& g) {
    // Disasters arrive with their own work; for now no disaster ever strikes.
    g.s.check = 0;
}

} // namespace zelvoria
