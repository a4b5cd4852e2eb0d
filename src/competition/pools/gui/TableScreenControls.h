#pragma once
// Controls shared by the table screens: lists filled with the lines of the
// rules (each line keeps its id), the age category box of a sex refilled
// when it gets the focus.

#include "competition/pools/TableScreenLines.h"

#include <QComboBox>
#include <QListWidget>

namespace vako {
class CompetitionPools;
}

namespace vako::gui {

// Fills the list; the lines marked so are shown selected.
void remplitLignes(QListWidget* liste, const QList<LigneListe>& lignes);
// The id of a line, -1 for none.
int idLigne(const QListWidgetItem* item);
// Selects the line holding `id`, else the first line; false when the list is empty.
bool choisitId(QListWidget* liste, int id);

// The age category box: its items are the categories of the competition
// by their name for the sex, with the category id. Refilled each time the
// focus comes to it from elsewhere, keeping the category chosen.
class BoiteCategoriesAge : public QComboBox {
    Q_OBJECT
public:
    BoiteCategoriesAge(CompetitionPools& c6, QWidget* parent = nullptr);
    void setSexe(bool feminin);
    // Refills the items; the category chosen stays chosen when still there.
    void recharge();
    int cataChoisie() const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    CompetitionPools& m_c6;
    bool m_feminin = false;
};

} // namespace vako::gui
