#pragma once
// Rewrites the text of a box when it loses the focus (name case, capitals,
// a default text for an empty box).

#include <functional>

class QLineEdit;
class QString;

namespace vako::gui {

void surSortie(QLineEdit* boite, std::function<QString(const QString&)> reecrit);

} // namespace vako::gui
