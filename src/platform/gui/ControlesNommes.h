#pragma once
// Controls given their object name as they are made: the windows are driven
// and checked by these names (the program's own control names).

#include <QPushButton>
#include <QString>

namespace vako::gui {

template <class W>
W* nomme(W* widget, const QString& nom)
{
    widget->setObjectName(nom);
    return widget;
}

// A named push button that Enter presses only when it has the focus.
inline QPushButton* bouton(const QString& texte, const QString& nom, QWidget* parent)
{
    auto* b = nomme(new QPushButton(texte, parent), nom);
    b->setAutoDefault(false);
    return b;
}

} // namespace vako::gui
