/*
 * Keeps the seventeen year boxes of the age categories. A fixed table gives each box its export
 * label, group and rank within the group, and every conversion walks that table by index. Loading
 * reads the rows of the categories file and maps each group's three year columns onto the boxes.
 * Saving checks every box, writes one row per group inside a transaction, then rewrites the export
 * file.
 */
#include "club/db/CategoriesAge.h"

#include "app/ProgramFolders.h"
#include "common/EngineErrors.h"
#include "platform/db/Recordset.h"
#include "platform/files/AtomicFile.h"

#include <QDir>

namespace vako {

QString CategoriesAge::cheminExport()
{
    return ProgramFolders::path(QStringLiteral("program/fichcomm/catage.vak"));
}

const std::array<BoiteAnnee, CategoriesAge::NbBoites>& CategoriesAge::boites()
{
    // Groups with several boxes list them by rising rank, and the rank picks the year column the
    // box maps to.
    static const std::array<BoiteAnnee, NbBoites> b{{
        {QStringLiteral("Baby 1"), QStringLiteral("Baby 1ère année"), QStringLiteral("Baby"), 1},
        {QStringLiteral("Baby 2"), QStringLiteral("Baby 2nd année"), QStringLiteral("Baby"), 2},
        {QStringLiteral("Baby 3"), QStringLiteral("Baby 3ème année"), QStringLiteral("Baby"), 3},
        {QStringLiteral("Poussinets 1"), QStringLiteral("Poussinet 1ère année"), QStringLiteral("Poussinet"), 1},
        {QStringLiteral("Poussinets 2"), QStringLiteral("Poussinet 2nd année"), QStringLiteral("Poussinet"), 2},
        {QStringLiteral("Poussins 1"), QStringLiteral("Poussin 1ère année"), QStringLiteral("Poussin"), 1},
        {QStringLiteral("Poussins 2"), QStringLiteral("Poussin 2nd année"), QStringLiteral("Poussin"), 2},
        {QStringLiteral("Benjamins 1"), QStringLiteral("Benjamin 1ère année"), QStringLiteral("Benjamin"), 1},
        {QStringLiteral("Bebjamins 2"), QStringLiteral("Benjamin 2nd année"), QStringLiteral("Benjamin"), 2},
        {QStringLiteral("Minimes 1"), QStringLiteral("Minime 1ère année"), QStringLiteral("Minime"), 1},
        {QStringLiteral("Minimes 2"), QStringLiteral("Minime 2nd année"), QStringLiteral("Minime"), 2},
        {QStringLiteral("Cadets 1"), QStringLiteral("Cadet 1ère année"), QStringLiteral("Cadet"), 1},
        {QStringLiteral("Cadets 2"), QStringLiteral("Cadet 2nd année"), QStringLiteral("Cadet"), 2},
        {QStringLiteral("Juniors 1"), QStringLiteral("Junior 1ère année"), QStringLiteral("Junior"), 1},
        {QStringLiteral("Juniors 2"), QStringLiteral("Junior 2nd année"), QStringLiteral("Junior"), 2},
        {QStringLiteral("Juniors 3 "), QStringLiteral("Junior 3ème année"), QStringLiteral("Junior"), 3},
        {QStringLiteral("Seniors à partir de"), QStringLiteral("Senior"), QStringLiteral("Senior"), 1},
    }};
    return b;
}

bool CategoriesAge::anneeValide(const QString& texte)
{
    if (texte.size() != 4)
        return false;
    // Only the ASCII digits 0 to 9 pass; a sign, a space or a length other than four fails.
    for (const QChar c : texte)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QStringList CategoriesAge::calcule(int baby1)
{
    QStringList annees;
    for (int i = 0; i < NbBoites; ++i)
        annees << QString::number(baby1 - i);
    return annees;
}

QByteArray CategoriesAge::texteExport(const QStringList& annees)
{
    QString texte;
    for (int i = 0; i < NbBoites; ++i) {
        const BoiteAnnee& b = boites()[i];
        // Each box adds three lines ending in CR LF, so 17 boxes give 51 lines; a missing year is
        // written as an empty line.
        texte += annees.value(i) + QStringLiteral("\r\n") + b.libelle + QStringLiteral("\r\n") + b.groupe
                 + QStringLiteral("\r\n");
    }
    return texte.toUtf8();
}

QStringList CategoriesAge::anneesDesBoites(const QList<LigneAnnees>& lignes)
{
    // Starts with seventeen empty strings, so a box whose group has no row stays empty.
    QStringList annees(NbBoites);
    for (int i = 0; i < NbBoites; ++i) {
        const BoiteAnnee& b = boites()[i];
        for (const LigneAnnees& l : lignes) {
            if (l.groupe.compare(b.groupe, Qt::CaseInsensitive) != 0)
                continue;
            // The rank chooses the column: the Baby 3 box reads annee3, and the Senior box reads
            // annee1.
            const int annee = b.rang == 1 ? l.annee1 : b.rang == 2 ? l.annee2 : l.annee3;
            // -1 marks a year the group does not use and leaves the box as it was; a later row of
            // the same group with a real year overrides an earlier one.
            if (annee != -1)
                annees[i] = QString::number(annee);
        }
    }
    return annees;
}

QStringList CategoriesAge::charger()
{
    QStringList annees(NbBoites);
    try {
        FichierCategories fichier(m_ui);
        std::unique_ptr<dao::Database> db = fichier.ouvre();
        // The file is closed only after a successful read; on an engine error the boxes stay
        // empty.
        annees = anneesDesBoites(FichierCategories::lireAnnees(*db));
        db->close();
    } catch (const dao::DaoError& e) {
        reportEngineError(m_ui, e);
    }
    return annees;
}

bool CategoriesAge::enregistrer(const QStringList& annees)
{
    Dialogs& ui = m_ui;
    for (int i = 0; i < NbBoites; ++i) {
        // value() gives an empty string past the end of a short list, so fewer than seventeen
        // years fail here, before anything is opened.
        if (!anneeValide(annees.value(i))) {
            ui.inform(QStringLiteral("L'année n'est pas valide : 4 chiffres."));
            return false;
        }
    }
    try {
        FichierCategories fichier(m_ui);
        std::unique_ptr<dao::Database> db = fichier.ouvre();
        dao::Transaction transaction(*db);
        for (const QString& groupe : FichierCategories::groupes()) {
            // Ranks the group has no box for stay -1; for example, the Senior row stores its year
            // in Année1 and -1 in the other two.
            int an[3] = {-1, -1, -1};
            for (int i = 0; i < NbBoites; ++i)
                if (boites()[i].groupe == groupe)
                    an[boites()[i].rang - 1] = annees.at(i).toInt();
            const QVariantList valeurs{an[0], an[1], an[2], groupe};
            const int modifiees = db->execute(
                QStringLiteral("UPDATE [Années] SET [Année1] = ?, [Année2] = ?, [Année3] = ? "
                               "WHERE [Catégorie_années] = ?"),
                valeurs);
            // No row matched the group, so it is added with the same four values, in the order of
            // the INSERT columns.
            if (modifiees == 0)
                db->execute(QStringLiteral("INSERT INTO [Années] ([Année1], [Année2], [Année3], [Catégorie_années]) "
                                           "VALUES (?, ?, ?, ?)"),
                            valeurs);
        }
        // The commit comes only after every group is written; an engine error before this point
        // skips it and returns false.
        transaction.commit();
        db->close();
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
        return false;
    }
    // The export is written only after the commit, so a failed file write leaves the rows saved
    // and still answers true.
    if (!writeFileAtomically(cheminExport(), texteExport(annees)))
        ui.inform(QStringLiteral("Les années sont enregistrées, mais le fichier %1 n'a pas pu être écrit.")
                      .arg(QDir::toNativeSeparators(cheminExport())),
                  MsgIcon::Exclamation);
    return true;
}

} // namespace vako
