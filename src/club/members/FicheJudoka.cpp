/*
 * Converts between a row of Judokas and a FicheJudoka, field by field, under the row's column
 * names. Reading turns Null into empty texts, invalid dates and the fallback numbers it is given;
 * writing turns empty texts back into Null and applies the stored letter case. The belt flags and
 * dates are read and written through the column names that ceinturesObtenues gives, in its order,
 * so index i of the record's arrays is belt i of that table.
 */
#include "club/members/FicheJudoka.h"

#include "common/FieldText.h"
#include "platform/db/Recordset.h"

#include <QVariant>

namespace vako {

namespace {

QString texte(const dao::Recordset& rs, const QString& champ)
{
    return fieldText(rs, champ);
}

int entier(const dao::Recordset& rs, const QString& champ, int siNull)
{
    return fieldInt(rs, champ, siNull);
}

bool drapeau(const dao::Recordset& rs, const QString& champ)
{
    return rs.value(champ).toBool();
}

// A date column may come back as a date-time, of which only the date part is kept; Null gives an
// invalid QDate.
QDate date(const dao::Recordset& rs, const QString& champ)
{
    const QVariant v = rs.value(champ);
    if (v.isNull())
        return QDate();
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

// A text field never holds an empty text: Null stands for it.
QVariant texteOuNull(const QString& t)
{
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// An invalid date, such as one never set, is written as Null rather than as a date.
QVariant dateOuNull(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

} // namespace

FicheJudoka lireFiche(const dao::Recordset& rs)
{
    FicheJudoka f;
    // The -1 given for a Null Number, nfamille or ncours matches the record's own "not stored" and
    // "none matches" values.
    f.Number = entier(rs, QStringLiteral("Number"), -1);
    f.nom = texte(rs, QStringLiteral("nom_judoka"));
    f.prenom = texte(rs, QStringLiteral("prénom_judoka"));
    f.naissance = date(rs, QStringLiteral("date_de_naissance_du_judoka"));
    f.nfamille = entier(rs, QStringLiteral("nfamille"), -1);
    f.adresse = texte(rs, QStringLiteral("adresse_judoka"));
    f.adresseSuite = texte(rs, QStringLiteral("adresse_judoka_suite"));
    f.codePostal = texte(rs, QStringLiteral("adresse_judoka_cp"));
    f.ville = texte(rs, QStringLiteral("adresse_judoka_ville"));
    f.ntel = texte(rs, QStringLiteral("ntel"));
    f.ntelp = texte(rs, QStringLiteral("ntelp"));
    f.email = texte(rs, QStringLiteral("e_mail"));
    f.certificat = drapeau(rs, QStringLiteral("certificat_médica"));
    f.desTarifs = texte(rs, QStringLiteral("Des_tarifs"));
    f.P_licence = drapeau(rs, QStringLiteral("P_licence"));
    f.P_1tri = drapeau(rs, QStringLiteral("P_1tri"));
    f.P_2tri = drapeau(rs, QStringLiteral("P_2tri"));
    f.P_3tri = drapeau(rs, QStringLiteral("P_3tri"));
    f.P_div = drapeau(rs, QStringLiteral("P_div"));
    f.P_env = drapeau(rs, QStringLiteral("P_env"));
    f.P_1fois = drapeau(rs, QStringLiteral("P_1fois"));
    f.ncours = entier(rs, QStringLiteral("ncours"), -1);
    f.club = texte(rs, QStringLiteral("club"));
    f.licenceClub = texte(rs, QStringLiteral("n_licence_club"));
    f.licence = texte(rs, QStringLiteral("n_licence_judoka"));
    f.demandeResultats = drapeau(rs, QStringLiteral("demande_résultats"));
    // The weight is read as a number and kept as text, so a Null weight reads "0".
    f.poids = QString::number(entier(rs, QStringLiteral("poids"), 0));
    f.ceinture = texte(rs, QStringLiteral("ceinture"));
    const auto& ceintures = ceinturesObtenues();
    for (int i = 0; i < NbCeinturesObtenues; ++i) {
        // The column names come from the belt table: belt 0 reads flag "Bltst" and date "Bl".
        f.ceintureObtenue[i] = drapeau(rs, ceintures[i].champTest);
        f.ceintureDate[i] = date(rs, ceintures[i].champDate);
    }
    return f;
}

void ecrireFiche(dao::Recordset& rs, const FicheJudoka& f, bool avecCours)
{
    // Letter case is applied only when writing: a surname typed "Dupont" is stored as "DUPONT",
    // while the record itself keeps the typed case.
    rs.setValue(QStringLiteral("nom_judoka"), texteOuNull(f.nom.toUpper()));
    rs.setValue(QStringLiteral("prénom_judoka"), texteOuNull(f.prenom.toLower()));
    rs.setValue(QStringLiteral("n_licence_judoka"), texteOuNull(f.licence.toUpper()));
    rs.setValue(QStringLiteral("date_de_naissance_du_judoka"), dateOuNull(f.naissance));
    rs.setValue(QStringLiteral("adresse_judoka"), texteOuNull(f.adresse));
    // An empty second address line is written as a single space rather than Null, unlike the other
    // texts.
    rs.setValue(QStringLiteral("adresse_judoka_suite"),
                f.adresseSuite.isEmpty() ? QStringLiteral(" ") : f.adresseSuite);
    rs.setValue(QStringLiteral("adresse_judoka_ville"), texteOuNull(f.ville.toUpper()));
    rs.setValue(QStringLiteral("adresse_judoka_cp"), texteOuNull(f.codePostal));
    rs.setValue(QStringLiteral("ntel"), texteOuNull(f.ntel));
    rs.setValue(QStringLiteral("ntelp"), texteOuNull(f.ntelp));
    rs.setValue(QStringLiteral("nfamille"), f.nfamille);
    rs.setValue(QStringLiteral("e_mail"), texteOuNull(f.email.toLower()));
    rs.setValue(QStringLiteral("club"), texteOuNull(f.club));
    rs.setValue(QStringLiteral("n_licence_club"), texteOuNull(f.licenceClub.toUpper()));
    // Without avecCours, the course number is left as the row already holds it.
    if (avecCours)
        rs.setValue(QStringLiteral("ncours"), f.ncours);
    rs.setValue(QStringLiteral("certificat_médica"), f.certificat);
    rs.setValue(QStringLiteral("P_licence"), f.P_licence);
    rs.setValue(QStringLiteral("P_1tri"), f.P_1tri);
    rs.setValue(QStringLiteral("P_2tri"), f.P_2tri);
    rs.setValue(QStringLiteral("P_3tri"), f.P_3tri);
    rs.setValue(QStringLiteral("P_div"), f.P_div);
    rs.setValue(QStringLiteral("P_env"), f.P_env);
    rs.setValue(QStringLiteral("demande_résultats"), f.demandeResultats);
    rs.setValue(QStringLiteral("P_1fois"), f.P_1fois);
    rs.setValue(QStringLiteral("Des_tarifs"), texteOuNull(f.desTarifs));
    // toInt gives 0 for a text that is not a whole number, so "63.3" would be written as 0.
    rs.setValue(QStringLiteral("poids"), f.poids.isEmpty() ? 0 : f.poids.toInt());
    rs.setValue(QStringLiteral("ceinture"), texteOuNull(f.ceinture));
    const auto& ceintures = ceinturesObtenues();
    for (int i = 0; i < NbCeinturesObtenues; ++i) {
        rs.setValue(ceintures[i].champTest, f.ceintureObtenue[i]);
        rs.setValue(ceintures[i].champDate, dateOuNull(f.ceintureDate[i]));
    }
}

} // namespace vako
