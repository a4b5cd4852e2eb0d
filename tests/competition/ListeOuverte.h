#pragma once
// Choosing in the open list of a combo box as a person does: the list
// opened by a click on the box's arrow, then a click on the line, or the
// arrows and Enter inside the open list.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace vako::test {

// Opens the list with a click on the arrow; true once it is shown.
inline bool ouvreLaListe(QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QPoint fleche
        = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo).center();
    QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, fleche);
    return QTest::qWaitFor([combo] { return combo->view()->isVisible(); }, 2000);
}

// Opens the list and clicks the line of that text; false when the list did
// not open or has no such line.
inline bool choisitALaSouris(QComboBox* combo, const QString& texte)
{
    if (!ouvreLaListe(combo))
        return false;
    // The lines as the open list shows them.
    const int ligne = combo->findText(texte);
    if (ligne < 0)
        return false;
    QAbstractItemView* vue = combo->view();
    const QPoint centre = vue->visualRect(vue->model()->index(ligne, combo->modelColumn())).center();
    // A release at once after the opening click would be taken for its end.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseMove(vue->viewport(), centre);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    return QTest::qWaitFor([vue] { return !vue->isVisible(); }, 2000);
}

// Opens the list, moves to the line of that text with the arrow keys and
// presses Enter.
inline bool choisitAuClavier(QComboBox* combo, const QString& texte)
{
    if (!ouvreLaListe(combo))
        return false;
    const int ligne = combo->findText(texte);
    if (ligne < 0)
        return false;
    QAbstractItemView* vue = combo->view();
    for (int n = 0; n <= combo->count() && vue->currentIndex().row() != ligne; ++n)
        QTest::keyClick(vue, vue->currentIndex().row() < ligne ? Qt::Key_Down : Qt::Key_Up);
    if (vue->currentIndex().row() != ligne)
        return false;
    QTest::keyClick(vue, Qt::Key_Return);
    return QTest::qWaitFor([vue] { return !vue->isVisible(); }, 2000);
}

} // namespace vako::test
