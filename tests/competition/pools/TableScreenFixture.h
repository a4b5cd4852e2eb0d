#pragma once
// A competition for the table-screen tests: the pool-sheet competition
// (Benjamins, -30 kg boys, three clubs) with a second weight category, its
// sheets printed through the page kit, and helpers that read the tables and
// pools back.

#include "PoolSheetFixture.h"

#include "competition/pools/Class9.h"
#include "competition/pools/TableScreenLines.h"

namespace vako::test {

class TableScreens : public PoolSheets {
protected:
    void SetUp() override
    {
        PoolSheets::SetUp();
        catp(2, 34, true, false, 1);
        c8.setImpressions(&c8);
        Class10::Nb_Max_Judokas_ds_Poule_sauv(4);
        Class10::Nb_Max_Poules_ds_Tab_sauv(2);
        Class10::Confirm_Nb_Param_Poules_Sauv(false);
        Class10::Judokas_ds_ordre_rnd_Sauv(false);
    }

    // STAB_Type of a pool.
    int typePoule(int pool) { return col(c6.Cherche_STab_proprietes(pool), 3).toInt(); }
    // TAB_Cata, TAB_Sexe, TAB_Catp of a table.
    QStringList criteres(int table)
    {
        const TextRow t = c6.Cherche_Tab(table);
        return {col(t, 2), col(t, 3), col(t, 4)};
    }
    static QStringList textes(const QList<LigneListe>& lignes)
    {
        QStringList out;
        for (const LigneListe& l : lignes)
            out << l.texte;
        return out;
    }
    // A recording printer scripted as the next printer choice.
    std::shared_ptr<RecordingPrinter> choisirImprimante()
    {
        auto p = std::make_shared<RecordingPrinter>();
        ts.dialogs << Answer::printerChosen(p);
        return p;
    }
    int imprimantesChoisies() const
    {
        int n = 0;
        for (const Shown& s : ts.dialogs.shown())
            n += s.kind == QLatin1String("printer") ? 1 : 0;
        return n;
    }

    Class9 vue{c6};
};

} // namespace vako::test
