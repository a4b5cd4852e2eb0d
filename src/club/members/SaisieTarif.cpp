/*
 * Holds the arithmetic and checks behind the tariffs window. Amounts go in and out through
 * lireMontant and texteMontant, so every box uses the same two-decimal form. montantDe and
 * drapeauDe map a Reduction onto its amount box and its tick flag, which lets changeReduction
 * treat the three reductions alike: a coupon or a pass changes the divers line, while the adapted
 * tariff changes each of the three terms. controleTarif runs a fixed list of checks and stops at
 * the first that fails.
 */
#include "club/members/SaisieTarif.h"

#include "common/NombreSaisi.h"
#include "platform/dialogs/Dialogs.h"

#include <cmath>
#include <functional>
#include <limits>

namespace vako {

namespace {

// TarifAmenage, and any value outside the two named cases, falls through to the adapted-tariff
// amount.
QString& montantDe(SaisieTarif& s, Reduction r)
{
    switch (r) {
    case Reduction::CoupSport: return s.pCoupSport;
    case Reduction::PassSport: return s.pPassSport;
    case Reduction::TarifAmenage: break;
    }
    return s.pTarifAmen;
}

// Same mapping as montantDe, for the tick flags.
bool& drapeauDe(SaisieTarif& s, Reduction r)
{
    switch (r) {
    case Reduction::CoupSport: return s.coupSport;
    case Reduction::PassSport: return s.passSport;
    case Reduction::TarifAmenage: break;
    }
    return s.tarifAmen;
}

// Only characters of `permis`, and not empty.
bool fait(const QString& texte, const QString& permis)
{
    if (texte.isEmpty())
        return false;
    // Digits always pass; `permis` adds other characters, so an empty `permis` allows digits only.
    for (const QChar c : texte)
        if (!c.isDigit() && !permis.contains(c))
            return false;
    return true;
}

} // namespace

std::optional<double> lireMontant(const QString& texte, bool moins)
{
    return lireNombre(texte, FormeNombre{moins, 2});
}

QString texteMontant(double montant)
{
    return texteNombreSaisi(montant, 2);
}

QString totalTarif(const SaisieTarif& s)
{
    double total = 0;
    // Licence and terms are read with no minus sign and divers with one, since reductions drive
    // divers below zero. Example: 40 + 50 + 50 + 50 with divers "-20" gives "170".
    for (const QString* t : {&s.licence, &s.unTri, &s.deuxTri, &s.troisTri}) {
        const auto v = lireMontant(*t);
        if (!v)
            return QStringLiteral("###########");
        total += *v;
    }
    const auto divers = lireMontant(s.divers, true);
    if (!divers)
        return QStringLiteral("###########");
    return texteMontant(total + *divers);
}

bool changeReduction(SaisieTarif& s, Reduction r, bool cochee, Dialogs& dialogs)
{
    bool& drapeau = drapeauDe(s, r);
    // Asking for the state already held changes nothing, so a reduction is never taken off or
    // given back twice.
    if (drapeau == cochee)
        return drapeau;
    const auto montant = lireMontant(montantDe(s, r), r == Reduction::CoupSport);
    // Ticking takes the amount off and unticking adds it back. Example: divers "0" and a pass
    // amount of "50": ticking gives "-50", and unticking gives "0" again.
    const double signe = cochee ? -1.0 : 1.0;
    QList<QString*> lignes;
    if (r == Reduction::TarifAmenage)
        lignes = {&s.unTri, &s.deuxTri, &s.troisTri};
    else
        lignes = {&s.divers};
    // New values are gathered first and written only once every line has been read, so a line that
    // cannot be read leaves all of them unchanged.
    QList<double> nouvelles;
    bool lisible = montant.has_value();
    for (QString* l : lignes) {
        const auto v = lireMontant(*l, r != Reduction::TarifAmenage);
        if (!v) {
            lisible = false;
            break;
        }
        nouvelles << *v + signe * *montant;
    }
    if (!lisible) {
        dialogs.message(QStringLiteral("Utiliser une , et non pas un ."), MsgIcon::Exclamation, MsgButtons::Ok,
                        QStringLiteral("Erreur"));
        // Nothing was taken off: an untick after this gives nothing back.
        drapeau = false;
        return false;
    }
    for (int i = 0; i < lignes.size(); ++i)
        *lignes[i] = texteMontant(nouvelles[i]);
    drapeau = cochee;
    return cochee;
}

bool controleTarif(const SaisieTarif& s, Dialogs& dialogs)
{
    const auto prix = [](const QString& t, bool moins = false) { return lireMontant(t, moins).has_value(); };
    // The licence is kept in whole euros in a 16-bit field: cents would be lost.
    const auto licence = [&] {
        const auto v = lireMontant(s.licence);
        // Example: "35" passes, "35,50" fails because it is not whole, and "40000" fails because
        // it is over 32767.
        return v && *v == std::floor(*v) && *v <= 32767;
    };
    struct Controle {
        std::function<bool()> passe;
        const char* message;
    };
    // The array order is the order in which the user meets the messages. The envelope count takes
    // digits only, with no sign, at most five characters and at most 32767.
    const Controle controles[] = {
        {licence, "Le prix de la licence n'est pas valide. La licence s'enregistre en euros entiers."},
        {[&] { return prix(s.unTri); }, "Le prix du 1er trimestre n'est pas valide."},
        {[&] { return prix(s.deuxTri); }, "Le prix du 2nd trimestre n'est pas valide."},
        {[&] { return prix(s.troisTri); }, "Le prix du 3eme trimestre n'est pas valide."},
        {[&] { return prix(s.divers, true); }, "Le prix des réductions n'est pas valide."},
        {[&] { return fait(s.enveloppes, QString()) && s.enveloppes.toInt() <= 32767 && s.enveloppes.size() <= 5; },
         "Le nombre d'enveloppes n'est pas valide."},
        {[&] { return prix(s.pCoupSport, true); }, "Le prix du coupon sport n'est pas valide."},
        {[&] { return prix(s.pPassSport); }, "Le prix du pass-sport n'est pas valide."},
        {[&] { return prix(s.pTarifAmen); }, "Le prix du tarif aménagé n'est pas valide."},
    };
    for (const Controle& c : controles) {
        if (!c.passe()) {
            dialogs.message(QString::fromUtf8(c.message), MsgIcon::Exclamation);
            return false;
        }
    }
    return true;
}

} // namespace vako
