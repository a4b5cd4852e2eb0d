#pragma once
// Class3: the club database. Opens it (creating it on first use), brings its
// schema up to date, checks its type marker and closes it again; holds the
// schema step of each table and the database properties of a new file.

#include "club/db/ClubSchema.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Services.h"

#include <QString>
#include <functional>
#include <memory>

namespace vako {

// Values of the database property Stype.
enum TypeBaseClub : int {
    SauvegardeClub = 1,
    BaseCourante = 2,
    Personnalisation = 3,
    SauvegardePersonnalisee = 4,
    EchangeParametres = 5,
};

class Class3 {
public:
    explicit Class3(Services& services) : m_services(services) {}
    ~Class3();

    std::unique_ptr<dao::Database> BDClub; // the open club database
    QString Nombd;                         // the path being opened
    bool Succes = false;                   // cleared by a schema step that fails

    // Opens the club database (creating it on first use, with a new
    // password), checks its type marker, brings its schema up to date and
    // closes it again. True when the club database is usable. On failure
    // the remembered password is forgotten; the file is never changed by a
    // failed open, and never recreated.
    bool ouvre_vako();

    // The check of the categories file (FichierCategories::open_db_cat).
    // `fenetreMontree` tells whether it showed the age-category window.
    bool open_db_cat(bool* fenetreMontree = nullptr);

    // Schema steps, run on the open database (or on the file being
    // created): each table is created or completed in field order. A step
    // that fails clears Succes.
    void verif_judokas();
    void verif_club();
    void verif_tarifs();
    void verif_famille();
    void Verif_cours();
    void list_engage_compet();
    void Invit_comp();

    // Writes the three database properties of a new club database: Sdate
    // (today), Stype (2) and Sorigine (the club name). Clears Succes on failure.
    void Cree_Proprietes();

    // The name of a database type code.
    static QString Typ_sav(int code);

    // Creates a complete current club database at `path`, keyed with
    // `password`: the file is built under a name of its own beside `path`
    // and renamed into place once complete, so a failure leaves nothing.
    // Returns Succes; throws the engine's error when the file could not be
    // written.
    bool Cree_Base(const QString& path, const QString& password);

private:
    dao::Database& base();
    // Reads the three database properties: true when Stype is 2, else the
    // type message is shown. Throws the engine's error (3270 when a
    // property is missing).
    bool Verifie_Type();
    // A new club database: the password asked with frmLogin2, then the file
    // created complete. False when the user cancelled or a step failed.
    bool Cree_Nouvelle_Base(QString& contexte);
    // An existing club database: opened with the remembered password, type
    // checked, schema upgraded in one transaction.
    bool Ouvre_Existante(QString& contexte);
    bool Echec();
    // The structure check then every schema step, each announced on the
    // status line after `m`.
    void Mise_A_Jour(const QString& m);
    // Puts back the range-check triggers a known table lost.
    void Remet_Controles();
    // Creates or completes one table. `elargissement` gives, for a field
    // that exists, the statement that widens it (empty: left as it is).
    using Elargissement = std::function<QString(const dao::FieldDef& existant)>;
    void verifTable(const ClubTable& table, const Elargissement& elargissement = {});

    Services& m_services;
    dao::Database* m_enCreation = nullptr; // the file being created, before it takes its name
};

} // namespace vako
