#pragma once
// What the competition database class asks of the competition window: its
// caption, its competition menus and the closing of the judoka entry window.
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
};

} // namespace vako
