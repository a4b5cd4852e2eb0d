#pragma once
// What the "new row" dialogs of the reference data share: the read-only
// number the row will get, the "Enregistrer" button, the saving that closes
// the dialog or says why it failed, and the whole dialog for a row that only
// has a name (region, district).

#include <QDialog>
#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;

namespace vako {
class CompetitionFile;
class Dialogs;
}

namespace vako::gui {

// A read-only field for the number the new row will get.
QLineEdit* champNumero(QWidget* parent, const QString& nomObjet);
// The "Enregistrer" button (object name "Command1"), not pressed by Enter.
QPushButton* boutonEnregistrer(QWidget* parent);
// Shows the number `numero` gives in `champ`; an engine failure is reported.
void afficheNumero(Dialogs& ui, QLineEdit* champ, const std::function<int()>& numero);
// Saves with `enregistre`: closes `dialog` when it succeeds, else shows
// `echec` (unless the engine's own error was shown).
void enregistreEtFerme(QDialog& dialog, Dialogs& ui, const std::function<bool()>& enregistre, const QString& echec);

// A dialog entering the name of a new row: "Numéro" (read-only), "Nom" and
// "Enregistrer"; Enter in the name saves. An empty name is not saved.
class NouvelleLigneNommee : public QDialog {
    Q_OBJECT
public:
    QLineEdit* Text2 = nullptr;        // number the row will get, read-only
    QLineEdit* Text1 = nullptr;        // "Nom"
    QPushButton* Command1 = nullptr;   // "Enregistrer"

protected:
    struct Parametres {
        QString nomObjet;
        QString titre;
        std::function<int()> numero;                       // number the new row will get
        std::function<bool(const QString&)> enregistre;    // saves the row of this name
        QString echec;                                     // message when the saving fails
    };
    NouvelleLigneNommee(CompetitionFile& c6, Parametres parametres, QWidget* parent);

private slots:
    void Command1_Click();

private:
    CompetitionFile& m_c6;
    std::function<bool(const QString&)> m_enregistre;
    QString m_echec;
};

} // namespace vako::gui
