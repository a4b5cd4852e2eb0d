/*
 * Parses the program's arguments into one action: help, version, an error with its message, or a
 * normal run with at most one competition file made absolute against the given folder. Qt's own
 * options are stepped over with their values so they are never taken for files; any other dash
 * argument is refused. Also builds the help, version and hint texts, and checks a competition file
 * before it is opened, returning a message or an empty string.
 */
#include "app/startup/LigneDeCommande.h"

#include "app/ProgramInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace vako {

namespace {

// Options that Qt itself reads from the command line of every program:
// those followed by a value, and those alone.
const QStringList& optionsQtAvecValeur()
{
    // Matched on the name without dashes, so "-style" and "--style" both count; without "=" they
    // take the next argument as their value.
    static const QStringList options{QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
                                     QStringLiteral("platformtheme"), QStringLiteral("plugin"),
                                     QStringLiteral("style"),         QStringLiteral("stylesheet"),
                                     QStringLiteral("session"),       QStringLiteral("display"),
                                     QStringLiteral("geometry"),      QStringLiteral("qwindowgeometry"),
                                     QStringLiteral("qwindowtitle"),  QStringLiteral("qwindowicon"),
                                     QStringLiteral("name"),          QStringLiteral("title"),
                                     QStringLiteral("visual")};
    return options;
}

const QStringList& optionsQtSeules()
{
    // Accepted only without "=value": "-reverse=1" falls through to the unknown-option refusal.
    static const QStringList options{QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                                     QStringLiteral("dograb"), QStringLiteral("sync")};
    return options;
}

// The name of an option without its leading dashes and "=value".
QString nomOption(const QString& argument)
{
    // One or two dashes are dropped: "--style=fusion" gives "style", "-platform" gives "platform";
    // a third dash stays, "---x" gives "-x".
    QString nom = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    const qsizetype egal = nom.indexOf(QLatin1Char('='));
    return egal < 0 ? nom : nom.left(egal);
}

QString cheminDuFichier(const QString& argument, const QString& dossierCourant)
{
    QString chemin = argument;
    if (argument.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        const QUrl adresse(argument);
        if (adresse.isLocalFile())
            chemin = adresse.toLocalFile();
    }
    // An absolute path stays as it is, a relative one is joined to dossierCourant; cleanPath then
    // resolves the dots: "../x.cmp" from "/home/u/d" gives "/home/u/x.cmp".
    return QDir::cleanPath(QDir(dossierCourant).absoluteFilePath(chemin));
}

LigneDeCommande refus(const QString& message)
{
    LigneDeCommande ligne;
    ligne.action = LigneDeCommande::Action::Erreur;
    ligne.erreur = message;
    return ligne;
}

} // namespace

LigneDeCommande lisLigneDeCommande(const QStringList& arguments, const QString& dossierCourant)
{
    LigneDeCommande ligne;
    QStringList fichiers;
    bool finDesOptions = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // A lone "-" and every argument after "--" are file names, so "-- -x.cmp" gives the file
        // "-x.cmp".
        if (finDesOptions || !argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("-")) {
            fichiers << argument;
            continue;
        }
        if (argument == QStringLiteral("--")) {
            finDesOptions = true;
            continue;
        }
        // Help and version return at once: arguments after them are not looked at, so a later
        // unknown option or a second file is not reported.
        if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) {
            ligne.action = LigneDeCommande::Action::Aide;
            return ligne;
        }
        if (argument == QStringLiteral("-v") || argument == QStringLiteral("--version")) {
            ligne.action = LigneDeCommande::Action::Version;
            return ligne;
        }
        const QString nom = nomOption(argument);
        if (optionsQtAvecValeur().contains(nom)) {
            // "-style fusion" uses up "fusion" by stepping i past it; "-style" as the last
            // argument is refused; "-style=fusion" uses up nothing.
            if (!argument.contains(QLatin1Char('='))) {
                if (i + 1 >= arguments.size())
                    return refus(QStringLiteral("vako : l'option « %1 » demande une valeur.").arg(argument));
                ++i;
            }
            continue;
        }
        if (optionsQtSeules().contains(nom) && !argument.contains(QLatin1Char('=')))
            continue;
        return refus(QStringLiteral("vako : option inconnue « %1 ».").arg(argument));
    }
    // Files are counted only after the loop, so the refusal gives the total: "a.cmp b.cmp" reports
    // 2 files.
    if (fichiers.size() > 1)
        return refus(
            QStringLiteral("vako : un seul fichier compétition à la fois (%1 fichiers donnés).").arg(fichiers.size()));
    if (!fichiers.isEmpty()) {
        // An empty argument does not start with '-', so it arrives here as a file name and is
        // refused.
        if (fichiers.first().isEmpty())
            return refus(QStringLiteral("vako : le nom du fichier compétition est vide."));
        // With no file, fichier and action keep their defaults.
        ligne.fichier = cheminDuFichier(fichiers.first(), dossierCourant);
    }
    return ligne;
}

QString texteAide()
{
    return QStringLiteral("Utilisation : vako [OPTION]... [FICHIER.cmp]\n"
                          "Gestion d'un club de judo : adhérents, cours, présences, rencontres, sauvegardes,\n"
                          "et compétitions amicales en poules.\n"
                          "\n"
                          "Avec un fichier compétition (.cmp), VAKO l'ouvre dès que la fenêtre du club est\n"
                          "affichée, en demandant son mot de passe s'il en a un. Si VAKO est déjà ouvert,\n"
                          "le fichier est confié au logiciel ouvert : une seconde fenêtre ne s'ouvre pas.\n"
                          "\n"
                          "Options :\n"
                          "  -h, --help      affiche cette aide et quitte\n"
                          "  -v, --version   affiche la version et quitte\n"
                          "\n"
                          "Les options de Qt (-platform, -style, ...) sont acceptées.\n"
                          "\n"
                          "Environnement :\n"
                          "  VAKO_ROOT       dossier des fichiers du logiciel (par défaut ~/vako)\n");
}

QString texteVersion()
{
    // For example the title followed by "1.2.3" and a newline, from Major, Minor and Revision.
    return QStringLiteral("%1 %2.%3.%4\n")
        .arg(ProgramInfo::title())
        .arg(ProgramInfo::Major)
        .arg(ProgramInfo::Minor)
        .arg(ProgramInfo::Revision);
}

QString texteEssayezAide()
{
    return QStringLiteral("Essayez « vako --help » pour plus d'informations.\n");
}

// The checks run in this order and the first one failing gives the message: suffix, existence,
// regular file, readability. The suffix comes first, so a missing "x.txt" is reported as not a
// competition file; "A.CMP" passes, since the comparison ignores case.
QString refusFichierCompetition(const QString& chemin)
{
    const QFileInfo info(chemin);
    // Native separators are used only in the messages; the checks use the path as given.
    const QString nom = QDir::toNativeSeparators(chemin);
    if (info.suffix().compare(QStringLiteral("cmp"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("Le fichier %1 n'est pas un fichier compétition (*.cmp).").arg(nom);
    if (!info.exists())
        return QStringLiteral("Le fichier compétition %1 n'existe pas.").arg(nom);
    if (!info.isFile())
        return QStringLiteral("%1 n'est pas un fichier.").arg(nom);
    if (!info.isReadable())
        return QStringLiteral("Le fichier compétition %1 ne peut pas être lu.").arg(nom);
    return QString();
}

} // namespace vako
