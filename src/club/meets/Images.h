#pragma once
// The two small pictures of the invitation sheet, drawn from the program's
// own SVG: the sports passport and the scissors of the tear-off line.

#include <QImage>

namespace vako {

QImage imagePasseport();
QImage imageCiseaux();

} // namespace vako
