// Form99: the age-category window of the "&Catégories" menu.
#include "competition/db/gui/Form99.h"

#include "common/EngineErrors.h"
#include "competition/db/CompetitionFile.h"
#include "competition/db/gui/ControleSaisie.h"
#include "competition/db/gui/Form100.h"
#include "competition/db/gui/LignesAnnees.h"
#include "platform/gui/ControlesNommes.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

namespace {
// Labels of the five time rows, in the order the boxes take columns 2 to 6 of a Cherche_Temps row.
const char* const kTemps[5] = {"Combat", "Ippon", "Waza-Ari", "Yuko", "Koka"};

// Fills the caller's array with five read-only fields in kTemps order and returns the group box
// holding them.
QGroupBox* cadreTemps(const QString& titre, QLineEdit* (&boites)[5], QWidget* parent)
{
    auto* cadre = new QGroupBox(titre, parent);
    auto* form = new QFormLayout(cadre);
    for (int i = 0; i < 5; ++i) {
        boites[i] = new QLineEdit(cadre);
        boites[i]->setReadOnly(true);
        form->addRow(QString::fromUtf8(kTemps[i]), boites[i]);
    }
    return cadre;
}

} // namespace

Form99::Form99(CompetitionFile& c6, QWidget* parent)
    : QDialog(parent), m_c6(c6)
{
    setObjectName(QStringLiteral("Form99"));
    setWindowTitle(QStringLiteral("Catégories d'âge"));

    auto* cadreCata = new QGroupBox(QStringLiteral("Catégories"), this);
    List1 = new QListWidget(cadreCata);
    List1->setObjectName(QStringLiteral("List1"));
    Command1 = bouton(QStringLiteral("Nouvelle"), QStringLiteral("Command1"), cadreCata);
    Command2 = bouton(QStringLiteral("Supprimer"), QStringLiteral("Command2"), cadreCata);
    auto* boutonsCata = new QHBoxLayout;
    boutonsCata->addWidget(Command1);
    boutonsCata->addWidget(Command2);
    auto* layoutCata = new QVBoxLayout(cadreCata);
    layoutCata->addWidget(List1);
    layoutCata->addLayout(boutonsCata);

    auto* noms = new QWidget(this);
    auto* formNoms = new QFormLayout(noms);
    formNoms->setContentsMargins(0, 0, 0, 0);
    Text1 = new QLineEdit(noms);
    Text2 = new QLineEdit(noms);
    Text3 = new QLineEdit(noms);
    // The three names get the object names Text1 to Text3 and at most 20 characters each.
    int n = 1;
    for (QLineEdit* t : {Text1, Text2, Text3}) {
        t->setObjectName(QStringLiteral("Text%1").arg(n++));
        t->setMaxLength(20);
    }
    formNoms->addRow(QStringLiteral("Nom général"), Text1);
    formNoms->addRow(QStringLiteral("Nom masculin"), Text2);
    formNoms->addRow(QStringLiteral("Nom féminin"), Text3);
    Command3 = bouton(QStringLiteral("Enregistrer"), QStringLiteral("Command3"), noms);
    formNoms->addRow(Command3);

    auto* cadreAnnees = new QGroupBox(QStringLiteral("Années"), this);
    List2 = new QListWidget(cadreAnnees);
    List2->setObjectName(QStringLiteral("List2"));
    (new QVBoxLayout(cadreAnnees))->addWidget(List2);

    auto* temps = new QHBoxLayout;
    temps->addWidget(cadreTemps(QStringLiteral("Temps Masculin"), TempsM, this));
    temps->addWidget(cadreTemps(QStringLiteral("Temps Féminines"), TempsF, this));

    auto* droite = new QVBoxLayout;
    droite->addWidget(noms);
    droite->addLayout(temps);
    droite->addStretch();
    auto* grille = new QGridLayout(this);
    grille->addWidget(cadreCata, 0, 0);
    grille->addLayout(droite, 0, 1);
    grille->addWidget(cadreAnnees, 0, 2);
    resize(820, 440);

    // List1 reacts to any selection change, including setCurrentRow from code, while List2 reacts
    // only to a click, so only the user assigns a year to a category.
    connect(List1, &QListWidget::itemSelectionChanged, this, &Form99::List1_Click);
    connect(List2, &QListWidget::itemClicked, this, &Form99::List2_Click);
    connect(Command1, &QPushButton::clicked, this, &Form99::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form99::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form99::Command3_Click);

    // Categories load before years, so Charge_Annees sees the category chosen, if any.
    sansErreurMoteur(m_c6.services().dialogs, [this] {
        Charge_Cata();
        Charge_Annees();
    });
}

// The id comes from the current List1 item, as set by remplitListe in Charge_Cata.
int Form99::cataChoisie() const
{
    return idCourant(List1);
}

void Form99::Charge_Cata(int rang)
{
    // m_cata keeps the Liste_Cata rows; List1_Click reads the time ids from them, not from
    // Cherche_Cata.
    m_cata = m_c6.Liste_Cata();
    QList<Ligne> lignes;
    for (const TextRow& r : m_cata)
        lignes << Ligne{col(r, 2), col(r, 1).toInt()};
    remplitListe(List1, lignes);
    // A negative rang chooses no row; otherwise List1_Click is called directly so the detail boxes
    // follow the row chosen.
    if (rang >= 0) {
        choisitRang(List1, rang);
        List1_Click();
    }
}

