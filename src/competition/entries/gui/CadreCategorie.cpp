/*
 * Keeps the age category box in step with the sex: toggling the sex refills the box with the names
 * for that sex. The box is also refilled whenever focusVenuDAilleurs accepts a focus event on it
 * or on its line edit. remplit blocks the box's signals while it refills, so only the user's own
 * choices reach cataChoisie. cata() reports -1 as soon as the edit text differs from the chosen
 * line.
 */
#include "competition/entries/gui/CadreCategorie.h"

#include "common/EngineErrors.h"
#include "competition/db/gui/RechargeAuFocus.h"
#include "competition/entries/CompetitionEntries.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vako::gui {

CadreCategorie::CadreCategorie(CompetitionEntries& c6, QWidget* parent)
    : QGroupBox(QStringLiteral("Catégorie recherché"), parent), m_c6(c6)
{
    auto* sexe = new QGroupBox(QStringLiteral("Sexe"));
    optMasculin = new QRadioButton(QStringLiteral("Masculin"));
    optFeminin = new QRadioButton(QStringLiteral("Féminin"));
    // Masculin is checked from the start, so sexe() is false until the user picks Féminin.
    optMasculin->setChecked(true);
    auto* ls = new QVBoxLayout(sexe);
    ls->addWidget(optMasculin);
    ls->addWidget(optFeminin);

    auto* age = new QGroupBox(QStringLiteral("Catégorie d'âge"));
    cboCata = new QComboBox;
    cboCata->setEditable(true);
    // NoInsert: typed text never becomes an item, so cata() can tell a typed text from a chosen
    // line.
    cboCata->setInsertPolicy(QComboBox::NoInsert);
    cboCata->setToolTip(QStringLiteral("Catégorie d'age du judoka"));
    cboCata->setMinimumContentsLength(20);
    (new QVBoxLayout(age))->addWidget(cboCata);

    auto* l = new QHBoxLayout(this);
    l->addWidget(sexe);
    l->addWidget(age);

    cboCata->installEventFilter(this);
    cboCata->lineEdit()->installEventFilter(this);
    // Féminin's toggled fires on every change of sex, because the two buttons share one group box
    // and are exclusive.
    connect(optFeminin, &QRadioButton::toggled, this, [this] {
        remplit();
        emit sexeChange();
    });
    connect(cboCata, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (index >= 0)
            emit cataChoisie(cata());
    });
    connect(cboCata->lineEdit(), &QLineEdit::textEdited, this, [this] { emit saisie(); });
    remplit();
}

bool CadreCategorie::sexe() const
{
    return optFeminin->isChecked();
}

int CadreCategorie::cata() const
{
    const int index = cboCata->currentIndex();
    // The chosen item counts only while the edit text is still its name: "Minimes" edited to
    // "Minim" gives -1.
    if (index < 0 || cboCata->itemText(index) != cboCata->currentText())
        return -1;
    return cboCata->itemData(index).toInt();
}

void CadreCategorie::remplit()
{
    sansErreurMoteur(m_c6.services().dialogs, [this] {
        if (!m_c6.isOpen())
            return;
        // Read before clear(), then looked up by its CA_ID among the new items, so the choice
        // survives a change of sex even though its name changes.
        const int choisie = cata();
        // Blocked for the whole refill, so clear() and setCurrentIndex send no signal to the
        // window.
        QSignalBlocker bloque(cboCata);
        cboCata->clear();
        for (const TextRow& c : m_c6.Charge_Cata())
            cboCata->addItem(sexe() ? col(c, 4) : col(c, 3), col(c, 1).toInt());
        // findData gives -1 when the category is gone, which leaves no line chosen; when no
        // category was chosen before, the edit text is emptied too.
        cboCata->setCurrentIndex(cboCata->findData(choisie));
        if (choisie == -1)
            cboCata->setEditText(QString());
    });
}

bool CadreCategorie::eventFilter(QObject* watched, QEvent* event)
{
    if (focusVenuDAilleurs(event) && (watched == cboCata || watched == cboCata->lineEdit()))
        remplit();
    // Events are always passed on to the base class, never consumed here.
    return QGroupBox::eventFilter(watched, event);
}

} // namespace vako::gui
