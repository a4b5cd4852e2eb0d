/*
 * Loads what the recap sheets print (members by surname, families by number, tariffs by
 * designation) and turns one member and his tariff into a row: fixed name, birth, address and
 * phone fields, then the optional cells the options tick. colonnesRecap and ligneRecap test the
 * same flags in the same order, so each title sits over its cell; ligneVierge relies on that count
 * for an empty row.
 */
#include "club/reports/DonneesRecap.h"

#include "common/FieldText.h"
#include "platform/db/Recordset.h"

namespace vako {

namespace {

const QString kOui = QStringLiteral("O");
const QString kNon = QStringLiteral("N");
const QString kTiret = QStringLiteral("-");

QString ouiNon(bool b)
{
    return b ? kOui : kNon;
}

// An amount of the tariff; Null prints empty and counts 0.
QString texteTerme(const QVariant& v)
{
    // A Null term gives an empty cell here, while the adhesion total adds it as 0, since a Null
    // QVariant converts to 0.0.
    return v.isNull() ? QString() : texteMontant(v.toFloat());
}

} // namespace

const Famille* DonneesRecap::famille(int nfami) const
{
    const auto it = familles.constFind(nfami);
    // The pointer points into the hash and is nullptr for an unknown number; inserting into
    // familles may invalidate it.
    return it == familles.cend() ? nullptr : &*it;
}

const TarifRecap* DonneesRecap::tarif(const QString& designation) const
{
    const auto it = tarifs.constFind(designation);
    return it == tarifs.cend() ? nullptr : &*it;
}

DonneesRecap lireDonneesRecap(dao::Database& db)
{
    DonneesRecap d;
    // Members by surname, one entry per row.
    auto membres = db.openRecordset(QStringLiteral("select * from Judokas  order by nom_judoka asc"));
    for (; !membres->eof(); membres->moveNext())
        d.judokas << lireFiche(*membres);

    // The first row of a number or designation is the one a lookup finds.
    auto familles = db.openRecordset(QStringLiteral("SELECT * FROM familles ORDER BY nom_fam, prenom_fam,tel_fam"));
    for (; !familles->eof(); familles->moveNext()) {
        const Famille f = ListesClub::lireFamille(*familles);
        // Only the first row per family number is kept, first in surname, first name, phone order.
        if (!d.familles.contains(f.Nfami))
            d.familles.insert(f.Nfami, f);
    }

    auto tarifs = db.openRecordset(QStringLiteral("SELECT * FROM tarifs ORDER BY dés_tar"));
    for (; !tarifs->eof(); tarifs->moveNext()) {
        const QString designation = tarifs->value(QStringLiteral("Dés_tar")).toString();
        // Tariffs are keyed by the exact designation text, so a lookup differing in case finds
        // nothing, unlike TarifsLus::cherche; the first row in dés_tar order wins.
        if (d.tarifs.contains(designation))
            continue;
        TarifRecap t;
        t.licence = tarifs->value(QStringLiteral("Licence"));
        t.unTri = tarifs->value(QStringLiteral("un_tri"));
        t.deuxTri = tarifs->value(QStringLiteral("deux_tri"));
        t.troisTri = tarifs->value(QStringLiteral("trois_tri"));
        t.coupSport = tarifs->value(QStringLiteral("Coup_sport")).toBool();
        t.passSport = tarifs->value(QStringLiteral("Pass_sport")).toBool();
        t.tarifAmenage = tarifs->value(QStringLiteral("Tarif_amen")).toBool();
        d.tarifs.insert(designation, t);
    }
    return d;
}

QList<ColonneRecap> colonnesRecap(const OptionsRecap& o)
{
    QList<ColonneRecap> c;
    if (o.sexe)
        c << ColonneRecap{QStringLiteral("Sexe")};
    if (o.adhesions)
        c << ColonneRecap{QStringLiteral("1er")} << ColonneRecap{QStringLiteral("2nd")}
          << ColonneRecap{QStringLiteral("3eme")} << ColonneRecap{QStringLiteral("Total")};
    if (o.licence)
        c << ColonneRecap{QStringLiteral("Licence")};
    if (o.enveloppes)
        c << ColonneRecap{QStringLiteral("Enveloppes"), true};
    if (o.certificats)
        c << ColonneRecap{QStringLiteral("Certificat médical"), true};
    if (o.reductions)
        c << ColonneRecap{QStringLiteral("Coupon Sport"), true} << ColonneRecap{QStringLiteral("Pass-Sport"), true}
          << ColonneRecap{QStringLiteral("Tarif aménagé"), true};
    return c;
}

QString texteMontant(float montant)
{
    return Texte_Champ(QVariant::fromValue(montant));
}

LigneRecap ligneRecap(const FicheJudoka& j, const QString& prenom, const TarifRecap* tarif, const OptionsRecap& o)
{
    LigneRecap l;
    l.nom = j.nom;
    l.prenom = prenom;
    l.naissance = Texte_Champ(j.naissance.isValid() ? QVariant(j.naissance) : QVariant());
    l.adresse1 = j.adresse + QStringLiteral(", ") + j.adresseSuite;
    l.adresse2 = j.codePostal + QLatin1Char(' ') + j.ville;
    l.tel1 = j.ntel;
    l.tel2 = j.ntelp;

    // No tariff of that designation: amounts 0, no licence, no reduction.
    static const TarifRecap sansTarif{0.0f, 0.0f, 0.0f, 0.0f};
    // With no tariff the amounts read as 0, but the licence cell is still left empty below, keyed
    // on tarif rather than on sansTarif.
    const TarifRecap& t = tarif ? *tarif : sansTarif;
    const bool vide = o.casesVides;
    // casesVides blanks every optional cell but the sex, which is never passed through cellule.
    const auto cellule = [vide](const QString& texte) { return vide ? QString() : texte; };

    if (o.sexe)
        l.optionnelles << j.licence.left(1).toUpper();
    if (o.adhesions) {
        // Paid at once: three dashes and the year's total, e.g. terms of 50, 50 and 40 give the
        // text of 140; otherwise the three terms and a dash under Total.
        if (j.P_1fois) {
            const float total = t.unTri.toFloat() + t.deuxTri.toFloat() + t.troisTri.toFloat();
            l.optionnelles << cellule(kTiret) << cellule(kTiret) << cellule(kTiret) << cellule(texteMontant(total));
        } else {
            l.optionnelles << cellule(texteTerme(t.unTri)) << cellule(texteTerme(t.deuxTri))
                           << cellule(texteTerme(t.troisTri)) << cellule(kTiret);
        }
    }
    if (o.licence)
        l.optionnelles << cellule(tarif ? Texte_Champ(t.licence) : QString());
    if (o.enveloppes)
        l.optionnelles << cellule(ouiNon(j.P_env));
    if (o.certificats)
        l.optionnelles << cellule(ouiNon(j.certificat));
    if (o.reductions)
        l.optionnelles << cellule(ouiNon(t.coupSport)) << cellule(ouiNon(t.passSport))
                       << cellule(ouiNon(t.tarifAmenage));
    return l;
}

LigneRecap ligneVierge(const OptionsRecap& o)
{
    LigneRecap l;
    // As many empty cells as colonnesRecap gives for these options, with every fixed field left
    // empty.
    const qsizetype n = colonnesRecap(o).size();
    for (qsizetype i = 0; i < n; ++i)
        l.optionnelles << QString();
    return l;
}

} // namespace vako
