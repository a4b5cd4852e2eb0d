#include "club/backup/NomSauvegarde.h"

#include "platform/dialogs/Dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace vako {

namespace {

const QString kExtension = QStringLiteral(".sjd");

// The file of `dossier` named `nom` without regard to case, else `nom`.
QString nomExistant(const QString& dossier, const QString& nom)
{
    const QDir d(dossier);
    if (QFileInfo::exists(d.filePath(nom)))
        return nom;
    for (const QString& entree : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (entree.compare(nom, Qt::CaseInsensitive) == 0)
            return entree;
    return nom;
}

// `base` + ".sjd" in the folder of `choisi`, under the name of an existing
// file that differs only by letter case; empty when `base` is.
QString dansLeDossier(const QFileInfo& choisi, const QString& base)
{
    if (base.isEmpty())
        return QString();
    const QString dossier = choisi.path();
    return QDir(dossier).filePath(nomExistant(dossier, base + kExtension));
}

// A usable completed name, or a message and an empty text.
QString completeOuRefuse(Dialogs& ui, const QString& choisi, QString (*complete)(const QString&))
{
    const QString nom = complete(choisi);
    if (nom.isEmpty())
        ui.inform(QStringLiteral("Le nom du fichier %1 est vide avant son point : choisissez un autre nom.")
                      .arg(QFileInfo(choisi).fileName()),
                  MsgIcon::Exclamation, QStringLiteral("VAKO.EXE"));
    else if (!QFileInfo(QFileInfo(nom).absolutePath()).isDir())
        ui.inform(QStringLiteral("Le dossier %1 n'existe pas.").arg(QFileInfo(nom).absolutePath()),
                  MsgIcon::Exclamation, QStringLiteral("VAKO.EXE"));
    else
        return nom;
    return QString();
}

} // namespace

QString Complete_Nom_Sauv(const QString& choisi)
{
    const QFileInfo fi(choisi);
    QString base = fi.fileName();
    if (base.endsWith(kExtension, Qt::CaseInsensitive))
        base.chop(kExtension.size());
    // "club." would give "club..sjd".
    while (base.endsWith(QLatin1Char('.')))
        base.chop(1);
    return dansLeDossier(fi, base);
}

QString Complete_Nom_Restauration(const QString& choisi)
{
    const QFileInfo fi(choisi);
    const QString fichier = fi.fileName();
    const int point = fichier.indexOf(QLatin1Char('.'));
    return dansLeDossier(fi, point < 0 ? fichier : fichier.left(point));
}

bool Input_Nom_Sauv(Dialogs& ui, QString& nom)
{
    FileDialogRequest demande;
    demande.title = QStringLiteral("Enregister la sauvegarde sous...");
    demande.filter = QStringLiteral("Fichiers sauvegarde (*.SJD)");
    demande.defaultSuffix = QStringLiteral("sjd");
    demande.save = true;
    demande.confirmOverwrite = true;
    const QString choisi = ui.fileName(demande);
    if (choisi.isEmpty())
        return false;
    const QString complet = completeOuRefuse(ui, choisi, &Complete_Nom_Sauv);
    if (complet.isEmpty())
        return false;
    // The dialog asked about the chosen name only: a different existing
    // file is replaced only once the user agrees.
    if (QFileInfo(complet).absoluteFilePath() != QFileInfo(choisi).absoluteFilePath()
        && (QFileInfo::exists(complet) || QFileInfo(complet).isSymLink())
        && !ui.askYesNo(QStringLiteral("Le fichier %1 existe déjà. Voulez-vous le remplacer ?").arg(complet),
                        MsgIcon::Exclamation, demande.title))
        return false;
    nom = complet;
    return true;
}

bool Input_Nom_Restauration(Dialogs& ui, QString& nom)
{
    FileDialogRequest demande;
    demande.title = QStringLiteral("Charger une sauvegarde");
    demande.filter = QStringLiteral("Fichiers sauvegarde vako (*.SJD)");
    demande.defaultSuffix = QStringLiteral("sjd");
    const QString choisi = ui.fileName(demande);
    if (choisi.isEmpty())
        return false;
    if (QFileInfo(choisi).isFile()) {
        nom = choisi;
        return true;
    }
    const QString complet = completeOuRefuse(ui, choisi, &Complete_Nom_Restauration);
    if (complet.isEmpty())
        return false;
    nom = complet;
    return true;
}

} // namespace vako
