#include "club/members/SaisieTarif.h"

#include "platform/dialogs/Dialogs.h"

#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <limits>

namespace vako {

namespace {

QString& montantDe(SaisieTarif& s, Reduction r)
{
    switch (r) {
    case Reduction::CoupSport: return s.pCoupSport;
    case Reduction::PassSport: return s.pPassSport;
    case Reduction::TarifAmenage: break;
    }
    return s.pTarifAmen;
}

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
    for (const QChar c : texte)
        if (!c.isDigit() && !permis.contains(c))
            return false;
    return true;
}

} // namespace

std::optional<double> lireMontant(const QString& texte, bool moins, bool point)
{
    static const QRegularExpression forme(QStringLiteral("^(\\d+([,.]\\d*)?|[,.]\\d+)$"));
    QString t = texte.trimmed();
    bool negatif = false;
    if (moins && t.startsWith(QLatin1Char('-'))) {
        negatif = true;
        t.remove(0, 1);
    }
    if (!point && t.contains(QLatin1Char('.')))
        return std::nullopt;
    if (!forme.match(t).hasMatch())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return negatif ? -v : v;
}

QString texteMontant(double montant)
{
    const double centimes = std::round(montant * 100.0);
    QString t = QString::number(centimes / 100.0, 'f', 2);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString totalTarif(const SaisieTarif& s)
{
    double total = 0;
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
    if (drapeau == cochee)
        return drapeau;
    const auto montant = lireMontant(montantDe(s, r), r == Reduction::CoupSport, r == Reduction::CoupSport);
    const double signe = cochee ? -1.0 : 1.0;
    QList<QString*> lignes;
    if (r == Reduction::TarifAmenage)
        lignes = {&s.unTri, &s.deuxTri, &s.troisTri};
    else
        lignes = {&s.divers};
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
    const QString virgule = QStringLiteral(",");
    const auto prix = [&](const QString& t, const QString& permis, bool moins = false, bool point = false) {
        return fait(t, permis) && lireMontant(t, moins, point).has_value();
    };
    struct Controle {
        std::function<bool()> passe;
        const char* message;
    };
    const Controle controles[] = {
        // The licence is kept in whole euros in a 16-bit field.
        {[&] { return prix(s.licence, virgule) && std::round(*lireMontant(s.licence)) <= 32767; },
         "Le prix de la licence n'est pas valide."},
        {[&] { return prix(s.unTri, virgule); }, "Le prix du 1er trimestre n'est pas valide."},
        {[&] { return prix(s.deuxTri, virgule); }, "Le prix du 2nd trimestre n'est pas valide."},
        {[&] { return prix(s.troisTri, virgule); }, "Le prix du 3eme trimestre n'est pas valide."},
        {[&] { return prix(s.divers, QStringLiteral(",-"), true); }, "Le prix des réductions n'est pas valide."},
        {[&] { return fait(s.enveloppes, QString()) && s.enveloppes.toInt() <= 32767 && s.enveloppes.size() <= 5; },
         "Le nombre d'enveloppes n'est pas valide."},
        {[&] { return prix(s.pCoupSport, QStringLiteral(",.-"), true, true); },
         "Le prix du coupon sport n'est pas valide."},
        {[&] { return prix(s.pPassSport, virgule); }, "Le prix du pass-sport n'est pas valide."},
        {[&] { return prix(s.pTarifAmen, virgule); }, "Le prix du tarif aménagé n'est pas valide."},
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
