/*
 * Implements the judoka entry checks that need no widget: the outcome of leaving the licence box,
 * the age category of a birth year, the ordered checks of saving, and the check of a typed judoka
 * number. quitteLicence relies on categorieDeLAnnee for the category of the licence's birth year
 * and takes its message when there is none.
 */
#include "competition/entries/JudokaEntryRules.h"

#include "competition/entries/CompetitionEntries.h"
#include "common/TypedText.h"
#include "competition/entries/LicenceNumber.h"

namespace vako {

namespace {
const QString kAucuneCategorie = QStringLiteral("Cette année ne correspond à aucune catégorie d'age.");
} // namespace

int categorieDeLAnnee(CompetitionEntries& c6, int annee, QString* message)
{
    const int cata = col(c6.Cherche_Cata_fct_Annee(annee), 1).toInt();
    // Both -1 and 0 from the lookup mean no category.
    if (cata == -1 || cata == 0) {
        if (message)
            *message = kAucuneCategorie;
        return -1;
    }
    return cata;
}

LicenceQuittee quitteLicence(CompetitionEntries& c6, const QString& texte)
{
    LicenceQuittee r;
    r.texte = texte;
    // An empty box is filled with the no-licence text and gives no message.
    if (texte.isEmpty()) {
        r.texte = LicenceVide;
        return r;
    }
    // The text put in for "no licence" is not a licence to check.
    if (texte.compare(LicenceVide, Qt::CaseInsensitive) == 0)
        return r;
    if (texte.size() != 16) {
        // A 12-character text gives "il manque 4 lettre(s)".
        r.message = QStringLiteral("Vérifiez le numéro de licence, il manque %1 lettre(s)").arg(16 - texte.size());
        return r;
    }
    const LicenceParts parts = decomposeLicence(texte);
    if (!parts.valid()) {
        r.message = QStringLiteral("Vérifiez le numéro de licence, sa syntaxe n'est pas correcte");
        return r;
    }
    // A sex code of "-1" reads as a girl (true). The earlier returns leave sexe unset and cata at
    // -1.
    r.sexe = parts.sexCode == QLatin1String("-1");
    r.cata = categorieDeLAnnee(c6, parts.birthYear.toInt(), &r.message);
    return r;
}

QString verifieSaisie(SaisieJudoka& s, bool licenceVideRefusee)
{
    if (!nomSaisiValide(s.nom))
        return QStringLiteral("Le nom du judoka n'est pas valide.");
    if (!nomSaisiValide(s.prenom))
        return QStringLiteral("Le prénom du judoka n'est pas valide.");
    // Under licenceVideRefusee an empty licence stays empty and is then refused by the licenceOk
    // test below.
    if (s.licence.isEmpty() && !licenceVideRefusee)
        s.licence = LicenceVide;
    static const QString refusedInLicence = QStringLiteral("?,.;!");
    bool licenceOk = !s.licence.isEmpty();
    for (QChar c : s.licence)
        licenceOk = licenceOk && !refusedInLicence.contains(c);
    if (!licenceOk)
        return QStringLiteral("Le numéro de licence du judoka n'est pas valide.");
    if (s.cata == -1)
        return QStringLiteral("La catégorie d'age du judoka n'est pas valide.");
    if (s.catp == -1)
        return QStringLiteral("La catégorie de poids du judoka n'est pas valide.");
    if (s.club == -1)
        return QStringLiteral("Le club du judoka n'est pas valide.");
    if (s.ceinture == -1)
        return QStringLiteral("La ceinture du judoka n'est pas valide.");
    return QString();
}

bool numeroJudokaValide(const QString& texte)
{
    if (texte.isEmpty())
        return false;
    // Only ASCII digits pass, so "12a" or "-3" is refused; the length is not limited.
    for (QChar c : texte)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace vako