void Form99::Charge_Annees()
{
    // The row is restored only if it still exists: rang 3 on a reloaded list of 2 lines leaves no
    // row chosen.
    const int rang = List2->currentRow();
    remplitListe(List2, lignesAnnees(m_c6, cataChoisie()));
    if (rang >= 0 && rang < List2->count()) {
        const QSignalBlocker bloque(List2);
        List2->setCurrentRow(rang);
    }
}

void Form99::List1_Click()
{
    sansErreurMoteur(m_c6.services().dialogs, [this] {
        const int id = cataChoisie();
        // With no category, names and times are emptied and the years are reloaded for no
        // category.
        if (id < 0) {
            for (QLineEdit* t : {Text1, Text2, Text3})
                t->clear();
            for (int i = 0; i < 5; ++i) {
                TempsM[i]->clear();
                TempsF[i]->clear();
            }
            Charge_Annees();
            return;
        }
        // Names come from columns 2 to 4 of Cherche_Cata; the time ids come from columns 5 (male)
        // and 6 (female) of the m_cata row with the same id.
        const TextRow cata = m_c6.Cherche_Cata(id, false);
        Text1->setText(col(cata, 2));
        Text2->setText(col(cata, 3));
        Text3->setText(col(cata, 4));
        TextRow ligne;
        // If several rows share the id, the last one wins.
        for (const TextRow& r : m_cata)
            if (col(r, 1).toInt() == id)
                ligne = r;
        const TextRow tm = m_c6.Cherche_Temps(col(ligne, 5).toInt());
        const TextRow tf = m_c6.Cherche_Temps(col(ligne, 6).toInt());
        for (int i = 0; i < 5; ++i) {
            // Box i gets column i + 2, so Combat shows column 2 and Koka column 6.
            TempsM[i]->setText(col(tm, i + 2));
            TempsF[i]->setText(col(tf, i + 2));
        }
        Charge_Annees();
    });
}

void Form99::List2_Click(QListWidgetItem* item)
{
    const int cata = cataChoisie();
    if (!item || cata < 0)
        return;
    Dialogs& ui = m_c6.services().dialogs;
    // The row is read before remplitListe refills List2, so it can be chosen again afterwards.
    const int rang = List2->row(item);
    sansErreurMoteur(ui, [&] {
        if (!m_c6.Modifie_Annee_Cata(item->data(Qt::UserRole).toInt(), cata))
            ui.message(QStringLiteral("Erreur lors de l'enregistrement de l'année dans cette catégorie !"),
                       MsgIcon::Exclamation);
        // The list is reloaded even after a failure, so it shows what is stored rather than what
        // was clicked.
        remplitListe(List2, lignesAnnees(m_c6, cata));
        const QSignalBlocker bloque(List2);
        List2->setCurrentRow(rang);
    });
}

void Form99::Command1_Click()
{
    // The position is restored, not the id, so if the new category changes the order another
    // category may end up chosen.
    const int rang = List1->currentRow();
    Form100 nouvelle(m_c6, this);
    nouvelle.exec();
    sansErreurMoteur(m_c6.services().dialogs, [&] { Charge_Cata(rang); });
}

void Form99::Command2_Click()
{
    Dialogs& ui = m_c6.services().dialogs;
    const int id = cataChoisie();
    if (id < 0) {
        ui.message(QStringLiteral("Vous devez choisir une catégorie d'age."), MsgIcon::Exclamation);
        return;
    }
    if (!ui.askYesNo(QStringLiteral("Voulez-vous supprimer %1 ?").arg(List1->currentItem()->text())))
        return;
    sansErreurMoteur(ui, [&] {
        if (m_c6.Supprime_Cata(id)) {
            // After deletion no row is chosen, and List1_Click then empties the names and times
            // and reloads the years.
            Charge_Cata();
            List1->setCurrentRow(-1);
            List1_Click();
        } else {
            ui.message(QStringLiteral("Erreur lors de la supperssion !"), MsgIcon::Exclamation);
        }
    });
}

void Form99::Command3_Click()
{
    Dialogs& ui = m_c6.services().dialogs;
    // The names are checked before the category, so invalid names are reported even when no
    // category is chosen.
    const QString nom = Text1->text(), nomM = Text2->text(), nomF = Text3->text();
    if (!nomsValides(ui, {{nom, QStringLiteral("Le nouveau nom de la catégorie d'age n'est pas valide.")},
                          {nomM, QStringLiteral("Le nouveau nom de la catégorie d'age des masculins n'est pas valide.")},
                          {nomF, QStringLiteral("Le nouveau nom de la catégorie d'age des féminines n'est pas valide.")}}))
        return;
    const int id = cataChoisie();
    if (id < 0) {
        ui.message(QStringLiteral("Vous devez choisir une catégorie d'age"), MsgIcon::Exclamation);
        return;
    }
    if (!ui.askYesNo(QStringLiteral("Voulez-vous modifier %1 ?").arg(List1->currentItem()->text())))
        return;
    // Reloading at the same row keeps the changed category chosen and rereads its details through
    // List1_Click.
    const int rang = List1->currentRow();
    sansErreurMoteur(ui, [&] {
        if (m_c6.Modifie_Cata(id, nom, nomM, nomF, -1, -1))
            Charge_Cata(rang);
        else
            ui.message(QStringLiteral("Erreur lors de l'enregistrement !"), MsgIcon::Exclamation);
    });
}

} // namespace vako::gui
