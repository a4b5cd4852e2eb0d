#pragma once
// What the competition database class asks of the competition window: its
// caption, its competition menus, the unsaved work of its windows and the
// closing of its windows.
// The window implements it; tests use a recording one.

#include <QString>

namespace vako {

class CompetitionWindow {
public:
    virtual ~CompetitionWindow() = default;
    virtual void setCaption(const QString& caption) = 0;
    virtual QString caption() const = 0;
    virtual void Active_menus(bool enabled) = 0;
    virtual void Ferme_pages() = 0;
    // Before the competition closes: work typed and not saved in its
    // windows is saved or dropped as the user says. False when the user
    // keeps the competition open to go on with it.
    virtual bool Quitte_Saisies() { return true; }
};

} // namespace vako
