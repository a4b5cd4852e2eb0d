#pragma once
// The template competition (EntriesFixture.h) with helpers that write
// judokas, clubs, tables, pools and members straight into it, for the
// lists, their printouts and the club scores.

#include "EntriesFixture.h"

#include "app/ProgramFolders.h"
#include "platform/print/RecordingPrinter.h"

#include <QDir>

#include <memory>

namespace vako::test {

class ListsTest : public EntriesTest {
protected:
    void SetUp() override
    {
        // The settings file (points by rank) lives in the program folder.
        QDir().mkpath(ProgramFolders::program());
        EntriesTest::SetUp();
    }
    dao::Database& db() { return c6.db(); }

    // A judoka of the Benjamin boys by default (belt 3, "Jaune").
    void judoka(int id, const QString& nom, const QString& prenom, int club, double poids, bool present,
                bool sexe = false, int cata = 1, int ceinture = 3, const QString& licence = QStringLiteral("#INCONNUE#"))
    {
        db().execute(QStringLiteral("INSERT INTO Judokas (J_ID, J_nom, J_Prenom, J_ceinture, J_poids, J_licence, J_club, "
                                    "J_sexe, J_cata, J_catp, J_present) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, -1, ?)"),
                     {id, nom, prenom, ceinture, poids, licence, club, sexe, cata, present});
    }
    void club(int id, const QString& nom, bool present = true, int district = 1)
    {
        db().execute(QStringLiteral("INSERT INTO Clubs (C_ID, C_Nom, C_Nomc, C_Nom_resp, C_Depart, C_District, "
                                    "C_Num_licence, C_Pts, C_Present) VALUES (?, ?, 'X', ' ', 1, ?, 'INCONNUE', 0, ?)"),
                     {id, nom, district, present});
    }
    void tableau(int id, int cata, bool sexe, int catp)
    {
        db().execute(QStringLiteral("INSERT INTO Tableaux (TAB_ID, TAB_Cata, TAB_Sexe, TAB_Catp) VALUES (?, ?, ?, ?)"),
                     {id, cata, sexe, catp});
    }
    void poule(int id, int table, int type)
    {
        db().execute(QStringLiteral("INSERT INTO SousTableaux (STAB_ID, STAB_Tableau, STAB_Type) VALUES (?, ?, ?)"),
                     {id, table, type});
    }
    // rang 0: no rank typed (Null).
    void membre(int id, int pool, int judoka, int rang = 0)
    {
        db().execute(QStringLiteral("INSERT INTO Judoka_ds_Stab (JTAB_ID, JTAB_Stableau, JTAB_Indice, JTAB_Judoka, "
                                    "JTAB_Classement) VALUES (?, ?, ?, ?, ?)"),
                     {id, pool, id, judoka, rang == 0 ? QVariant() : QVariant(rang)});
    }
    int pointsStockes(int club)
    {
        auto rs = db().openRecordset(QStringLiteral("SELECT C_Pts FROM Clubs WHERE C_ID = ?"), {club});
        return rs->value(0).toInt();
    }
    // The next printer dialog answers with a new recording printer.
    std::shared_ptr<RecordingPrinter> imprimante()
    {
        auto p = std::make_shared<RecordingPrinter>();
        ts.dialogs << Answer::printerChosen(p);
        return p;
    }
};

} // namespace vako::test
