#include "core/shell/clicks.h"

namespace zelvoria {

void kubi(Game& g) {
    g.host->cue(Cue::kubi);
}

void openScreen(Game& g, Screen screen) {
    kubi(g);
    g.host->show(screen);
}

void closeScreen(Game& g, Screen screen) {
    kubi(g);
    g.host->hide(screen);
}

} // namespace zelvoria
