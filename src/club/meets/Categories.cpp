/*
 * Reads the age-category rows of the meets and tests a birth year or an age-group name against
 * them; every test treats -1 as no year.
 */
#include "club/meets/Categories.h"

#include <QStringList>

namespace vako {

QList<LigneAnnees> lireCategoriesRencontre(Dialogs& ui)
{
    FichierCategories fichier(ui);
    auto db = fichier.ouvre();
    QList<LigneAnnees> lignes = FichierCategories::lireAnnees(*db);
    db->close();
    return lignes;
}

bool neDansAnnees(const LigneAnnees& l, int annee)
{
    // -1 marks an unset year, so it never matches, not even an unset column.
    return annee != -1 && (l.annee1 == annee || l.annee2 == annee || l.annee3 == annee);
}

int paireDuGroupe(const QString& groupe)
{
    static const QStringList paires{QStringLiteral("poussinet"), QStringLiteral("poussin"), QStringLiteral("benjamin"),
                                    QStringLiteral("minime"), QStringLiteral("cadet"), QStringLiteral("junior"),
                                    QStringLiteral("senior")};
    // The lookup ignores case, and any name outside the list gives -1.
    return paires.indexOf(groupe.toLower());
}

bool appartient(const LigneAnnees& l, int annee)
{
    if (neDansAnnees(l, annee))
        return true;
    // Example: a row whose only year is annee1 = 2005 takes 2003 but not 2006.
    return l.annee2 == -1 && l.annee3 == -1 && l.annee1 != -1 && annee != -1 && annee < l.annee1;
}

} // namespace vako
