// Form101: the weight-category window of the "&Catégories" menu.
#include "competition/db/gui/Form101.h"

#include "common/EngineErrors.h"
#include "competition/db/CompetitionFile.h"
#include "competition/db/gui/Form102.h"
#include "competition/db/gui/ListeLignes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

namespace {
// Builds one sex frame. Its list is named List<n> and its buttons Command<2n-1> ("Ajouter") and
// Command<2n> ("Supp."), so n = 2 gives List2, Command3 and Command4, matching the members.
// autoDefault is off so that Enter in the dialog presses neither button.
QGroupBox* cadreSexe(const QString& titre, QListWidget*& liste, QPushButton*& ajouter, QPushButton*& supp,
                     int n, QWidget* parent)
{
    auto* cadre = new QGroupBox(titre, parent);
    liste = new QListWidget(cadre);
    liste->setObjectName(QStringLiteral("List%1").arg(n));
    ajouter = new QPushButton(QStringLiteral("Ajouter"), cadre);
    ajouter->setObjectName(QStringLiteral("Command%1").arg(2 * n - 1));
    supp = new QPushButton(QStringLiteral("Supp."), cadre);
    supp->setObjectName(QStringLiteral("Command%1").arg(2 * n));
    for (QPushButton* b : {ajouter, supp})
        b->setAutoDefault(false);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(ajouter);
    boutons->addWidget(supp);
    auto* layout = new QVBoxLayout(cadre);
    layout->addWidget(liste);
    layout->addLayout(boutons);
    return cadre;
}
} // namespace

Form101::Form101(CompetitionFile& c6, QWidget* parent)
    : QDialog(parent), m_c6(c6)
{
    setObjectName(QStringLiteral("Form101"));
    setWindowTitle(QStringLiteral("Catégories de poids"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    auto* cadres = new QHBoxLayout;
    cadres->addWidget(cadreSexe(QStringLiteral("Masculins"), List1, Command1, Command2, 1, this));
    cadres->addWidget(cadreSexe(QStringLiteral("Féminines"), List2, Command3, Command4, 2, this));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Combo1);
    layout->addLayout(cadres);
    resize(420, 420);

    // Each new choice of age category reloads both lists, inside sansErreurMoteur like every
    // database call of this window.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        sansErreurMoteur(m_c6.services().dialogs, [this] { Charge_Listes(); });
    });
    connect(Command1, &QPushButton::clicked, this, [this] { ajoute(false); });
    connect(Command3, &QPushButton::clicked, this, [this] { ajoute(true); });
    connect(Command2, &QPushButton::clicked, this, [this] { supprime(List1); });
    connect(Command4, &QPushButton::clicked, this, [this] { supprime(List2); });
    // A double click on a weight line asks the same deletion as that frame's "Supp." button.
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { supprime(List1); });
    connect(List2, &QListWidget::itemDoubleClicked, this, [this] { supprime(List2); });

    sansErreurMoteur(m_c6.services().dialogs, [this] {
        // The blocker keeps addItem and setCurrentIndex(-1) from firing currentIndexChanged, so no
        // list loads before the user picks a category. Each item shows the name (column 2) and
        // carries the CA_ID (column 1), which cataChoisie reads back.
        const QSignalBlocker bloque(Combo1);
        for (const TextRow& r : m_c6.Charge_Cata())
            Combo1->addItem(col(r, 2), col(r, 1).toInt());
        Combo1->setCurrentIndex(-1);
    });
}

int Form101::cataChoisie() const
{
    // Index -1 is the state the constructor leaves, with no category chosen. Otherwise the answer
    // is the item's stored CA_ID.
    return Combo1->currentIndex() < 0 ? -1 : Combo1->currentData().toInt();
}

void Form101::Charge_Listes()
{
    const int cata = cataChoisie();
    // List2 is the girls' list, so `liste == List2` passes sexe true. With no category chosen,
    // both lists are filled with nothing, which empties them.
    for (QListWidget* liste : {List1, List2}) {
        // CP_Moins "-1" gives an up-to label: row (12, "60", "-1") shows "-60 Kg" with id 12, and
        // row (13, "60", "0") shows "+60 Kg" with id 13.
        QList<Ligne> lignes;
        if (cata >= 0)
            for (const TextRow& r : m_c6.Liste_Catp_fct_Cata(cata, liste == List2))
                lignes << Ligne{(col(r, 3) == QLatin1String("-1") ? QStringLiteral("-") : QStringLiteral("+"))
                                    + col(r, 2) + QStringLiteral(" Kg"),
                                col(r, 1).toInt()};
        remplitListe(liste, lignes);
    }
}

void Form101::ajoute(bool sexe)
{
    if (cataChoisie() < 0) {
        m_c6.services().dialogs.message(QStringLiteral("Vous devez choisir une catégorie d'age."),
                                        MsgIcon::Exclamation);
        return;
    }
    // Form102 runs modal and receives Charge_Listes, so each weight it saves appears here at once
    // while it stays open.
    Form102 nouvelle(m_c6, sexe, cataChoisie(), [this] { Charge_Listes(); }, this);
    nouvelle.exec();
}

void Form101::supprime(QListWidget* liste)
{
    Dialogs& ui = m_c6.services().dialogs;
    const int id = idCourant(liste);
    if (id < 0) {
        ui.message(QStringLiteral("Vous devez choisir une catégorie de poids."), MsgIcon::Exclamation);
        return;
    }
    // The question names the line as shown, e.g. "Voulez-vous supprimer -60 Kg ?".
    if (!ui.askYesNo(QStringLiteral("Voulez-vous supprimer %1 ?").arg(liste->currentItem()->text())))
        return;
    sansErreurMoteur(ui, [&] {
        // The lists are reloaded only after a deletion the database reports as done. A refusal
        // leaves them unchanged and shows the error message.
        if (m_c6.Supprime_Catp(id))
            Charge_Listes();
        else
            ui.message(QStringLiteral("Erreur lors de la supperssion !"), MsgIcon::Exclamation);
    });
}

} // namespace vako::gui
