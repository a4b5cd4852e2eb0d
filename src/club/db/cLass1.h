#pragma once
// cLass1: the age group of a year of birth, from table Années of the
// categories file, and the first-capital form of a text.

#include "club/db/FichierCategories.h"
#include "platform/dialogs/Dialogs.h"

#include <QString>

namespace vako {

class cLass1 {
public:
    explicit cLass1(Dialogs& ui) : m_ui(ui) {}

    // The last text put in first-capital form (Maj1lettre, Cherche_cat).
    QString Maj1lettretxt;

    // First character in capitals, the others in lower case; kept in
    // Maj1lettretxt as well.
    void Maj1lettre(QString& texte);

    // The age group of `annee` (empty when none matches), read from the
    // categories file; a failure shows "Une erreur c'est produite. Essayer
    // de nouveau" and leaves `cat` empty.
    void Cherche_cat(float annee, QString& cat);

    // The same on rows already read (FichierCategories::lireAnnees): a row
    // holding the year gives its group at once; otherwise the last row
    // whose first year is not before it, the groups taken youngest first.
    static QString Cherche_cat(const QList<LigneAnnees>& lignes, float annee);

private:
    Dialogs& m_ui;
};

} // namespace vako
