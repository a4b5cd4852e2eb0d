/*
 * Builds the course management dialog and hands each user action to GestionCours. The menu shows
 * one of three frames at a time: the course frame with its Descriptif, Horaires and Judokas tabs,
 * or the delete or print frame listing the courses. saisie reads every box into a SaisieCours and
 * remplitBoites writes one back, so each save, enrolment and list refresh works on what the boxes
 * show at that moment. Every course or member list keeps its number in the item's UserRole, and
 * that number, not the text, is what goes back to GestionCours.
 */
#include "club/courses/gui/Form26.h"

#include "club/db/FichierCategories.h"
#include "common/EngineErrors.h"
#include "platform/dialogs/Services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vako::gui {

namespace {

// Box i shows label i and reads and writes categories[i] of SaisieCours, so this order is the
// order of that array.
const QStringList LibellesCategories{"Baby",    "Poussinets", "Poussins", "Benjamins",
                                     "Minimes", "Cadets",     "Juniors",  "Seniors"};

void remplit(QListWidget* liste, const QList<EntreeListe>& entrees)
{
    // Cleared first, so a refill replaces the entries instead of adding to them.
    liste->clear();
    for (const EntreeListe& e : entrees) {
        auto* item = new QListWidgetItem(e.texte, liste);
        item->setData(Qt::UserRole, e.id);
    }
}

} // namespace

Form26::Form26(Services& services, OuvreBaseClub ouvre, const ClubIdentity& club, QWidget* parent)
    : QDialog(parent),
      m_services(services),
      m_gestion(services, club, std::move(ouvre), [&services] { return FichierCategories(services.dialogs).ouvre(); })
{
    setWindowTitle(QStringLiteral("Gestion des cours"));
    construit();
    m_services.dialogs.status(QStringLiteral("Consultation des cours."));
}

template <class Action>
void Form26::action(Action&& a)
{
    // Every menu, button and list handler goes through here, so each action runs inside
    // sansErreurMoteur.
    sansErreurMoteur(m_services.dialogs, std::forward<Action>(a));
}

void Form26::construit()
{
    auto* vbox = new QVBoxLayout(this);
    auto* barre = new QMenuBar(this);
    vbox->setMenuBar(barre);
    QMenu* fichier = barre->addMenu(QStringLiteral("&Fichier"));
    mnuQuitter = fichier->addAction(QStringLiteral("&Quitter"), this, &QWidget::close);
    QMenu* cours = barre->addMenu(QStringLiteral("&Cours"));
    mnuNouveau = cours->addAction(QStringLiteral("&Nouveau"), this, [this] { action([this] { Nouveau_Click(); }); });
    mnuModifier = cours->addAction(QStringLiteral("&Modifier"), this, [this] { action([this] { Modifier_Click(); }); });
    mnuSupprimer = cours->addAction(QStringLiteral("&Supprimer"), this,
                                    [this] { action([this] { montreFrame(fraSupprimer, lstSupprimer); }); });
    mnuImprimer = cours->addAction(QStringLiteral("&Imprimer"), this,
                                   [this] { action([this] { montreFrame(fraImprimer, lstImprimer); }); });

    fraCours = new QWidget;
    auto* lc = new QVBoxLayout(fraCours);
    SSTab1 = new QTabWidget;
    SSTab1->addTab(construitDescriptif(), QStringLiteral("Descriptif"));
    SSTab1->addTab(construitHoraires(), QStringLiteral("Horaires"));
    SSTab1->addTab(construitJudokas(), QStringLiteral("Judokas"));
    lc->addWidget(SSTab1);
    // Entering the Judokas tab (index 2) refills both member lists from the boxes as they stand,
    // since the categories may have changed on another tab.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 2)
            action([this] { remplitListes(); });
    });
    vbox->addWidget(fraCours);
    // Hidden until Nouveau or Modifier shows it.
    fraCours->hide();

    fraSupprimer = construitFrame(QStringLiteral("Supprimer un cours"), QStringLiteral("Supprimer"), lstSupprimer, cmdSupprimer);
    connect(cmdSupprimer, &QPushButton::clicked, this, [this] {
        action([this] {
            QListWidgetItem* item = lstSupprimer->currentItem();
            // No selected line becomes nullptr for supprime; the text and number are copied from
            // the item into a local entry that lives through the call.
            const EntreeListe e{item ? item->text() : QString(), item ? item->data(Qt::UserRole).toInt() : -1};
            // The list is refilled only after a deletion that succeeded.
            if (m_gestion.supprime(item ? &e : nullptr))
                remplit(lstSupprimer, m_gestion.listeCours());
        });
    });
    fraImprimer = construitFrame(QStringLiteral("Imprimer un cours"), QStringLiteral("Imprimer"), lstImprimer, cmdImprimer);
    connect(cmdImprimer, &QPushButton::clicked, this, [this] {
        action([this] {
            QListWidgetItem* item = lstImprimer->currentItem();
            const EntreeListe e{item ? item->text() : QString(), item ? item->data(Qt::UserRole).toInt() : -1};
            // Same selection rule as the delete, but the list is left as it is.
            m_gestion.imprime(item ? &e : nullptr);
        });
    });
    vbox->addWidget(fraSupprimer);
    vbox->addWidget(fraImprimer);
}

