/*
 * Prints the club list either from the flat file, split into items by elements and grouped by
 * lignes, or, when that file is missing, from the club directory through lignesRepertoire. Both
 * paths produce plain lines that dessine sends to the printer one under another, with a page break
 * whenever the next line would not fit. imprime drives the sequence: the power prompt, the read,
 * the printer dialog, then the print and a check of the printer's last error.
 */
#include "club/members/ListeClubsPlate.h"

#include "app/ProgramFolders.h"
#include "club/members/RepertoireClubs.h"
#include "common/FieldText.h"
#include "platform/dialogs/Services.h"
#include "platform/print/Printer.h"
#include "settings/TextFiles.h"

namespace vako::ListeClubsPlate {

namespace {

// Items per club in the file; lignes steps through the item list by this count.
constexpr int ParClub = 5;
// Items of each club that are printed, so the fifth is skipped: for items 0 to 9 the lines show
// items 0 to 3, then 5 to 8.
constexpr int Imprimes = 4;
// Largest file read, 16 MiB, passed to readTextFile.
constexpr qint64 TailleMax = 16 * 1024 * 1024;

} // namespace

QString chemin() { return ProgramFolders::path(QStringLiteral("program/club/listeclu.vak")); }

QStringList elements(const QString& texte)
{
    QStringList l;
    const qsizetype n = texte.size();
    qsizetype i = 0;
    const auto finDeLigne = [&](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    while (i < n) {
        // Blanks before an item do not count.
        while (i < n && (texte[i] == QLatin1Char(' ') || texte[i] == QLatin1Char('\t')))
            ++i;
        if (i >= n)
            break;
        QString item;
        // A quoted item is taken as it stands up to the next quote, commas and line ends included;
        // with no closing quote fin is -1, so mid takes the rest of the text and i jumps to n.
        if (texte[i] == QLatin1Char('"')) {
            const qsizetype fin = texte.indexOf(QLatin1Char('"'), i + 1);
            item = texte.mid(i + 1, fin < 0 ? -1 : fin - i - 1);
            i = fin < 0 ? n : fin + 1;
            // Whatever follows the closing quote up to the separator is dropped.
            while (i < n && texte[i] != QLatin1Char(',') && !finDeLigne(texte[i]))
                ++i;
        } else {
            const qsizetype debut = i;
            while (i < n && texte[i] != QLatin1Char(',') && !finDeLigne(texte[i]))
                ++i;
            // Unquoted items are trimmed at both ends, so "  Judo Club  ," gives "Judo Club".
            item = texte.mid(debut, i - debut).trimmed();
        }
        l << item;
        // Worked example: "a,\nb" gives "a", "" and "b"; "a,,b" gives the same, because the second
        // comma starts an unquoted item of length zero.
        if (i < n && texte[i] == QLatin1Char(',')) {
            ++i;
            // A comma at the very end of a line leaves an empty item before it.
            if (i >= n || finDeLigne(texte[i]))
                l << QString();
        }
        // CR and LF are each skipped once, so CRLF, LF or CR alone end a line; an empty line still
        // yields one empty item, which shifts the five-item grouping.
        if (i < n && texte[i] == QLatin1Char('\r'))
            ++i;
        if (i < n && texte[i] == QLatin1Char('\n'))
            ++i;
    }
    return l;
}

namespace {

QStringList entete(const QDate& aujourdhui)
{
    return {QStringLiteral("Liste des clubs et des responsables de club au ") + Texte_Champ(QVariant(aujourdhui)),
            QString()};
}

const QString Trait = QStringLiteral("______________");

} // namespace

QStringList lignes(const QStringList& items, const QDate& aujourdhui)
{
    QStringList l = entete(aujourdhui);
    // A last group shorter than four items prints only what it has, since mid stops at the end of
    // the list.
    for (qsizetype debut = 0; debut < items.size(); debut += ParClub) {
        l << items.mid(debut, Imprimes);
        l << Trait << QString();
    }
    return l;
}

QStringList lignesRepertoire(const QList<FicheClub>& clubs, const QDate& aujourdhui)
{
    QStringList l = entete(aujourdhui);
    for (const FicheClub& c : clubs) {
        // The directory keeps a blank for an empty optional text.
        QString adresse = c.adresse.trimmed();
        // The address and its continuation share one line, joined by ", " only when both have
        // text.
        if (const QString suite = c.adresseSuite.trimmed(); !suite.isEmpty())
            adresse += (adresse.isEmpty() ? QString() : QStringLiteral(", ")) + suite;
        const QString telephone = c.telephone.trimmed();
        // Postcode and town are trimmed again so that a missing part leaves no stray blank; empty
        // lines are dropped below, so a club with only a name prints the name and the rule.
        const QStringList club{c.nom.trimmed(), c.responsable.trimmed(), adresse,
                               (c.codePostal.trimmed() + QLatin1Char(' ') + c.ville.trimmed()).trimmed(),
                               telephone.isEmpty() ? QString() : QStringLiteral("Tél. : ") + telephone};
        for (const QString& ligne : club)
            if (!ligne.isEmpty())
                l << ligne;
        l << Trait << QString();
    }
    return l;
}

void dessine(Printer& imprimante, const QStringList& lignes)
{
    for (const QString& ligne : lignes) {
        // Breaks before a line that would pass the scaled page height, measured with the height of
        // "X" from the printer's current position.
        if (imprimante.currentY() + imprimante.textHeight(QStringLiteral("X")) > imprimante.scaleHeight())
            imprimante.newPage();
        imprimante.print(ligne);
    }
    imprimante.endDoc();
}

bool imprime(Services& services, RepertoireClubs& repertoire)
{
    Dialogs& ui = services.dialogs;
    if (!ui.askYesNo(QStringLiteral("Allumez l'imprimante")))
        return false;
    const QString fichier = chemin();
    const TextFileContent contenu = readTextFile(fichier, TailleMax);
    QStringList texte;
    // Only a missing file falls back to the directory; any other read fault stops with a message.
    if (contenu.ok()) {
        texte = lignes(elements(contenu.text), services.clock.today());
    } else if (contenu.fault == TextFileFault::Missing) {
        // No flat list on this machine: the clubs typed in the directory.
        const std::optional<QList<FicheClub>> clubs = repertoire.fiches();
        // fiches has already shown its error box when it returns nothing.
        if (!clubs)
            return false;
        if (clubs->isEmpty()) {
            ui.message(QStringLiteral("Le fichier ") + fichier
                           + QStringLiteral(" est introuvable et aucun club n'est enregistré."),
                       MsgIcon::Exclamation);
            return false;
        }
        texte = lignesRepertoire(*clubs, services.clock.today());
    } else {
        ui.message(QStringLiteral("Le fichier ") + fichier + QStringLiteral(" ne peut pas être lu."),
                   MsgIcon::Exclamation);
        return false;
    }
    auto imprimante = ui.choosePrinter();
    if (!imprimante)
        return false;
    imprimante->setOrientation(PrinterOrientation::Portrait);
    dessine(*imprimante, texte);
    // Printing failures are read afterwards from lastError, since dessine reports none.
    const QString erreur = imprimante->lastError();
    if (!erreur.isEmpty()) {
        ui.message(QStringLiteral("Une erreur s'est produite.\n") + erreur, MsgIcon::Critical);
        return false;
    }
    return true;
}

} // namespace vako::ListeClubsPlate
