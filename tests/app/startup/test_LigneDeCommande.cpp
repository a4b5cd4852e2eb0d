/*
 * Tests lisLigneDeCommande, which turns the argument list and a current folder into an action
 * (start, help, version or error), an absolute competition file path and a French error message.
 * It also checks the help and version texts and refusFichierCompetition, which says why a path
 * cannot be opened. The first two tests are tables of Cas rows, and a failing row prints its
 * arguments.
 */
#include "app/startup/LigneDeCommande.h"
#include "support/FreshRoot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vako;
using Action = LigneDeCommande::Action;

namespace {

// Relative file names resolve against this folder: "../2026/Tournoi de Noël.cmp" becomes
// "/home/club/2026/Tournoi de Noël.cmp".
const QString Ici = QStringLiteral("/home/club/competitions");

struct Cas {
    QStringList arguments;
    Action action;
    QString fichier; // expected file, when the program starts
};

} // namespace

TEST(LigneDeCommande, ReadsActionsAndTheFileGiven)
{
    const QList<Cas> cas{
        {{}, Action::Demarrer, {}},
        {{"--help"}, Action::Aide, {}},
        {{"-h"}, Action::Aide, {}},
        {{"--version"}, Action::Version, {}},
        {{"-v"}, Action::Version, {}},
        // the first of help and version wins, whatever follows
        {{"--version", "--inconnue"}, Action::Version, {}},
        {{"tournoi.cmp"}, Action::Demarrer, Ici + "/tournoi.cmp"},
        {{"../2026/Tournoi de Noël.cmp"}, Action::Demarrer, "/home/club/2026/Tournoi de Noël.cmp"},
        {{"/srv/judo/a.cmp"}, Action::Demarrer, "/srv/judo/a.cmp"},
        {{"file:///srv/judo/Tournoi%20de%20No%C3%ABl.cmp"}, Action::Demarrer, "/srv/judo/Tournoi de Noël.cmp"},
        // after "--" a name beginning with a dash is a file
        {{"--", "-essai.cmp"}, Action::Demarrer, Ici + "/-essai.cmp"},
        // Qt's own options are left to Qt, with their values
        {{"-platform", "offscreen", "a.cmp"}, Action::Demarrer, Ici + "/a.cmp"},
        {{"-style=fusion", "-reverse"}, Action::Demarrer, {}},
        {{"--platform", "xcb"}, Action::Demarrer, {}},
    };
    // Every valid row must leave erreur empty, and fichier is empty when no file is given.
    for (const Cas& c : cas) {
        const LigneDeCommande ligne = lisLigneDeCommande(c.arguments, Ici);
        EXPECT_EQ(ligne.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(ligne.fichier, c.fichier) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(ligne.erreur.isEmpty()) << ligne.erreur.toStdString();
    }
}

TEST(LigneDeCommande, RefusesWhatItDoesNotKnowInFrench)
{
    // Each refusal quotes the argument at fault between « ». Help and -reverse take no value, so
    // "=oui" and "=1" make them unknown. Two files, a -platform with no value and an empty name
    // are also refused.
    const QList<QPair<QStringList, QString>> cas{
        {{"--inconnue"}, "vako : option inconnue « --inconnue »."},
        {{"-x", "a.cmp"}, "vako : option inconnue « -x »."},
        {{"--help=oui"}, "vako : option inconnue « --help=oui »."},
        {{"-reverse=1"}, "vako : option inconnue « -reverse=1 »."},
        {{"a.cmp", "b.cmp"}, "vako : un seul fichier compétition à la fois (2 fichiers donnés)."},
        {{"-platform"}, "vako : l'option « -platform » demande une valeur."},
        {{""}, "vako : le nom du fichier compétition est vide."},
    };
    for (const auto& [arguments, message] : cas) {
        const LigneDeCommande ligne = lisLigneDeCommande(arguments, Ici);
        EXPECT_EQ(ligne.action, Action::Erreur) << arguments.join(' ').toStdString();
        EXPECT_EQ(ligne.erreur, message);
        EXPECT_TRUE(ligne.fichier.isEmpty());
    }
}

TEST(LigneDeCommande, HelpAndVersionTexts)
{
    // The version text ends with a newline, as the help text must, so both can be printed as they
    // are.
    EXPECT_EQ(texteVersion(), "VAKO 1.0.0\n");
    const QString aide = texteAide();
    EXPECT_TRUE(aide.startsWith("Utilisation : vako [OPTION]... [FICHIER.cmp]\n"));
    EXPECT_TRUE(aide.contains("--version"));
    EXPECT_TRUE(aide.contains("--help"));
    EXPECT_TRUE(aide.endsWith('\n'));
}

TEST(LigneDeCommande, SaysWhyAFileCannotBeOpenedAsACompetition)
{
    // Four cases are set up: an existing "Tournoi.CMP", a .txt file, a missing .cmp path and a
    // folder named .cmp. Accepting the upper-case extension shows the extension check ignores
    // case. An empty QString means accepted, and each refusal names the path.
    const QDir dossier(test::testRoot());
    const QString bon = dossier.filePath("Tournoi.CMP");
    // Opening the temporary QFile for writing creates an empty file, which is closed when the
    // temporary is destroyed at the end of the statement.
    QFile(bon).open(QIODevice::WriteOnly);
    const QString texte = dossier.filePath("liste.txt");
    QFile(texte).open(QIODevice::WriteOnly);
    dossier.mkdir("rangement.cmp");

    EXPECT_EQ(refusFichierCompetition(bon), QString());
    EXPECT_EQ(refusFichierCompetition(texte),
              QStringLiteral("Le fichier %1 n'est pas un fichier compétition (*.cmp).").arg(texte));
    EXPECT_EQ(refusFichierCompetition(dossier.filePath("absent.cmp")),
              QStringLiteral("Le fichier compétition %1 n'existe pas.").arg(dossier.filePath("absent.cmp")));
    EXPECT_EQ(refusFichierCompetition(dossier.filePath("rangement.cmp")),
              QStringLiteral("%1 n'est pas un fichier.").arg(dossier.filePath("rangement.cmp")));
}
