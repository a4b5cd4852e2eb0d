#pragma once
// The work of the courses window: new course, choice of a course to modify,
// the designation check, the eligible and enrolled members, enrolment (one
// member or all), the save, the deletion and the course sheet. Each action
// opens the club database and lets it go; members are reached by their
// Number and courses by their number, never by a typed text.

#include "club/courses/Cours.h"
#include "club/members/ListesClub.h"
#include "club/members/OuvreBaseClub.h"

#include <QList>
#include <functional>
#include <optional>

namespace vako {

class ClubIdentity;
struct Services;

struct ListesJudokas {
    QList<EntreeListe> eligibles; // id: the member's Number
    QList<EntreeListe> inscrits;
};

class GestionCours {
public:
    // Opens the categories file (table Années); throws the engine's error.
    using OuvreCategories = std::function<std::unique_ptr<dao::Database>()>;

    GestionCours(Services& services, const ClubIdentity& club, OuvreBaseClub ouvre, OuvreCategories categories);

    static constexpr int NouveauCours = -2;
    static constexpr int AucunCours = -1;

    int mode = 0;                   // 1 new course, 2 modify
    int numero = AucunCours;        // n of the course on screen
    bool stockeParJudoka = false;   // a member was just added: the course is not written again
    bool arret = false;             // the last save refused its input

    // "&Nouveau": mode 1, no course stored yet.
    void nouveau();
    // "&Modifier": mode 2, no course chosen; the courses by designation
    // (id: n). Nothing after a failure (silent).
    QList<EntreeListe> modifier();
    // Choosing course `n`: its boxes. Nothing when it is gone or on failure.
    std::optional<SaisieCours> choisit(int n);

    // Mode 1: true (after the warning) when another stored course bears
    // that designation.
    bool designationEnDouble(const QString& texte);

    // The two member lists of the course on screen (silent on failure).
    ListesJudokas listes(const SaisieCours& saisie);

    // "Enregistrer", or with `Number` the enrolment of that member. True
    // when saved; arret tells a refused input or a failure.
    bool enregistre(const SaisieCours& saisie, std::optional<int> Number = std::nullopt);
    // A double click on an eligible member.
    bool ajoute(const SaisieCours& saisie, int Number);
    // "Ajouter tous": every eligible member, in one step. True when saved.
    bool ajouteTous(const SaisieCours& saisie);

    // The lists of the delete and print frames (id: n).
    QList<EntreeListe> listeCours();
    // "Supprimer" of the chosen line (nullptr: none chosen).
    bool supprime(const EntreeListe* choisi);
    // "Imprimer": the course sheet of the chosen line on the current printer.
    bool imprime(const EntreeListe* choisi);

private:
    // Writes the course (unless a member just stored it) and enrols the
    // members, on the open database inside the caller's transaction.
    void ecrit(dao::Database& db, const SaisieCours& saisie, const QList<int>& membres);
    bool coursChoisi(const EntreeListe* choisi);
    // The checks, then in one transaction the course and the members
    // `membres` picks on the open database.
    bool enregistreMembres(const SaisieCours& saisie, const std::function<QList<int>(dao::Database&)>& membres);

    Services& m_services;
    const ClubIdentity& m_club;
    OuvreBaseClub m_ouvre;
    OuvreCategories m_categories;
};

} // namespace vako
