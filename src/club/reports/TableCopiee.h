#pragma once
// The tab-separated table the copy puts on the clipboard, for pasting into a
// spreadsheet or a word processor: lines end with a line feed, every cell is
// preceded by a tab, so that each line starts with an empty first cell (the
// member table writes "Judokas" there on its title line). A value never
// breaks the columns (a tab, carriage return or line feed in it becomes a
// blank) and never reaches the spreadsheet as a formula.

#include <QString>
#include <QVariant>

namespace vako {

class TableCopiee {
public:
    // The first cell of the current line, before any other.
    void premiereCellule(const QString& texte);
    void cellule(const QString& texte);
    // A stored value as copied (texteCopie).
    void valeur(const QVariant& v) { cellule(texteCopie(v)); }
    void finLigne();

    const QString& texte() const { return m_texte; }

    // Null as the empty text, yes/no as "Vrai"/"Faux", dates in the short
    // form, numbers in the locale's plain form.
    static QString texteCopie(const QVariant& v);

private:
    void ajoute(const QString& texte);
    QString m_texte;
};

// An amount read from a tariff, in cents (Null: 0), so that sums carry no
// floating-point noise.
qint64 centimes(const QVariant& montant);

// An amount in cents as plain text in the locale: "300", "55,5", "-0,25".
QString texteCentimes(qint64 centimes);

} // namespace vako
