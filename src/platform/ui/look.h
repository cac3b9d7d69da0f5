#pragma once

#include <QPixmap>

namespace quimbara::ui {

// Gives the running application its style sheet, font, icon and Spanish standard texts.
void applyLook();

// The program's mark, `side` pixels square.
QPixmap emblem(int side);

}  // namespace quimbara::ui
