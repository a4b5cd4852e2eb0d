#pragma once
// Rules of the judoka entry windows that do not depend on the widgets: what
// leaving the licence box gives, the age category of a year typed after
// "?", and the checks of "Enregistrer" in their order.

#include <QString>
#include <optional>

namespace vako {

class CompetitionEntries;

// Text put in an empty licence box.
inline const QString LicenceVide = QStringLiteral("#Inconnue#");

// Outcome of leaving the licence box.
struct LicenceQuittee {
    QString texte;               // the box's text afterwards
    QString message;             // shown with the exclamation icon; empty for none
    std::optional<bool> sexe;    // sex read from the licence (true: "Féminin")
    int cata = -1;               // age category of the birth year, -1 for none
};
LicenceQuittee quitteLicence(CompetitionEntries& c6, const QString& texte);

// Age category of a birth year: CA_ID, or -1 with the message
// "Cette année ne correspond à aucune catégorie d'age." in `message`.
int categorieDeLAnnee(CompetitionEntries& c6, int annee, QString* message);

// What "Enregistrer" checks, as the window holds it.
struct SaisieJudoka {
    QString nom;
    QString prenom;
    QString licence;
    int cata = -1;
    int catp = -1;
    int club = -1;
    int ceinture = -1;
};

// The first refusal of the checks of "Enregistrer", in their order; empty
// when everything is right. An empty licence becomes "#Inconnue#", unless
// `licenceVideRefusee` (change window), where it is refused.
QString verifieSaisie(SaisieJudoka& s, bool licenceVideRefusee);

// A judoka number typed in the number box: digits only, not empty.
bool numeroJudokaValide(const QString& texte);

} // namespace vako
