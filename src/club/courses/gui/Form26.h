/*
 * Declares the course-management dialog as a QDialog that owns a GestionCours, built from the
 * services, the open-database function and the club identity given to the constructor. Its menu
 * actions, the three-tab course panel and the two list frames for deleting and printing are public
 * pointers that start null. Private handlers move values between the widgets and a SaisieCours,
 * and eventFilter is overridden to watch widget events.
 */
#pragma once
// Form26 ("Gestion des cours"): creates and modifies the club's courses,
// enrols members in them, deletes them and prints their sheets. The work is
// done by GestionCours; the window shows and collects.

#include "club/courses/GestionCours.h"

#include <QDialog>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace vako::gui {

class Form26 : public QDialog {
    Q_OBJECT
public:
    Form26(Services& services, OuvreBaseClub ouvre, const ClubIdentity& club, QWidget* parent = nullptr);

    QAction* mnuQuitter = nullptr;
    QAction* mnuNouveau = nullptr;
    QAction* mnuModifier = nullptr;
    QAction* mnuSupprimer = nullptr;
    QAction* mnuImprimer = nullptr;

    QWidget* fraCours = nullptr;        // the three-tab panel
    QTabWidget* SSTab1 = nullptr;
    QLineEdit* txtDesignation = nullptr;
    QComboBox* cboCours = nullptr;
    // One box per category; the array size fixes the count at eight, and every slot starts null.
    std::array<QCheckBox*, 8> chkCategorie{};
    // The three seven-slot arrays have the same size, so one index can reach the check box and
    // both line edits of the same slot.
    std::array<QCheckBox*, 7> chkJour{};
    std::array<QLineEdit*, 7> txtDebut{};
    std::array<QLineEdit*, 7> txtDuree{};
    QPushButton* cmdEnregistrer = nullptr;
    QListWidget* lstEligibles = nullptr;
    QPushButton* cmdAjouterTous = nullptr;
    QListWidget* lstInscrits = nullptr;

    QGroupBox* fraSupprimer = nullptr;
    QListWidget* lstSupprimer = nullptr;
    QPushButton* cmdSupprimer = nullptr;
    QGroupBox* fraImprimer = nullptr;
    QListWidget* lstImprimer = nullptr;
    QPushButton* cmdImprimer = nullptr;

    // Gives callers the dialog's own GestionCours, not a copy; the reference is valid only as long
    // as the dialog exists.
    GestionCours& gestion() { return m_gestion; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class Action>
    void action(Action&& a);
    void construit();
    QWidget* construitDescriptif();
    QWidget* construitHoraires();
    QWidget* construitJudokas();
    QGroupBox* construitFrame(const QString& titre, const QString& bouton, QListWidget*& liste, QPushButton*& cmd);

    void Nouveau_Click();
    void Modifier_Click();
    void montreFrame(QGroupBox* frame, QListWidget* liste);
    void choisitCours(int index);
    void videBoites();
    void remplitBoites(const SaisieCours& s);
    SaisieCours saisie() const;
    void remplitListes();
    void designationQuitte();

    Services& m_services;
    GestionCours m_gestion;
};

} // namespace vako::gui
