#pragma once
// The printed papers of a meet: the invitation sheet with its tear-off
// reply form (blank, or named for a member in a batch) and the poster that
// sums the meet up. A document is begun by the first sheet printed while
// the new-document flag is set and ended by the last one.

#include "app/pagekit/Class7.h"
#include "club/meets/Rencontre.h"

#include <QString>

namespace vako {

class ClubIdentity;
struct Services;

// The eight texts of a sheet (the category is not printed).
struct LigneInvitation {
    QString nom, prenom, categorie, poids, ceinture, naissance, licence, etiquetteLicence;

    // The dotted sheet of "L'invitation".
    static LigneInvitation vierge();
};

class ImpressionInvitation {
public:
    ImpressionInvitation(Services& services, const ClubIdentity& club);

    // Set at start and after each document ended: the next sheet asks for
    // the printer (portrait) and begins a new document.
    bool nouveauDocument = true;
    // True while a batch of named sheets is printed: each sheet is followed
    // by a new page instead of the end of the document.
    bool Implist = false;

    // Imprimer: one sheet. Outside a batch the document is ended and the
    // poster offered. False when the printer dialog was cancelled (nothing
    // printed) or the printing failed (said, document abandoned).
    bool Imprimer(const Rencontre& r, const LigneInvitation& l);

    // A blank sheet between two categories of a batch.
    void feuilleBlanche();
    // Ends a batch: the document is sent, Implist cleared, flag set. False
    // when the printing failed (said).
    bool finLot();
    // Abandons a batch after an error or a cancel.
    void abandonLot();

    // Imprime_Affiche: the poster on the current printer. False when no
    // printer was given or the printing failed.
    bool Imprime_Affiche(const Rencontre& r);

private:
    bool echec();

    Services& m_services;
    const ClubIdentity& m_club;
    Class7 m_kit;
};

} // namespace vako
