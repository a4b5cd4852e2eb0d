#pragma once
// The reports fixture with the years of the age groups stored (Baby 1 born
// in 2020, row r born in 2021 - r, the last row 2004 and before), members
// added row by row, the options of a run and the reading of the recorded
// sheets: the optional cells of a member row, the height of a table line.

#include "ReportsFixture.h"

#include "club/db/CategoriesAge.h"
#include "club/reports/AnneesRecap.h"
#include "club/reports/ImpressionRecap.h"
#include "club/reports/ImprimeRecap.h"
#include "platform/print/RecordingPrinter.h"

#include <cmath>

namespace vako::test {

struct RecapTest : ReportsTest {
    void SetUp() override
    {
        ReportsTest::SetUp();
        ASSERT_TRUE(CategoriesAge(ts.dialogs).enregistrer(CategoriesAge::calcule(2020)));
        ts.dialogs.clear();
    }

    struct Judoka {
        QString nom;
        QString prenom = QStringLiteral("léa");
        QDate naissance = QDate(2010, 3, 5);
        QVariant nfamille = 1;
        QString tarif = QStringLiteral("Enfant");
        bool p1fois = false;
        bool penv = false;
        bool certificat = false;
        QString licence = QStringLiteral("F05032010LE***01");
    };

    void ajoute(const Judoka& j)
    {
        openClubDatabase()->execute(
            QStringLiteral("INSERT INTO Judokas (Number, nom_judoka, [prénom_judoka], n_licence_judoka, "
                           "date_de_naissance_du_judoka, nfamille, Des_tarifs, P_1fois, P_env, [certificat_médica], "
                           "adresse_judoka, adresse_judoka_suite, adresse_judoka_cp, adresse_judoka_ville, ntel, ntelp) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '3 rue Kléber', 'bât. B', '50100', 'CHERBOURG', "
                           "'0233445566', '0611223344')"),
            {++m_numero, j.nom, j.prenom, j.licence, j.naissance.isValid() ? QVariant(j.naissance) : QVariant(),
             j.nfamille, j.tarif, j.p1fois, j.penv, j.certificat});
    }

    // n members born on that day: "{prefixe}01", "{prefixe}02", ...
    void ajoutePlusieurs(int n, const QDate& naissance, const QString& prefixe = QStringLiteral("M"))
    {
        for (int i = 1; i <= n; ++i) {
            Judoka j;
            j.nom = prefixe + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            j.naissance = naissance;
            ajoute(j);
        }
    }

    static void change(const QString& sql, const QVariantList& params = {})
    {
        openClubDatabase()->execute(sql, params);
    }

    // The options with rows `rangs` (from 1) ticked, years from the
    // categories file.
    static OptionsRecap options(std::initializer_list<int> rangs)
    {
        OptionsRecap o;
        o.annees = anneesRecap();
        for (int r : rangs)
            o.cochees[r - 1] = true;
        o.saison = QStringLiteral("2026/2027");
        return o;
    }

    // Prints; the recording printer handed out.
    std::shared_ptr<RecordingPrinter> imprime(const OptionsRecap& o, bool envoye = true)
    {
        EXPECT_EQ(Imprime_Recap(ts, club, ouvre(), o), envoye);
        EXPECT_EQ(ts.dialogs.busyDepth(), 0);
        if (ts.dialogs.printers().isEmpty())
            return nullptr;
        return std::dynamic_pointer_cast<RecordingPrinter>(ts.dialogs.printers().last());
    }

    static bool memeY(double a, double b) { return std::abs(a - b) < 0.01; }

    // The optional cells of the row of surname `nom`, column by column
    // ("" where nothing is printed).
    static QStringList cellules(const RecordingPrinter& p, const QString& nom, const OptionsRecap& o)
    {
        const QList<ColonneRecap> colonnes = colonnesRecap(o);
        QStringList out;
        for (qsizetype i = 0; i < colonnes.size(); ++i)
            out << QString();
        const PrintCall* n = p.findText(nom);
        if (!n) {
            ADD_FAILURE() << "no row " << nom.toStdString();
            return out;
        }
        for (const PrintCall& c : p.callsOfKind(PrintCallKind::Text, n->page)) {
            if (!memeY(c.y, n->y) || c.x < 1700 || c.angle != 0)
                continue;
            const double centre = (c.x + c.x2) / 2;
            double x = 1700;
            for (qsizetype i = 0; i < colonnes.size(); ++i) {
                const double w = colonnes[i].etroite ? ImpressionRecap::LargeurEtroite : ImpressionRecap::LargeurTexte;
                if (centre > x && centre < x + w)
                    out[i] = c.text;
                x += w;
            }
        }
        return out;
    }

    // h, the height of a line at size 10: that of the header "Nom".
    static double hauteurLigne(const RecordingPrinter& p)
    {
        const PrintCall* c = p.findText(QStringLiteral("Nom"));
        return c ? c->y2 - c->y : 0;
    }

    // The footers printed, in order.
    static QStringList pieds(const RecordingPrinter& p)
    {
        return p.texts().filter(QStringLiteral("Tableau édité avec VAKO.EXE"));
    }

    int m_numero = 0;
};

} // namespace vako::test
