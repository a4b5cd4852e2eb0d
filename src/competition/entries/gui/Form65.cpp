// Form65 ("Valider la présence des judokas"): the weigh-in of an age category.
#include "competition/entries/gui/Form65.h"

#include "app/pagekit/Class7.h"
#include "common/EngineErrors.h"
#include "competition/entries/CompetitionEntries.h"
#include "competition/entries/ListLines.h"
#include "competition/entries/ListPrintouts.h"
#include "competition/entries/ListTexts.h"
#include "competition/entries/gui/CadreCategorie.h"
#include "competition/entries/gui/FenetreFille.h"
#include "competition/entries/gui/Form17.h"
#include "competition/entries/gui/ListeJudokas.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

// Builds the category frame above a "Judokas trouvés" group that holds the list and the count and
// print row.
Form65::Form65(CompetitionEntries& c6, QWidget* parent) : QWidget(parent), m_c6(c6)
{
    setWindowTitle(QStringLiteral("Valider la présence des judokas"));
    cadre = new CadreCategorie(c6);
    auto* trouves = new QGroupBox(QStringLiteral("Judokas trouvés"));
    lstJudokas = new ListeJudokas(c6);
    QHBoxLayout* bas = ligneNombreEtImprimer(lblNombre, cmdImprimer);
    auto* lt = new QVBoxLayout(trouves);
    lt->addWidget(lstJudokas);
    lt->addLayout(bas);
    auto* l = new QVBoxLayout(this);
    l->addWidget(cadre);
    l->addWidget(trouves);
    resize(560, 480);

    // Changing the sex or typing in the category frame empties the list and resets m_cata to -1,
    // so printing does nothing until a category is chosen again.
    connect(cadre, &CadreCategorie::sexeChange, this, [this] { vide(); });
    connect(cadre, &CadreCategorie::saisie, this, [this] { vide(); });
    connect(cadre, &CadreCategorie::cataChoisie, this, [this] { charge(); });
    connect(lstJudokas, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { valide(lstJudokas->row(item)); });
    connect(cmdImprimer, &QPushButton::clicked, this, [this] { Imprimer_Click(); });
}

// The lambda that emits false on the window's destroyed signal has this form as its context, so it
// is disconnected when this form is destroyed; the false is emitted here instead.
Form65::~Form65()
{
    if (fenetrePresence) {
        fenetrePresence->close();
        emit presenceEnCours(false);
    }
}

Dialogs& Form65::ui() const
{
    return m_c6.services().dialogs;
}

void Form65::vide()
{
    lstJudokas->clear();
    lblNombre->setText(QStringLiteral("0"));
    m_liste = {};
    m_cata = -1;
}

// A cata of -1 means no category is chosen, and the list is left as it is. m_chargement is true
// for the whole load, so valide ignores double clicks until the list is refilled.
void Form65::charge()
{
    const int cata = cadre->cata();
    if (cata == -1)
        return;
    m_chargement = true;
    sansErreurMoteur(ui(), [&] {
        BusyCursor sablier(ui());
        m_liste = m_c6.judokaLists().listeCategorie(cata, cadre->sexe());
        m_cata = cata;
        const LignesListe lignes = lignesPresence(m_liste, ListTexts::lire(m_c6.db()));
        lstJudokas->remplit(lignes);
        lblNombre->setText(QString::number(lignes.nbJudokas));
    });
    m_chargement = false;
}

void Form65::valide(int row)
{
    // A row whose numero is -1 opens nothing.
    const int id = lstJudokas->numero(row);
    if (m_chargement || id == -1)
        return;
    Lst_Index = row;
    // Only one presence window exists at a time: opening another judoka closes the previous
    // window.
    if (fenetrePresence)
        fenetrePresence->close();
    auto* f = new Form17(m_c6);
    fenetrePresence = f;
    f->txtNumero->setText(QString::number(id));
    emit presenceEnCours(true);
    connect(f, &QObject::destroyed, this, [this] { emit presenceEnCours(false); });
    // The callback can run after this form is gone, so it holds a QPointer and does nothing once
    // the form is destroyed.
    const QPointer<Form65> moi(this);
    f->setModePresence([moi] {
        if (!moi)
            return;
        moi->charge();
        // The judoka validated has left the list: the line at his place is
        // the next one (none when he was the last).
        if (moi->Lst_Index >= 0 && moi->Lst_Index < moi->lstJudokas->count())
            moi->lstJudokas->setCurrentRow(moi->Lst_Index);
    });
    f->setWindowTitle(QStringLiteral("-- Valider présence --"));
    // OK_Click runs after txtNumero is set. Then the save button is renamed to "Valider", the list
    // and OK buttons are hidden and the number is locked, so the window only validates this
    // judoka.
    f->OK_Click();
    f->cmdEnregistrer->setText(QStringLiteral("Valider"));
    f->cmdEnregistrer->setIcon(windowIcon());
    f->setWindowIcon(windowIcon());
    f->cmdListe->hide();
    f->cmdOK->hide();
    f->txtNumero->setEnabled(false);
    montreFenetreFille(this, f);
}

void Form65::Imprimer_Click()
{
    if (m_cata == -1)
        return;
    TextRows absents;
    // A column 11 that is not "-1" marks a judoka who is not present; JudokaFiche reads "-1" in
    // that column as present.
    for (const TextRow& j : m_liste.judokas)
        if (col(j, 11) != QLatin1String("-1"))
            absents << j;
    if (absents.isEmpty()) {
        ui().inform(QStringLiteral("Tous les judokas sont présents, pas de liste à imprimer"));
        return;
    }
    sansErreurMoteur(ui(), [&] {
        Class7 kit(m_c6.services());
        ListPrintouts(kit, m_c6).IMPR_Liste_Cata_Club(cadre->cboCata->currentText(), absents, int(absents.size()));
    });
}

} // namespace vako::gui
