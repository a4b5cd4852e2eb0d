/*
 * Edits the personalised-backup settings held in m_p. List1 shows one row per table, and the
 * chosen row decides what the right-hand frame shows: two field lists for a separable table, where
 * a double-click moves a field between Dispo and Enreg, or the Tout box for another table.
 * charge() rebuilds List1 and selects a table again by name. Enregistrer writes the settings
 * through Sauv_Perso and Rechercher reads them back through Charge_Perso; both keep the chosen
 * table when it is still listed.
 */
#include "club/backup/gui/Form93.h"

#include "club/backup/LibellesChamps.h"
#include "common/EngineErrors.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vako::gui {

namespace {

const QString kParametresEnregistres =
    QStringLiteral("Paramètres de la sauvegarde personnalisée enregistrés.");

} // namespace

Form93::Form93(Services& services, ParametresPerso parametres, QWidget* parent)
    : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form93"));
    auto* utilisateur = new QGroupBox(QStringLiteral("Utilisateur"), this);
    Text1 = new QLineEdit(utilisateur);
    (new QVBoxLayout(utilisateur))->addWidget(Text1);
    List1 = new QListWidget(this);
    Command2 = new QPushButton(QStringLiteral("Rechercher"), this);
    Frame2 = new QGroupBox(this);
    Separable = new QRadioButton(QStringLiteral("Séparable"), Frame2);
    // Only shows whether the chosen table is separable; the user cannot toggle it.
    Separable->setEnabled(false);
    Dispo = new QListWidget(Frame2);
    Enreg = new QListWidget(Frame2);
    Tout = new QCheckBox(Frame2);
    auto* listes = new QHBoxLayout;
    listes->addWidget(Dispo);
    listes->addWidget(Enreg);
    auto* cadre = new QVBoxLayout(Frame2);
    cadre->addWidget(Separable);
    cadre->addLayout(listes);
    cadre->addWidget(Tout);
    Command1 = new QPushButton(QStringLiteral("Enregistrer"), this);

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(utilisateur);
    gauche->addWidget(List1);
    gauche->addWidget(Command2);
    auto* droite = new QVBoxLayout;
    droite->addWidget(Frame2);
    droite->addWidget(Command1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(gauche);
    layout->addLayout(droite);

    connect(List1, &QListWidget::currentRowChanged, this, &Form93::List1_Click);
    connect(Dispo, &QListWidget::itemDoubleClicked, this, &Form93::deplace);
    connect(Enreg, &QListWidget::itemDoubleClicked, this, &Form93::deplace);
    // Writes the box straight into the chosen table's settings; List1_Click blocks this signal
    // while it loads the stored value.
    connect(Tout, &QCheckBox::toggled, this, [this](bool coche) {
        if (ChoixTable* c = choisie())
            c->tout = coche;
    });
    connect(Command1, &QPushButton::clicked, this, &Form93::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form93::Command2_Click);

    m_p = std::move(parametres);
    setWindowTitle(Titre_Perso(m_p.User, m_p.NSAV));
    Text1->setText(m_p.User);
    charge(QString());
}

ChoixTable* Form93::choisie()
{
    const int i = List1->currentRow();
    // The row maps directly onto m_p.tables because charge() adds one row per table in the same
    // order; no row (-1) or a row past the end gives null.
    return i >= 0 && i < m_p.tables.size() ? &m_p.tables[i] : nullptr;
}

void Form93::charge(const QString& tableChoisie)
{
    // Blocked so clearing and refilling do not call List1_Click for each row change; it is called
    // once at the end instead.
    List1->blockSignals(true);
    List1->clear();
    int ligne = -1;
    for (const ChoixTable& c : m_p.tables) {
        // When no table carries that name, ligne stays -1 and no row is chosen.
        if (c.table == tableChoisie)
            ligne = List1->count();
        List1->addItem(c.table);
    }
    List1->setCurrentRow(ligne);
    List1->blockSignals(false);
    List1_Click();
}

// A separable table is chosen field by field, another one all or nothing.
void Form93::List1_Click()
{
    const ChoixTable* c = choisie();
    Frame2->setTitle(c ? c->table : QString());
    Separable->setVisible(c != nullptr);
    Separable->setChecked(c && c->separable);
    Dispo->setVisible(c && c->separable);
    Enreg->setVisible(c && c->separable);
    Tout->setVisible(c && !c->separable);
    if (!c)
        return;
    montreListes();
    // Blocked so setting the box to the stored value does not write it back through the toggled
    // handler.
    Tout->blockSignals(true);
    Tout->setText(QStringLiteral("Ajouter tous les champs de %1").arg(c->table));
    Tout->setChecked(c->tout);
    Tout->blockSignals(false);
}

void Form93::montreListes()
{
    const ChoixTable* c = choisie();
    Dispo->clear();
    Enreg->clear();
    if (!c)
        return;
    // The member record's label beside each field name; the item keeps the
    // name itself.
    for (auto [liste, champs] : {std::pair{Dispo, &c->dispo}, std::pair{Enreg, &c->enreg}})
        for (const QString& champ : *champs) {
            // The item text carries the label, so moving a field uses the bare name kept in
            // UserRole.
            auto* item = new QListWidgetItem(Champ_Avec_Libelle(c->table, champ), liste);
            item->setData(Qt::UserRole, champ);
        }
}

void Form93::deplace(QListWidgetItem* item)
{
    if (ChoixTable* c = choisie()) {
        // Deplace_Champ changes the ChoixTable, then both lists are rebuilt from it.
        Deplace_Champ(*c, item->data(Qt::UserRole).toString());
        montreListes();
    }
}

void Form93::Command1_Click()
{
    // The chosen table's name is kept so charge() can select it again after rebuilding the list.
    const ChoixTable* c = choisie();
    const QString table = c ? c->table : QString();
    bool enregistre = false;
    sansErreurMoteur(m_services.dialogs, [&] { enregistre = Sauv_Perso(m_services, m_p.tables, Text1->text()); });
    // The save is said where the user looks after clicking.
    if (enregistre)
        m_services.dialogs.status(kParametresEnregistres);
    // Runs whether or not the save succeeded.
    charge(table);
}

void Form93::Command2_Click()
{
    const ChoixTable* c = choisie();
    const QString table = c ? c->table : QString();
    std::optional<ParametresPerso> relu;
    sansErreurMoteur(m_services.dialogs, [&] { relu = Charge_Perso(m_services); });
    // When relu stays empty, only the tables are cleared; User, the title and the name field keep
    // their values.
    if (relu)
        m_p = std::move(*relu);
    else
        m_p.tables.clear();
    charge(table);
}

} // namespace vako::gui
