/*
 * Shows a modal dialog for choosing which pool sheets to print by sex, age category and weight
 * category. The age category list is filled once. The weight list is rebuilt whenever the sex or
 * the age selection changes. Every line in both lists carries its id in Qt::UserRole, and choix()
 * collects the selected ids into a ChoixFeuilles. Imprimer_Click turns that choice into tables
 * with tableauxAImprimer and has Class8 print them, with each engine call wrapped in
 * sansErreurMoteur.
 */
#include "competition/pools/gui/ImprimerFeuilles.h"

#include "common/EngineErrors.h"
#include "competition/pools/Class8.h"
#include "competition/pools/CompetitionPools.h"
#include "competition/pools/ToutesLesFeuilles.h"
#include "platform/gui/ControlesNommes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vako::gui {

namespace {

// Returns the UserRole ids of the selected lines, or an empty set when nothing is selected; two
// lines with the same id count once.
QSet<int> idsChoisis(const QListWidget* liste)
{
    QSet<int> ids;
    for (const QListWidgetItem* item : liste->selectedItems())
        ids.insert(item->data(Qt::UserRole).toInt());
    return ids;
}

} // namespace

ImprimerFeuilles::ImprimerFeuilles(CompetitionPools& c6, Class8& poules, QWidget* parent)
    : QDialog(parent), m_c6(c6), m_poules(poules)
{
    setObjectName(QStringLiteral("ImprimerFeuilles"));
    setWindowTitle(QStringLiteral("Imprimer toutes les feuilles"));
    setModal(true);

    optLesDeux = nomme(new QRadioButton(QStringLiteral("Les deux")), QStringLiteral("optLesDeux"));
    optMasculin = nomme(new QRadioButton(QStringLiteral("Masculin")), QStringLiteral("optMasculin"));
    optFeminin = nomme(new QRadioButton(QStringLiteral("Féminin")), QStringLiteral("optFeminin"));
    // With "Les deux" checked at the start, choix() begins with no sex filter.
    optLesDeux->setChecked(true);
    auto* sexe = new QGroupBox(QStringLiteral("Sexe"));
    auto* lSexe = new QHBoxLayout(sexe);
    for (QRadioButton* b : {optLesDeux, optMasculin, optFeminin})
        lSexe->addWidget(b);

    lstCategories = nomme(new QListWidget, QStringLiteral("lstCategories"));
    lstPoids = nomme(new QListWidget, QStringLiteral("lstPoids"));
    // In MultiSelection mode each click toggles a line, so several categories can be chosen
    // without holding a modifier key.
    for (QListWidget* l : {lstCategories, lstPoids})
        l->setSelectionMode(QAbstractItemView::MultiSelection);
    auto cadre = [](const QString& titre, QWidget* contenu) {
        auto* g = new QGroupBox(titre);
        (new QVBoxLayout(g))->addWidget(contenu);
        return g;
    };
    auto* listes = new QHBoxLayout;
    listes->addWidget(cadre(QStringLiteral("Catégories d'âge (aucune choisie : toutes)"), lstCategories));
    listes->addWidget(cadre(QStringLiteral("Catégories de poids (aucune choisie : toutes)"), lstPoids));

    cmdImprimer = nomme(new QPushButton(QStringLiteral("Imprimer")), QStringLiteral("cmdImprimer"));
    cmdAnnuler = nomme(new QPushButton(QStringLiteral("Annuler")), QStringLiteral("cmdAnnuler"));
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(cmdImprimer);
    boutons->addWidget(cmdAnnuler);

    auto* tout = new QVBoxLayout(this);
    tout->addWidget(sexe);
    tout->addLayout(listes, 1);
    tout->addLayout(boutons);

    // Column 1 of each row is the id kept in UserRole and column 2 is the name shown. If an engine
    // error occurs, the list is left as far as it got.
    sansErreurMoteur(m_c6.services().dialogs, [this] {
        for (const TextRow& r : m_c6.Charge_Cata()) {
            auto* item = new QListWidgetItem(col(r, 2), lstCategories);
            item->setData(Qt::UserRole, col(r, 1).toInt());
        }
    });
    // Must come after the age list is filled, because the weight lines are built from its items.
    remplitPoids();

    // toggled fires for the button losing its check and for the one gaining it; reacting only to
    // `coche` rebuilds the list once per change.
    for (QRadioButton* b : {optLesDeux, optMasculin, optFeminin})
        connect(b, &QRadioButton::toggled, this, [this](bool coche) {
            if (coche)
                remplitPoids();
        });
    connect(lstCategories, &QListWidget::itemSelectionChanged, this, [this] { remplitPoids(); });
    connect(cmdImprimer, &QPushButton::clicked, this, [this] { Imprimer_Click(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

void ImprimerFeuilles::remplitPoids()
{
    // The selected ids and the choice are read before the clear. This lets weights still offered
    // after the rebuild stay selected.
    const QSet<int> gardes = idsChoisis(lstPoids);
    const ChoixFeuilles c = choix();
    lstPoids->clear();
    // No sex chosen lists both false (male) and true (female); "Féminin" lists only true,
    // "Masculin" only false.
    QList<bool> sexes;
    if (!c.sexe || !*c.sexe)
        sexes << false;
    if (!c.sexe || *c.sexe)
        sexes << true;
    sansErreurMoteur(m_c6.services().dialogs, [&] {
        for (int i = 0; i < lstCategories->count(); ++i) {
            const int cata = lstCategories->item(i)->data(Qt::UserRole).toInt();
            // An empty age selection stands for every age category.
            if (!c.categoriesAge.isEmpty() && !c.categoriesAge.contains(cata))
                continue;
            for (const bool s : sexes)
                for (const TextRow& r : m_c6.Charge_catP(cata, s)) {
                    // Column 3 equal to "-1" gives a "-" sign and any other value gives "+". For
                    // example, category "X", female, weight "60" with "-1" reads "X (F) -60 Kg".
                    const QString signe = col(r, 3) == QLatin1String("-1") ? QStringLiteral("-") : QStringLiteral("+");
                    auto* item = new QListWidgetItem(QStringLiteral("%1 (%2) %3%4 Kg")
                                                         .arg(lstCategories->item(i)->text(),
                                                              s ? QStringLiteral("F") : QStringLiteral("M"), signe,
                                                              col(r, 2)),
                                                     lstPoids);
                    item->setData(Qt::UserRole, col(r, 1).toInt());
                }
        }
    });
    // "Toutes catégories" is appended after the weight lines with id -2, and it is reselected like
    // the others when it was kept.
    auto* toutes = new QListWidgetItem(QStringLiteral("Toutes catégories"), lstPoids);
    toutes->setData(Qt::UserRole, -2);
    for (int i = 0; i < lstPoids->count(); ++i)
        if (gardes.contains(lstPoids->item(i)->data(Qt::UserRole).toInt()))
            lstPoids->item(i)->setSelected(true);
}

ChoixFeuilles ImprimerFeuilles::choix() const
{
    ChoixFeuilles c;
    c.categoriesAge = idsChoisis(lstCategories);
    // sexe stays empty for "Les deux"; otherwise it is true for Féminin and false for Masculin.
    if (!optLesDeux->isChecked())
        c.sexe = optFeminin->isChecked();
    c.categoriesPoids = idsChoisis(lstPoids);
    return c;
}

void ImprimerFeuilles::Imprimer_Click()
{
    Dialogs& ui = m_c6.services().dialogs;
    QList<qint16> tableaux;
    // `lu` stays false when reading the tables raised an engine error; the error has been shown
    // and the dialog stays open.
    bool lu = false;
    sansErreurMoteur(ui, [&] {
        tableaux = tableauxAImprimer(m_c6.db(), choix());
        lu = true;
    });
    if (!lu)
        return;
    // When nothing matches, the user is warned and the dialog stays open so the choice can be
    // changed.
    if (tableaux.isEmpty()) {
        ui.inform(QStringLiteral("Aucun tableau ne correspond à ce choix : rien n'est imprimé."), MsgIcon::Exclamation);
        return;
    }
    sansErreurMoteur(ui, [&] { m_poules.Impr_Tableaux(tableaux); });
    // accept() is reached whether or not the print call raised an engine error.
    accept();
}

} // namespace vako::gui
