// The shared parts of the "new row" dialogs of the reference data.
#include "competition/db/gui/NouvelleLigne.h"

#include "common/EngineErrors.h"
#include "competition/db/CompetitionFile.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vako::gui {

QLineEdit* champNumero(QWidget* parent, const QString& nomObjet)
{
    auto* champ = new QLineEdit(parent);
    champ->setObjectName(nomObjet);
    champ->setReadOnly(true);
    return champ;
}

QPushButton* boutonEnregistrer(QWidget* parent)
{
    auto* bouton = new QPushButton(QStringLiteral("Enregistrer"), parent);
    bouton->setObjectName(QStringLiteral("Command1"));
    // Not auto-default, so Enter does not press it; in the name dialog, Enter saves only through
    // the returnPressed connection.
    bouton->setAutoDefault(false);
    return bouton;
}

void afficheNumero(Dialogs& ui, QLineEdit* champ, const std::function<int()>& numero)
{
    // A DaoError thrown by `numero` leaves the field empty and is shown as a message instead of
    // escaping the caller.
    sansErreurMoteur(ui, [&] { champ->setText(QString::number(numero())); });
}

void enregistreEtFerme(QDialog& dialog, Dialogs& ui, const std::function<bool()>& enregistre, const QString& echec)
{
    sansErreurMoteur(ui, [&] {
        // The watch tells whether the engine already reported its own error during the save, so
        // the generic `echec` text is shown only when it did not.
        const EngineErrorWatch engine;
        if (enregistre())
            dialog.accept();
        else if (!engine.reported())
            ui.message(echec, MsgIcon::Exclamation);
    });
}

NouvelleLigneNommee::NouvelleLigneNommee(CompetitionFile& c6, Parametres parametres, QWidget* parent)
    : QDialog(parent), m_c6(c6), m_enregistre(std::move(parametres.enregistre)), m_echec(parametres.echec)
{
    setObjectName(parametres.nomObjet);
    setWindowTitle(parametres.titre);
    Text2 = champNumero(this, QStringLiteral("Text2"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // The field itself caps names at 30 characters.
    Text1->setMaxLength(30);
    Command1 = boutonEnregistrer(this);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Numéro"), Text2);
    form->addRow(QStringLiteral("Nom"), Text1);
    form->addRow(Command1);

    connect(Text1, &QLineEdit::returnPressed, this, &NouvelleLigneNommee::Command1_Click);
    connect(Command1, &QPushButton::clicked, this, &NouvelleLigneNommee::Command1_Click);
    // The number is requested last, once every field exists, through the callback the derived
    // dialog passed in its Parametres.
    afficheNumero(m_c6.services().dialogs, Text2, parametres.numero);
}

void NouvelleLigneNommee::Command1_Click()
{
    // An empty name returns with no message and leaves the dialog open; the same check covers
    // Enter and the button.
    if (Text1->text().isEmpty())
        return;
    // The lambda captures this, so the name is read at the moment of saving.
    enregistreEtFerme(*this, m_c6.services().dialogs, [this] { return m_enregistre(Text1->text()); }, m_echec);
}

} // namespace vako::gui
