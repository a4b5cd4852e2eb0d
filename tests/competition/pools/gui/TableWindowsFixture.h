#pragma once
// The competition window with an open competition for the table-window
// tests: Benjamins (boys and girls), -30 and -34 kg boys, three clubs, and
// judokas written straight into the file; the windows built on the
// session's pool classes.

#include "app/ProgramFolders.h"
#include "app/gui/MDIForm1.h"
#include "competition/pools/Class10.h"
#include "competition/pools/Class9.h"
#include "competition/pools/gui/TableScreenControls.h"
#include "competition/pools/gui/tstimpr.h"
#include "platform/db/Recordset.h"
#include "platform/print/RecordingPrinter.h"
#include "support/CompetitionFixture.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include <QDir>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace vako::test {

class TableWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(ProgramFolders::program());
        chemin = openNewCompetition(mdi.Classe6, ts.dialogs);
        ASSERT_TRUE(mdi.Classe6.isOpen());
        exec("INSERT INTO Cata (CA_ID, CA_Nom, CA_Nom_M, CA_Nom_F, CA_Tps_M, CA_Tps_F) "
             "VALUES (1, 'Benjamins', 'Benjamins', 'Benjamines', -1, -1)");
        exec("INSERT INTO Catp (CP_ID, CP_Poids, CP_Cata, CP_Sexe, CP_Moins) VALUES (1, '30', 1, 0, -1)");
        exec("INSERT INTO Catp (CP_ID, CP_Poids, CP_Cata, CP_Sexe, CP_Moins) VALUES (2, '34', 1, 0, -1)");
        const QStringList clubs{"DOJO DU LAC", "JUDO CLUB DE LA VALLEE", "ARTS MARTIAUX"};
        for (int c = 1; c <= clubs.size(); ++c)
            db().execute(QStringLiteral("INSERT INTO Clubs (C_ID, C_Nom, C_Nomc, C_Nom_resp, C_Depart, C_District, "
                                        "C_Num_licence, C_Pts, C_Present) VALUES (?, ?, 'C', ' ', -1, -1, 'INCONNUE', 0, -1)"),
                         {c, clubs[c - 1]});
        Class10::Nb_Max_Judokas_ds_Poule_sauv(4);
        Class10::Nb_Max_Poules_ds_Tab_sauv(2);
        Class10::Confirm_Nb_Param_Poules_Sauv(false);
        Class10::Judokas_ds_ordre_rnd_Sauv(false);
        Class10::Typ_Compet_Sauv(Class10::Amicale);
        ts.dialogs.clear();
    }
    // Ranks a test left typed are dropped without the question.
    void TearDown() override
    {
        mdi.Session.Poules_Form->Oublie_Saisie();
        mdi.vuePoules()->close();
    }

    dao::Database& db() { return mdi.Classe6.db(); }
    void exec(const char* sql) { db().execute(QString::fromUtf8(sql)); }
    void judoka(int id, const QString& nom, int club, double poids, bool sexe = false)
    {
        db().execute(QStringLiteral("INSERT INTO Judokas (J_ID, J_nom, J_Prenom, J_ceinture, J_poids, J_licence, J_club, "
                                    "J_sexe, J_cata, J_catp, J_present) VALUES (?, ?, 'Jean', 3, ?, '#INCONNUE#', ?, ?, 1, -1, -1)"),
                     {id, nom, poids, club, sexe});
    }
    int compte(const QString& table)
    {
        return db().openRecordset(QStringLiteral("SELECT * FROM ") + table)->recordCount();
    }
    // A table of -30 kg boys with pools of the given judokas (pool type 6).
    int tableau(const QList<QList<int>>& poules)
    {
        EXPECT_TRUE(mdi.Classe6.Enregistre_Tableau(1, false, 1));
        const int table = mdi.Classe6.Id_Tableau;
        for (const QList<int>& membres : poules) {
            const int pool = mdi.Classe6.ID_Nouveau_STableau(false);
            EXPECT_TRUE(mdi.Classe6.Enregistre_STableau(table, 6));
            for (int k = 0; k < membres.size(); ++k)
                EXPECT_TRUE(mdi.Classe6.Enregistre_Judoka_ds_STableau(pool, k + 1, membres[k]));
        }
        return table;
    }

    // Chooses the item of that text in an age category box, as a user would.
    static void choisitCategorie(QComboBox* box, const QString& texte)
    {
        const int i = box->findText(texte);
        ASSERT_GE(i, 0) << texte.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    // The line of that text.
    static int ligne(const QListWidget* list, const QString& texte)
    {
        return int(lines(list).indexOf(texte));
    }
    // A double click on line `row`.
    static void doubleClic(QListWidget* list, int row)
    {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    int imprimantesChoisies() const
    {
        int n = 0;
        for (const Shown& s : ts.dialogs.shown())
            n += s.kind == QLatin1String("printer") ? 1 : 0;
        return n;
    }
    Class9& vue() { return *mdi.Session.Poules_Form; }

    TestServices ts;
    gui::MDIForm1 mdi{ts.services};
    QString chemin;
};

} // namespace vako::test
