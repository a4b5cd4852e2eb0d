// Form46: the age-category years of the club side.
#include "club/db/gui/Form46.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

Form46::Form46(Dialogs& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_ui(ui), m_categories(ui)
{
    setObjectName(QStringLiteral("Form46"));
    setWindowTitle(QStringLiteral("Catégories d'age"));
    setModal(true);

    auto* cadre = new QGroupBox(QStringLiteral("Catégories d'âge"), this);
    auto* grille = new QGridLayout(cadre);
    // Only box 0 (Baby 1) is editable and focusable; the others are filled by Baby1_LostFocus.
    for (int i = 0; i < CategoriesAge::NbBoites; ++i) {
        auto* boite = new QLineEdit(cadre);
        boite->setObjectName(QStringLiteral("Text1_%1").arg(i));
        boite->setMaxLength(4);
        boite->setReadOnly(i != 0);
        if (i != 0)
            boite->setFocusPolicy(Qt::NoFocus);
        Text1[i] = boite;
        // Two columns: the groups up to Benjamin, then the others.
        const int colonne = i < 9 ? 0 : 2;
        // Example: box 11 goes to row 2, with its label in column 2 and its box in column 3.
        const int ligne = i < 9 ? i : i - 9;
        grille->addWidget(new QLabel(CategoriesAge::boites()[i].etiquette, cadre), ligne, colonne);
        grille->addWidget(boite, ligne, colonne + 1);
    }
    // The filter watches Baby 1 alone: entering it clears every box, and leaving it recomputes
    // them.
    Text1[0]->installEventFilter(this);
    // A fourth digit moves the focus to OK. Baby 1 then loses focus, which fills the other boxes
    // before any click is handled.
    connect(Text1[0], &QLineEdit::textEdited, this, [this](const QString& texte) {
        if (texte.size() == 4)
            cmdOK->setFocus();
    });

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdAnnuler->setObjectName(QStringLiteral("cmdAnnuler"));
    // Neither button becomes the dialog's default by taking the focus.
    for (QPushButton* b : {cmdOK, cmdAnnuler})
        b->setAutoDefault(false);
    // Leaving without saving does not check the year being typed.
    cmdAnnuler->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cadre);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(cmdOK);
    boutons->addWidget(cmdAnnuler);
    layout->addLayout(boutons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &Form46::cmdOK_Click);
    connect(cmdAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    // The stored years fill the boxes; a shorter list leaves the remaining boxes empty through
    // value().
    const QStringList annees = m_categories.charger();
    for (int i = 0; i < CategoriesAge::NbBoites; ++i)
        Text1[i]->setText(annees.value(i));
}

// The stored years stay in view until the user goes into Baby 1.
void Form46::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    cmdOK->setFocus();
}

bool Form46::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1[0]) {
        if (event->type() == QEvent::FocusIn) {
            for (QLineEdit* boite : Text1)
                boite->clear();
        } else if (event->type() == QEvent::FocusOut && isVisible()) {
            Baby1_LostFocus();
        }
    }
    // The event is never consumed here, so the boxes keep their normal focus handling.
    return QDialog::eventFilter(watched, event);
}

void Form46::Baby1_LostFocus()
{
    const QString texte = Text1[0]->text();
    // An invalid year clears only Baby 1; the other boxes stay as focus-in left them, already
    // empty.
    if (!CategoriesAge::anneeValide(texte)) {
        Text1[0]->clear();
        m_ui.inform(QStringLiteral("L'année n'est pas valide : 4 chiffres."));
        return;
    }
    // Index 0 of the computed list is Baby 1 and is not written back. The list must hold NbBoites
    // entries, because at() is used for each of them.
    const QStringList annees = CategoriesAge::calcule(texte.toInt());
    for (int i = 1; i < CategoriesAge::NbBoites; ++i)
        Text1[i]->setText(annees.at(i));
}

void Form46::cmdOK_Click()
{
    QStringList annees;
    for (QLineEdit* boite : Text1)
        annees << boite->text();
    // enregistrer decides whether the years are saved; on false the dialog stays open for
    // correction.
    if (m_categories.enregistrer(annees))
        accept();
}

void Form46::run(Dialogs& ui, QWidget* parent)
{
    Form46 dlg(ui, parent);
    // The dialog lives on the stack, so it is gone once run returns.
    dlg.exec();
}

} // namespace vako::gui
