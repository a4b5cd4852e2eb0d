#pragma once
// Keeps the titles of the dialogs whole: a dialog about to be shown is made
// at least as wide as its title needs in the title bar (a small dialog sized
// to its controls alone would cut it, e.g. "Nouvelle catégorie de poids").

#include <QString>

class QDialog;

namespace vako {

// Width a window needs for `title` in its title bar: the text in the bold
// application font, plus room for the icon and the title bar buttons.
int titleBarWidth(const QString& title);

// Widens `dialog` to titleBarWidth() of its title when narrower; a fixed
// size dialog stays fixed (at the new width).
void fitTitle(QDialog& dialog);

// Applies fitTitle() to every dialog of the application when it is shown;
// run once at start-up, after the application object exists.
void installDialogTitleWidth();

} // namespace vako
