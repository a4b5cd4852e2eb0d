/*
 * Checks a member record field by field before it is saved, in a fixed order. Each failing check
 * shows its message and, when a forbidden character caused the failure, names that character. The
 * checks are a table of closures over the record, and a failing check stops the run unless it only
 * informs. Some checks also rewrite the fields they test: an empty telephone becomes "-" and the
 * weight is written back as a whole number.
 */
#include "club/members/ControleFiche.h"

#include "club/members/FicheJudoka.h"
#include "common/LicenceClub.h"
#include "common/NombreSaisi.h"
#include "platform/dialogs/Dialogs.h"

#include <functional>
#include <limits>

namespace vako {

namespace {

// True when no character of texte is in interdits; an empty texte passes, while rempliSans refuses
// it.
bool sans(const QString& texte, const QString& interdits)
{
    for (const QChar c : texte)
        if (interdits.contains(c))
            return false;
    return true;
}

// Each kind of field forbids its own set: the address set leaves out the comma and the full stop,
// the first-name set leaves out only the full stop, and the town set leaves out only the comma.
const QString NomInterdits = QStringLiteral("?,.;!#");
const QString AdresseInterdits = QStringLiteral("?;!#");
const QString PrenomInterdits = QStringLiteral("?,;!#");
const QString VilleInterdits = QStringLiteral("?.;!#");

} // namespace

bool rempliSans(const QString& texte, const QString& interdits)
{
    return !texte.isEmpty() && sans(texte, interdits);
}

bool chiffresSeulement(const QString& texte)
{
    // Compares code points with '0' and '9', so only ASCII digits pass; an empty text passes.
    for (const QChar c : texte)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QChar premierRefuse(const QString& texte, const QString& interdits)
{
    for (const QChar c : texte)
        if (interdits.contains(c))
            return c;
    return QChar();
}

bool controleFiche(FicheJudoka& f, Dialogs& dialogs)
{
    // One check: passe tests the record and may rewrite it, informeSeulement lets the run go on
    // after its message, refuse names the forbidden character, and suite is added after the
    // message.
    struct Controle {
        std::function<bool()> passe;
        const char* message;
        bool informeSeulement = false;
        // The refused character to name, if any.
        std::function<QChar()> refuse = {};
        QString suite = {};
    };
    const Controle controles[] = {
        {[&] { return rempliSans(f.nom, NomInterdits); }, "Le nom du judoka n'est pas valide.", false,
         [&] { return premierRefuse(f.nom, NomInterdits); }},
        // The first name and the first address line; a comma is a French
        // address's own ("12, rue de l'Église").
        {[&] { return !(f.prenom + f.adresse).isEmpty() && sans(f.prenom, PrenomInterdits) && sans(f.adresse, AdresseInterdits); },
         "L'adresse n'est pas valide.", false, [&] {
             // The first name is searched first, so when both fields hold a forbidden character,
             // the first name's character is the one named.
             const QChar c = premierRefuse(f.prenom, PrenomInterdits);
             return c.isNull() ? premierRefuse(f.adresse, AdresseInterdits) : c;
         }},
        {[&] { return rempliSans(f.adresse + f.adresseSuite, AdresseInterdits); },
         "L'adresse du judoka n'est pas valide.", false, [&] { return premierRefuse(f.adresse + f.adresseSuite, AdresseInterdits); }},
        {[&] { return rempliSans(f.adresse, AdresseInterdits); },
         "L'adresse du judoka n'est pas valide. Remplire la case du haut en premier.", false, [&] { return premierRefuse(f.adresse, AdresseInterdits); }},
        {[&] { return !f.licenceClub.isEmpty(); }, "Le n° du club n'est pas valide.", false, {},
         QLatin1Char('\n') + OrigineLicenceClub},
        {[&] { return !f.ceinture.isEmpty(); }, "Sélectionnez une ceinture !", true},
        {[&] { return f.codePostal.size() >= 4 && chiffresSeulement(f.codePostal); },
         "Le code postal n'est pas valide."},
        {[&] { return rempliSans(f.ville, VilleInterdits); }, "Le nom de la ville n'est pas valide.", false,
         [&] { return premierRefuse(f.ville, VilleInterdits); }},
        {[&] { return rempliSans(f.club, VilleInterdits); }, "Le nom du club n'est pas valide.", false,
         [&] { return premierRefuse(f.club, VilleInterdits); }},
        {[&] {
             // An empty or blank weight is set to "0" before it is converted.
             if (f.poids.trimmed().isEmpty())
                 f.poids = QStringLiteral("0");
             // The weight is stored as a 16-bit integer: decimals, or a
             // longer number, are refused here rather than lost or refused
             // by the engine.
             const std::optional<double> poids = lireNombre(f.poids, FormeNombre{false, 0});
             // Only the upper bound is tested here: a value above 32767 fails, and the typed text
             // is left as it was.
             if (!poids || *poids > std::numeric_limits<qint16>::max())
                 return false;
             // The text is rewritten from the converted value, in the form the engine will store.
             f.poids = QString::number(qint16(*poids));
             return true;
         },
         "Le poids n'est pas valide. Indiquez seulement le poids et non la catégorie ex : 63.3Kg -> 63"},
        {[&] { return rempliSans(f.licence, VilleInterdits); }, "Le n° de licence du judoka est incorrect.", false,
         [&] { return premierRefuse(f.licence, VilleInterdits); }},
        {[&] {
             // An empty telephone becomes "-" before the test, and that "-" stays in the record
             // even when a later check fails.
             if (f.ntel.isEmpty())
                 f.ntel = QStringLiteral("-");
             return sans(f.ntel, VilleInterdits);
         },
         "Le n° de téléphone fixe du judoka est incorrect.", false, [&] { return premierRefuse(f.ntel, VilleInterdits); }},
        {[&] {
             if (f.ntelp.isEmpty())
                 f.ntelp = QStringLiteral("-");
             return sans(f.ntelp, VilleInterdits);
         },
         "Le n° de téléphone portable du judoka est incorrect.", false, [&] { return premierRefuse(f.ntelp, VilleInterdits); }},
        {[&] { return rempliSans(f.desTarifs, VilleInterdits); }, "La case désignation des tarif n'est pas valide.",
         false, [&] { return premierRefuse(f.desTarifs, VilleInterdits); }},
        {[&] { return f.nfamille != -1; }, "La case famille du judoka n'a pas étée validée."},
        {[&] { return sans(f.email, PrenomInterdits); }, "L'e-mail n'est pas valide.", false, [&] { return premierRefuse(f.email, PrenomInterdits); }},
    };
    for (const Controle& c : controles) {
        if (c.passe())
            continue;
        QString message = QString::fromUtf8(c.message);
        // refuse may be empty when there is no character to name, so it is called only when set; a
        // null character adds nothing to the message.
        if (const QChar refuse = c.refuse ? c.refuse() : QChar(); !refuse.isNull())
            message += QStringLiteral(" Le caractère « %1 » n'est pas accepté.").arg(refuse);
        dialogs.inform(message + c.suite, MsgIcon::Exclamation);
        // Only the belt check sets informeSeulement, so a missing belt shows its message and the
        // later checks still run.
        if (!c.informeSeulement)
            return false;
    }
    return true;
}

} // namespace vako