// liste and cmd are out parameters: the frame's list and action button land in the caller's
// members.
QGroupBox* Form26::construitFrame(const QString& titre, const QString& bouton, QListWidget*& liste, QPushButton*& cmd)
{
    auto* frame = new QGroupBox(titre);
    auto* l = new QVBoxLayout(frame);
    liste = new QListWidget;
    l->addWidget(liste);
    auto* boutons = new QHBoxLayout;
    cmd = new QPushButton(bouton);
    auto* fin = new QPushButton(QStringLiteral("Fin"));
    // Fin only hides the frame; nothing is reset.
    connect(fin, &QPushButton::clicked, frame, &QWidget::hide);
    boutons->addWidget(cmd);
    boutons->addWidget(fin);
    l->addLayout(boutons);
    frame->hide();
    return frame;
}

QWidget* Form26::construitDescriptif()
{
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    auto* nom = new QGroupBox(QStringLiteral("Nom du cours"));
    auto* ln = new QHBoxLayout(nom);
    txtDesignation = new QLineEdit;
    txtDesignation->setMaxLength(20);
    // The filter sees the box lose focus, which upper-cases the designation and checks it again.
    txtDesignation->installEventFilter(this);
    connect(txtDesignation, &QLineEdit::textEdited, this,
            [this](const QString& t) { action([this, t] { m_gestion.designationEnDouble(t); }); });
    cboCours = new QComboBox;
    // activated fires only on a user's choice, so filling the combo in Modifier_Click chooses
    // nothing.
    connect(cboCours, &QComboBox::activated, this, [this](int i) { action([this, i] { choisitCours(i); }); });
    ln->addWidget(txtDesignation);
    ln->addWidget(cboCours);
    cboCours->hide();
    l->addWidget(nom);
    auto* cat = new QGroupBox(QStringLiteral("Catégories concernées"));
    auto* lc = new QGridLayout(cat);
    for (int i = 0; i < 8; ++i) {
        chkCategorie[size_t(i)] = new QCheckBox(LibellesCategories.at(i));
        // Eight boxes in two rows of four.
        lc->addWidget(chkCategorie[size_t(i)], i / 4, i % 4);
    }
    l->addWidget(cat);
    return page;
}

QWidget* Form26::construitHoraires()
{
    auto* page = new QWidget;
    auto* l = new QGridLayout(page);
    l->addWidget(new QLabel(QStringLiteral("Jours")), 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Heure de Début")), 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Durée")), 0, 2);
    for (int i = 0; i < 7; ++i) {
        auto*& jour = chkJour[size_t(i)];
        auto*& debut = txtDebut[size_t(i)];
        auto*& duree = txtDuree[size_t(i)];
        jour = new QCheckBox(ChampsCours::jours().at(i));
        debut = new QLineEdit;
        debut->setMaxLength(5);
        // A start box is enabled only while its day is checked; the duration box stays open.
        debut->setEnabled(false);
        // The filter empties a start box when it takes the focus.
        debut->installEventFilter(this);
        duree = new QLineEdit;
        duree->setMaxLength(5);
        connect(jour, &QCheckBox::toggled, debut, &QWidget::setEnabled);
        l->addWidget(jour, i + 1, 0);
        l->addWidget(debut, i + 1, 1);
        l->addWidget(duree, i + 1, 2);
    }
    cmdEnregistrer = new QPushButton(QStringLiteral("Enregistrer"));
    connect(cmdEnregistrer, &QPushButton::clicked, this, [this] {
        action([this] {
            const SaisieCours s = saisie();
            if (m_gestion.enregistre(s))
                m_services.dialogs.status(QStringLiteral("Cours %1 enregistré.").arg(s.designation.toUpper()));
        });
    });
    l->addWidget(cmdEnregistrer, 8, 2);
    return page;
}

QWidget* Form26::construitJudokas()
{
    auto* page = new QWidget;
    auto* l = new QHBoxLayout(page);
    auto* criteres = new QGroupBox(QStringLiteral("Liste des judokas répondant aux critères"));
    auto* lc = new QVBoxLayout(criteres);
    lstEligibles = new QListWidget;
    cmdAjouterTous = new QPushButton(QStringLiteral("Ajouter tous"));
    lc->addWidget(lstEligibles);
    lc->addWidget(cmdAjouterTous);
    auto* inscrits = new QGroupBox(QStringLiteral("Liste des judokas inscrits au cours"));
    auto* li = new QVBoxLayout(inscrits);
    lstInscrits = new QListWidget;
    li->addWidget(lstInscrits);
    l->addWidget(criteres);
    l->addWidget(inscrits);
    connect(lstEligibles, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        action([this, item] {
            // The member is identified by the Number kept in the item, the course by the boxes as
            // they stand; the lists are then refilled to show the move.
            m_gestion.ajoute(saisie(), item->data(Qt::UserRole).toInt());
            remplitListes();
        });
    });
    connect(cmdAjouterTous, &QPushButton::clicked, this, [this] {
        action([this] {
            // Both lists are hidden while every eligible member is enrolled, and shown again after
            // the refill.
            lstEligibles->hide();
            lstInscrits->hide();
            m_gestion.ajouteTous(saisie());
            remplitListes();
            lstEligibles->show();
            lstInscrits->show();
        });
    });
    return page;
}

