#pragma once
// A competition for the pool-sheet tests: tables of pools of given sizes
// filled with judokas of three clubs, the page kit with a club identity of
// its own, and the printing of a table on a recording printer.

#include "PoolDatabase.h"

#include "app/ClubIdentity.h"
#include "app/pagekit/Class7.h"
#include "competition/pools/Class8.h"
#include "platform/print/RecordingPrinter.h"

#include <QRegularExpression>
#include <memory>

namespace vako::test {

class PoolSheets : public PoolDatabase {
protected:
    void SetUp() override
    {
        PoolDatabase::SetUp();
        cata(1, QStringLiteral("Benjamins"));
        catp(1, 30, true, false, 1);
        club(1, QStringLiteral("JUDO CLUB DE LA VALLEE"), QStringLiteral("JCV"));
        club(2, QStringLiteral("DOJO DU LAC"), QStringLiteral("DDL"));
        club(3, QStringLiteral("ARTS MARTIAUX"), QStringLiteral("AM"));
        identite.Nom_Club = QStringLiteral("Judo Club d'Orléans");
        identite.Logo_Club = QImage(40, 40, QImage::Format_RGB32);
        identite.Logo_Club.fill(Qt::red);
        identite.Logo_Programme = QImage(30, 10, QImage::Format_RGB32);
        identite.Logo_Programme.fill(Qt::blue);
        c8.setPageKit(&kit);
        Class10::Typ_Compet_Sauv(Class10::Amicale);
        Class10::Poules_Ajust_Sauv(false);
        Class10::Repech_Seulm_Prem_Sauv(false);
    }

    // A table of pools of the given sizes (pool type = its size, at most
    // 6); its judokas NOM001, NOM002, ... in clubs 1, 2, 3 in turn.
    int tableau(const QList<int>& tailles)
    {
        EXPECT_TRUE(c6.Enregistre_Tableau(1, false, 1));
        const int table = c6.Id_Tableau;
        for (int taille : tailles) {
            EXPECT_TRUE(c6.Enregistre_STableau(table, qMin(taille, 6)));
            const int pool = c6.ID_Nouveau_STableau(false) - 1;
            for (int k = 1; k <= taille; ++k) {
                ++m_judokas;
                judoka(m_judokas, nomDe(m_judokas), 1 + m_judokas % 3, 29);
                EXPECT_TRUE(c6.Enregistre_Judoka_ds_STableau(pool, k, m_judokas));
            }
        }
        return table;
    }
    static QString nomDe(int judoka) { return QStringLiteral("NOM%1").arg(judoka, 3, 10, QLatin1Char('0')); }

    // The tables printed after choosing a recording printer.
    std::shared_ptr<RecordingPrinter> imprime(const QList<qint16>& tables)
    {
        auto printer = std::make_shared<RecordingPrinter>();
        ts.dialogs << Answer::printerChosen(printer);
        c8.Impr_Tableaux(tables);
        return printer;
    }
    std::shared_ptr<RecordingPrinter> imprime(int table) { return imprime(QList<qint16>{qint16(table)}); }

    // An outlined (or filled) box with its top left corner there.
    static int boites(const RecordingPrinter& p, int page, double x, double y, BoxMode mode = BoxMode::Box)
    {
        int n = 0;
        for (const PrintCall& c : p.callsOfKind(PrintCallKind::Line, page))
            if (c.mode == mode && qAbs(c.x - x) < 0.01 && qAbs(c.y - y) < 0.01)
                ++n;
        return n;
    }
    // The entries of the elimination table of a page ("1A", "2D", ...), top to bottom.
    static QStringList entrees(const RecordingPrinter& p, int page)
    {
        static const QRegularExpression entree(QStringLiteral("^[12][A-Z]$"));
        return p.texts(page).filter(entree);
    }
    // Width of one unit of a block of that width (belt column drawn).
    static double unite(double largeur, int combats, bool droite)
    {
        return largeur / (12.7 + 1 + combats + (droite ? 1 : 0));
    }

    ClubIdentity identite;
    Class7 kit{ts.services, identite};
    Class8 c8{c6};
    int m_judokas = 0;
};

} // namespace vako::test
