#pragma once
// What the batch window (Form42) does: the members offered for the meet's
// invited categories, the chosen ones, and the named sheets printed for
// them category by category. Members are told apart by their Number, so
// that two members sharing a licence number stay two.

#include "club/db/FichierCategories.h"
#include "club/meets/ImpressionInvitation.h"
#include "club/members/OuvreBaseClub.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vako {

struct MembreInvite {
    int number = -1;
    QString nom, prenom, licence, ceinture;
    QDate naissance;
    bool choisi = false;

    // "{nom} {prénom} ({année}), n° licence : {licence}"
    QString ligne() const;
    // The first letter of the licence number, in capitals.
    QChar sexe() const;
};

class ListeInvitations {
public:
    ListeInvitations(Services& services, OuvreBaseClub ouvre);

    // Initialiser: every member not chosen, the candidates of the invited
    // categories of `r`, nothing chosen. False after the error message.
    bool Initialise(const Rencontre& r);

    // Lines of the two lists: indexes into membres().
    const QList<MembreInvite>& membres() const { return m_membres; }
    const QList<int>& candidats() const { return m_candidats; }
    const QList<int>& choisis() const { return m_choisis; }

    // "Ajouter" / "Enlever" of line `ligne` of the candidates / chosen; a
    // line out of range (none selected) says "La ligne du judoka doit être
    // sur-lignée en bleu." and moves nothing.
    bool ajoute(int ligne);
    bool enleve(int ligne);
    void ajouteTous();
    void enleveTous();

    // The print button: one sheet per chosen member, category by category,
    // a blank sheet after each printed category when `separe`. False when
    // nothing was printed (cancelled) or the printing failed.
    bool imprime(const Rencontre& r, ImpressionInvitation& impression, bool separe);

private:
    bool deplace(QList<int>& de, QList<int>& vers, int ligne, bool choisi);

    Services& m_services;
    OuvreBaseClub m_ouvre;
    QList<MembreInvite> m_membres;
    QList<LigneAnnees> m_categories;
    QList<int> m_candidats;
    QList<int> m_choisis;
};

} // namespace vako
