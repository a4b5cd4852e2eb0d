#pragma once
// What the meet window (Form41) does with the club database: the list of
// the recorded meets and the number the next one gets, the meet loaded by
// its name, its save (a second save edits the same meet) and its deletion
// with the entry list that hangs on it. Each operation opens the club
// database and lets it go again.

#include "club/meets/Rencontre.h"
#include "club/members/OuvreBaseClub.h"
#include "platform/dialogs/Services.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vako {

class Invitations {
public:
    Invitations(Services& services, OuvreBaseClub ouvre);

    // Liste_Invitations: the names of the meets by name, and the next
    // number (highest ninv + 1, 1 for none). False after the error message.
    bool Liste_Invitations();
    const QStringList& noms() const { return m_noms; }
    int prochainNumero() const { return m_prochain; }

    // The meet whose name equals `nom` (in capitals) is loaded and becomes
    // the current one; any other name makes the current meet "new". The
    // list of meets is read first when it was not yet.
    std::optional<Rencontre> Charge_Invitation(const QString& nom);
    // "Nouvelle" / "Modifier": the current meet becomes "new".
    void nouvelle() { m_courante.reset(); }
    // The current meet (loaded or saved), nothing while "new".
    const std::optional<Rencontre>& courante() const { return m_courante; }

    // Enregistre_Invitation: checks the name, writes the meet (edited when
    // one is current, else added under the next number, dropping entry rows
    // left with that number), reads the list again and says so. The saved
    // meet becomes the current one. False when refused or failed.
    bool Enregistre_Invitation(const Rencontre& saisie);

    // Supprime_Invitation: after the three prompts, the current meet and its
    // entry list go in one transaction; "Fiche effacée". False when nothing
    // was deleted.
    bool Supprime_Invitation();

private:
    Services& m_services;
    OuvreBaseClub m_ouvre;
    QStringList m_noms;
    QList<int> m_numeros;  // ninv of each name
    int m_prochain = 1;
    bool m_lu = false;     // the list was read
    std::optional<Rencontre> m_courante;
};

} // namespace vako
