/*
 * Generates club rows by formulas on the row number only, so equal sizes give equal data. Tariffs,
 * families, courses, members and attendance are inserted in that order inside one transaction,
 * which is committed at the end. Members refer to families, courses and tariffs by wrapping their
 * own number into each range.
 */
#include "support/ClubGenerator.h"

#include <QDate>

namespace vako::test {

namespace {

const char* const kBelts[] = {"Blanche", "Blanche-Jaune", "Jaune", "Jaune-Orange", "Orange", "Orange-Verte",
                              "Verte", "Verte-Bleue", "Bleue", "Marron", "Noire"};
const char* const kTowns[] = {"LYON", "VILLEURBANNE", "BRON", "VENISSIEUX", "CALUIRE"};
const char* const kStates[] = {"P", "A", "E"};

// Three two-digit groups from 10 to 99, picked by remainders; n = 100 gives "04 78 20 40 10".
QString phone(int n) { return QString("04 78 %1 %2 %3").arg(n % 90 + 10).arg(n % 70 + 10).arg(n % 50 + 10); }

} // namespace

void fillClub(dao::Database& db, const ClubSize& size)
{
    dao::Transaction tr(db);
    for (int t = 1; t <= size.tarifs; ++t)
        db.execute("INSERT INTO Tarifs ([Dés_tar], Licence, un_tri, deux_tri, trois_tri, env, Divers, Coup_sport, "
                   "Pass_sport, Tarif_amen, P_Coup_sport, P_Pass_sport, P_Tarif_amen) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {QString("Tarif %1").arg(t), 40, 60.5 + t, 55.0 + t, 50.0 + t, 4, 10.0, t % 2 == 0, t % 3 == 0,
                    t % 5 == 0, 20.0, 50.0, 30.0});
    for (int f = 1; f <= size.familles; ++f)
        db.execute("INSERT INTO Familles (nom_fam, prenom_fam, Nfami, adresse_fam, adresse_fam_suite, "
                   "adresse_fam_ville, adresse_fam_cp, tel_fam, tel_famp, tel_famb) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {QString("FAMILLE%1").arg(f), QString("Parent%1").arg(f), f, QString("%1 rue des Lilas").arg(f),
                    " ", kTowns[f % 5], QString("69%1").arg(f % 900 + 100), phone(f), phone(f + 7), "-"});
    // Each course row has 31 values: a name, a number, and eight group flags with groups c%8 and
    // (c+1)%8 set. Then, for each of seven days, come a flag, a start and a duration, filled only
    // on day c%7. Course 9 gets groups 1 and 2 and day 2. The placeholder list is built to the
    // same length.
    for (int c = 1; c <= size.cours; ++c) {
        QVariantList v{QString("Cours %1").arg(c), c};
        for (int g = 0; g < 8; ++g)
            v << (g == c % 8 || g == (c + 1) % 8);
        for (int d = 0; d < 7; ++d) {
            const bool lieu = d == c % 7;
            v << lieu << (lieu ? QVariant("18:00") : QVariant()) << (lieu ? QVariant("01:30") : QVariant());
        }
        QString marks;
        for (int i = 0; i < v.size(); ++i)
            marks += i ? ", ?" : "?";
        db.execute("INSERT INTO Cours VALUES (" + marks + ")", v);
    }
    for (int m = 1; m <= size.membres; ++m) {
        // The day stays within 1..28, so every month gives a valid date; the month is 1..12 and
        // the year cycles over 60 years.
        const QDate born(1960 + m % 60, m % 12 + 1, m % 28 + 1);
        const int belt = m % 11;
        db.execute("INSERT INTO Judokas (nom_judoka, [prénom_judoka], n_licence_judoka, date_de_naissance_du_judoka, "
                   "adresse_judoka, adresse_judoka_suite, adresse_judoka_ville, adresse_judoka_cp, ntel, ntelp, "
                   "nfamille, club, n_licence_club, ncours, [certificat_médica], Des_tarifs, P_licence, P_1tri, "
                   "P_2tri, P_3tri, P_div, P_env, P_1fois, poids, ceinture, Number, [demande_résultats], Bl, Bltst, "
                   "e_mail) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                   "?, ?, ?)",
                   {QString("NOM%1").arg(m), QString("prenom%1").arg(m),
                    QString("M%1LI%2").arg(born.toString("ddMMyyyy")).arg(m, 5, 10, QChar('0')), born,
                    QString("%1 avenue Jean Jaurès").arg(m), " ", kTowns[m % 5], QString("69%1").arg(m % 900 + 100),
                    phone(m), "-", m % size.familles + 1, "JUDO CLUB", "01690001", m % size.cours + 1, m % 4 != 0,
                    QString("Tarif %1").arg(m % size.tarifs + 1), true, true, m % 2 == 0, false, false, true,
                    m % 3 == 0, 20 + m % 70, kBelts[belt], m, m % 5 == 0, QDate(2015, 9, 1), true,
                    QString("membre%1@exemple.fr").arg(m)});
    }
    // Integer division: the default 42000 over 600 members gives 70 rows each. Any remainder is
    // dropped, and no members means no rows.
    const int perMember = size.membres > 0 ? size.presences / size.membres : 0;
    const QDate first(2025, 9, 1);
    // A member's visits are three days apart, shifted by m%3, and the state cycles through P, A, E
    // with m+d.
    for (int m = 1; m <= size.membres; ++m)
        for (int d = 0; d < perMember; ++d)
            db.execute("INSERT INTO Presences (Pres_Idjdk, Pres_date, Pres_Etat) VALUES (?, ?, ?)",
                       {m, first.addDays(d * 3 + m % 3), kStates[(m + d) % 3]});
    tr.commit();
}

} // namespace vako::test
