#pragma once
// The years of birth the recap sheets offer, read from table Années of the
// categories file: the file is only read (never created or completed
// here), and a file missing, empty or unreadable gives no year at all.

#include "club/db/FichierCategories.h"
#include "club/reports/OptionsRecap.h"

#include <QList>

namespace vako {

// The rows of Années, youngest group first; none when the file cannot be read.
QList<LigneAnnees> lireAnneesRecap();

// The seventeen year boxes filled from those rows (empty where the group
// has no such year).
std::array<QString, OptionsRecap::NbAnnees> anneesRecap();

} // namespace vako