bool Form26::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (QLineEdit* debut : txtDebut)
            if (watched == debut)
                debut->clear();
    } else if (event->type() == QEvent::FocusOut && watched == txtDesignation
               && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        // A message box over the window (the duplicate warning itself) is
        // not the user leaving the box.
        action([this] { designationQuitte(); });
    }
    // Returns the base result, so the watched boxes still receive their focus events.
    return QDialog::eventFilter(watched, event);
}

void Form26::designationQuitte()
{
    txtDesignation->setText(txtDesignation->text().toUpper());
    // In modify mode only the case changes; in new mode a designation already stored is cleared
    // after the warning.
    if (m_gestion.mode == 1 && m_gestion.designationEnDouble(txtDesignation->text()))
        txtDesignation->clear();
}

void Form26::videBoites()
{
    txtDesignation->clear();
    for (QCheckBox* c : chkCategorie)
        c->setChecked(false);
    for (int i = 0; i < 7; ++i) {
        chkJour[size_t(i)]->setChecked(false);
        txtDebut[size_t(i)]->clear();
        txtDuree[size_t(i)]->clear();
    }
    lstEligibles->clear();
    lstInscrits->clear();
    // The combo is emptied too, so Modifier refills it without keeping the old entries.
    cboCours->clear();
}

void Form26::Nouveau_Click()
{
    // Sets mode 1 before the boxes are emptied; the designation box then replaces the combo.
    m_gestion.nouveau();
    fraSupprimer->hide();
    fraImprimer->hide();
    videBoites();
    cboCours->hide();
    txtDesignation->show();
    fraCours->show();
    SSTab1->setCurrentIndex(0);
}

void Form26::Modifier_Click()
{
    fraSupprimer->hide();
    fraImprimer->hide();
    videBoites();
    // The courses by designation with their number as item data; after a failure the combo stays
    // empty.
    for (const EntreeListe& e : m_gestion.modifier())
        cboCours->addItem(e.texte, e.id);
    // The designation box stays hidden until a course is chosen in the combo.
    txtDesignation->hide();
    cboCours->show();
    fraCours->show();
    SSTab1->setCurrentIndex(0);
}

void Form26::choisitCours(int index)
{
    // The item data at the chosen index is the course number.
    const auto s = m_gestion.choisit(cboCours->itemData(index).toInt());
    // Course gone or a failure: the combo stays so another course can be chosen.
    if (!s)
        return;
    remplitBoites(*s);
    cboCours->hide();
    txtDesignation->show();
    // Filled after the boxes, so the lists follow the chosen course's categories.
    remplitListes();
}

void Form26::remplitBoites(const SaisieCours& s)
{
    txtDesignation->setText(s.designation);
    for (int i = 0; i < 8; ++i)
        chkCategorie[size_t(i)]->setChecked(s.categories[size_t(i)]);
    for (int i = 0; i < 7; ++i) {
        chkJour[size_t(i)]->setChecked(s.jours[size_t(i)].actif);
        txtDebut[size_t(i)]->setText(s.jours[size_t(i)].debut);
        txtDuree[size_t(i)]->setText(s.jours[size_t(i)].duree);
    }
}

SaisieCours Form26::saisie() const
{
    // Mirrors remplitBoites index for index, so a course read and saved back keeps its boxes in
    // place.
    SaisieCours s;
    s.designation = txtDesignation->text();
    for (int i = 0; i < 8; ++i)
        s.categories[size_t(i)] = chkCategorie[size_t(i)]->isChecked();
    for (int i = 0; i < 7; ++i)
        s.jours[size_t(i)] = {chkJour[size_t(i)]->isChecked(), txtDebut[size_t(i)]->text(), txtDuree[size_t(i)]->text()};
    return s;
}

void Form26::remplitListes()
{
    const ListesJudokas l = m_gestion.listes(saisie());
    remplit(lstEligibles, l.eligibles);
    remplit(lstInscrits, l.inscrits);
}

void Form26::montreFrame(QGroupBox* frame, QListWidget* liste)
{
    fraCours->hide();
    fraSupprimer->hide();
    fraImprimer->hide();
    // The list is read afresh each time the frame is opened, so it shows courses added or deleted
    // since.
    remplit(liste, m_gestion.listeCours());
    frame->show();
}

} // namespace vako::gui
