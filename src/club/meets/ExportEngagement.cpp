/*
 * Writes the entry list of a meet to a CSV file chosen by the user. Exporte_Liste fetches the
 * entrants grouped by category, asks for the file name and, if the file exists, for leave to
 * replace it. It then writes the whole text built by texte in one call. texte emits one line per
 * entrant in category order, carrying the club name and the age-group label that etiquette derives
 * from the group and the licence's first letter. A database error or a failed write ends the
 * export with a message and false.
 */
#include "club/meets/ExportEngagement.h"

#include "app/ClubIdentity.h"
#include "club/meets/Csv.h"
#include "common/EngineErrors.h"
#include "common/FileName.h"
#include "settings/TextFiles.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>

namespace vako::ExportEngagement {

QString etiquette(const QString& groupe, const QString& licence)
{
    static const QHash<QString, QPair<QString, QString>> table{
        {QStringLiteral("baby"), {QStringLiteral("Baby G"), QStringLiteral("Baby F")}},
        {QStringLiteral("poussinet"), {QStringLiteral("Poussinet"), QStringLiteral("Poussinette")}},
        {QStringLiteral("poussin"), {QStringLiteral("Poussin"), QStringLiteral("Poussine")}},
        {QStringLiteral("benjamin"), {QStringLiteral("Benjamin"), QStringLiteral("Benjamine")}},
        {QStringLiteral("minime"), {QStringLiteral("Minime G"), QStringLiteral("Minime F")}},
        {QStringLiteral("cadet"), {QStringLiteral("Cadet"), QStringLiteral("Cadette")}},
        {QStringLiteral("junior"), {QStringLiteral("Junior G"), QStringLiteral("Junior F")}},
        {QStringLiteral("senior"), {QStringLiteral("Senior G"), QStringLiteral("Senior F")}},
    };
    const auto it = table.find(groupe.toLower());
    if (it == table.end())
        return QString();
    // Only the licence's first letter decides: "M" or "m" picks the first label, and anything
    // else, an empty licence included, the second. Example: group "Minime" with a licence starting
    // with "F" gives "Minime F".
    const bool garcon = licence.startsWith(QLatin1Char('M'), Qt::CaseInsensitive);
    return garcon ? it->first : it->second;
}

QString texte(const QList<CategorieEngages>& categories, const QString& club)
{
    const QString fin = QStringLiteral("\r\n");
    // The text opens with a byte-order mark before the header, and every line, the header
    // included, ends in CR LF.
    QString t = QChar(0xFEFF) + EnTete + fin;
    for (const CategorieEngages& c : categories)
        for (const Engage& e : c.engages)
            t += ligneCsv({e.nom, e.prenom, e.poids.isNull() ? QString() : QString::number(e.poids.toInt()), club,
                           etiquette(c.categorie.groupe, e.licence),
                           QLocale().toString(e.naissance, QLocale::ShortFormat), e.ceinture, e.licence})
                + fin;
    return t;
}

bool Exporte_Liste(Services& services, ListeEngagement& liste, const ClubIdentity& club)
{
    Dialogs& ui = services.dialogs;
    QList<CategorieEngages> categories;
    try {
        categories = liste.engagesParCategorie();
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
        return false;
    }
    const QString type = QStringLiteral("Fichier Export liste judokas pour compétition");
    FileDialogRequest demande;
    demande.title = QStringLiteral("Ouvrir un ") + type.toUpper();
    demande.filter = QStringLiteral("%1 (*.CSV) (*.csv *.CSV)").arg(type);
    demande.defaultSuffix = QStringLiteral("csv");
    demande.save = true;
    // An empty choice counts as cancelling and returns false without a message.
    const NomFichier nom = nomFichierAvecExtension(ui.fileName(demande), QStringLiteral("csv"));
    if (nom.vide)
        return false;
    // The name rule may change the name chosen: the question is asked about
    // the file that is going to be replaced.
    if (QFileInfo::exists(nom.chemin)
        && !ui.askYesNo(QStringLiteral("Le fichier %1 existe déjà. Voulez-vous le remplacer ?").arg(nom.chemin)))
        return false;
    if (!writeTextFile(nom.chemin, texte(categories, club.Nom_Club))) {
        ui.inform(QStringLiteral("Vérifiez les droits d'écriture."), MsgIcon::Exclamation);
        return false;
    }
    ui.inform(QStringLiteral("Copie effectuée."));
    return true;
}

} // namespace vako::ExportEngagement
