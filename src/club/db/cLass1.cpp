/*
 * Finds the age group of a year of birth. The instance method reads Années in group order from the
 * categories file and passes the rows to the static search. Maj1lettre capitalises a text and
 * records it.
 */
#include "club/db/cLass1.h"

#include "common/EngineErrors.h"
#include "platform/db/Workspace.h"

namespace vako {

void cLass1::Maj1lettre(QString& texte)
{
    if (!texte.isEmpty())
        texte = texte.left(1).toUpper() + texte.mid(1).toLower();
    Maj1lettretxt = texte;
}

QString cLass1::Cherche_cat(const QList<LigneAnnees>& lignes, float annee)
{
    QString trouve;
    for (const LigneAnnees& l : lignes) {
        if (annee == l.annee1 || annee == l.annee2 || annee == l.annee3)
            return l.groupe;
        // Example: Minime with first year 2010 then Cadet with 2008, and a year 2009 held by
        // neither. Minime is kept, Cadet is not, so the result is Minime; a -1 year never matches
        // a real year.
        if (annee <= l.annee1)
            trouve = l.groupe;
    }
    return trouve;
}

void cLass1::Cherche_cat(float annee, QString& cat)
{
    cat.clear();
    try {
        std::unique_ptr<dao::Database> db = dao::Workspace::defaultWorkspace().openDatabase(
            FichierCategories::chemin(), false, true);
        cat = Cherche_cat(FichierCategories::lireAnnees(*db), annee);
        db->close();
    } catch (const dao::DaoError& e) {
        logEngineError(e, "Cherche_cat");
        m_ui.inform(QStringLiteral("Une erreur c'est produite. Essayer de nouveau"), MsgIcon::None,
                    QStringLiteral("Recherche de la catégorie d'age"));
        return;
    }
    // Only Maj1lettretxt receives the capitalised group; cat keeps the spelling stored in Années.
    QString forme = cat;
    Maj1lettre(forme);
}

} // namespace vako
