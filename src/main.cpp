// VAKO: the judo club's program. Reads its command line first, so that
// "--help" and "--version" answer without a display, then starts the
// application and shows the start-up window.
#include "app/gui/Application.h"
#include "app/startup/LigneDeCommande.h"

#include <QDir>
#include <QStringList>

#include <cstdio>

namespace {

void ecrit(std::FILE* sortie, const QString& texte)
{
    std::fputs(texte.toLocal8Bit().constData(), sortie);
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const vako::LigneDeCommande ligne = vako::lisLigneDeCommande(arguments, QDir::currentPath());
    switch (ligne.action) {
    case vako::LigneDeCommande::Action::Aide:
        ecrit(stdout, vako::texteAide());
        return 0;
    case vako::LigneDeCommande::Action::Version:
        ecrit(stdout, vako::texteVersion());
        return 0;
    case vako::LigneDeCommande::Action::Erreur:
        ecrit(stderr, ligne.erreur + QLatin1Char('\n') + vako::texteEssayezAide());
        return 2;
    case vako::LigneDeCommande::Action::Demarrer:
        break;
    }
    return vako::gui::runApplication(argc, argv, ligne.fichier);
}
