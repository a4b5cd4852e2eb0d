#pragma once
// CadreCategorie: the frame "Catégorie recherché" of the list windows — the
// sex and the age category box, filled from Charge_Cata with the name for
// the chosen sex, each item carrying its CA_ID.

#include <QGroupBox>

class QComboBox;
class QRadioButton;

namespace vako {
class CompetitionEntries;
}

namespace vako::gui {

class CadreCategorie : public QGroupBox {
    Q_OBJECT
public:
    explicit CadreCategorie(CompetitionEntries& c6, QWidget* parent = nullptr);

    QRadioButton* optMasculin = nullptr;
    QRadioButton* optFeminin = nullptr;
    QComboBox* cboCata = nullptr;

    bool sexe() const;            // true for "Féminin"
    int cata() const;             // CA_ID of the chosen line, -1 when none
    // Refills the box for the sex; the chosen category stays chosen when
    // it is still there. Nothing is signalled.
    void remplit();

signals:
    void sexeChange();            // the box was refilled for the other sex
    void cataChoisie(int cata);   // a line chosen by the user
    void saisie();                // the user typed in the box

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CompetitionEntries& m_c6;
};

} // namespace vako::gui
