#include "competition/entries/ImportTable.h"

#include <algorithm>
#include <climits>

namespace vako {

namespace {

// Calls f(number, line) for every line of the text, line 1 first; a line
// ends at CR LF, LF or CR.
template <class F>
void forEachLine(QStringView text, F f)
{
    // Numbering starts at 1, so the numbers match the lines the user sees in the file.
    int number = 1;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        // For "a\r\nb" this calls f(1, "a"), skips the LF of the pair, and the final call gives
        // f(2, "b").
        f(number++, text.sliced(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // The last piece is always passed, even when empty, so "a\n" also yields f(2, "").
    f(number, text.sliced(start));
}

// Line 1 of the text.
QStringView firstLine(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r'))
            return text.first(i);
    }
    return text;
}

// Calls f(index, cell) for the TAB-separated cells of a line, the first
// `columns` at most, untrimmed.
template <class F>
void forEachCell(QStringView line, int columns, F f)
{
    int index = 0;
    qsizetype start = 0;
    for (;;) {
        // Cells past `columns` are never visited, so a line with more tabs than the title line
        // loses its extra cells.
        if (index >= columns)
            return;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'), start);
        if (tab < 0) {
            // With no tab left, the rest of the line is the last cell; a shorter line just ends
            // early and leaves its later fields unset.
            f(index, line.sliced(start));
            return;
        }
        f(index++, line.sliced(start, tab - start));
        start = tab + 1;
    }
}

} // namespace

// ---- Reading the table -------------------------------------------------------

ImportTable ImportTable::parse(const QString& text)
{
    ImportTable table;
    // NFC composes accents, so titles with decomposed accents compare equal to the composed
    // literals in ImportColumns::title.
    table.text = text.normalized(QString::NormalizationForm_C);
    const qsizetype tabs = firstLine(table.text).count(QLatin1Char('\t'));
    // Column count is tabs plus 1: "nom\tprénom\tclub" has 2 tabs and 3 columns, and an empty text
    // has 1 column. The clamp keeps the +1 inside int.
    table.columns = static_cast<int>(std::min<qsizetype>(tabs, INT_MAX - 1)) + 1;
    return table;
}

ImportColumns ImportTable::titleColumns() const
{
    ImportColumns c;
    // Titles are trimmed; when a title appears twice, the later column wins because title()
    // overwrites the index.
    forEachCell(firstLine(text), columns,
                [&](int index, QStringView cell) { c.title(cell.trimmed(), index); });
    return c;
}

void ImportTable::forEachRow(const ImportColumns& cols, const std::function<void(const ImportRow&)>& f) const
{
    // The rightmost column any field uses; cells past it are not split.
    const int last = std::max({cols.nom, cols.prenom, cols.categorie, cols.poids, cols.ceinture, cols.club,
                               cols.sexe, cols.licence});
    forEachLine(text, [&](int number, QStringView line) {
        if (number == 1)
            return;
        ImportRow row;
        row.line = number;
        forEachCell(line, std::min(columns, last + 1), [&](int index, QStringView cell) {
            // Each cell is offered to every field, and each field whose column equals the cell's
            // index takes it trimmed, so two fields mapped to one column both get it.
            const auto take = [&](int column, QString& into) {
                if (column == index)
                    into = cell.trimmed().toString();
            };
            take(cols.nom, row.nom);
            take(cols.prenom, row.prenom);
            take(cols.categorie, row.categorie);
            take(cols.poids, row.poids);
            take(cols.ceinture, row.ceinture);
            take(cols.club, row.club);
            take(cols.sexe, row.sexe);
            take(cols.licence, row.licence);
        });
        // Every later line reaches f, blank ones included; fields with no cell stay empty strings.
        f(row);
    });
}

void ImportColumns::title(QStringView text, int index)
{
    // Matching ignores case but nothing else: "PRÉNOM" lowers to "prénom" and matches, "prenom"
    // does not. An unknown title changes no field.
    const QString t = text.toString().toLower();
    if (t == QLatin1String("nom"))
        nom = index;
    else if (t == QStringLiteral("prénom"))
        prenom = index;
    else if (t == QStringLiteral("catégorie"))
        categorie = index;
    else if (t == QLatin1String("poids"))
        poids = index;
    else if (t == QLatin1String("ceinture"))
        ceinture = index;
    else if (t == QLatin1String("club"))
        club = index;
    else if (t == QLatin1String("sexe"))
        sexe = index;
    else if (t == QLatin1String("licence"))
        licence = index;
}

// Same mapping for titles that are already split, where i is the position in the list; these
// titles are not trimmed.
ImportColumns ImportColumns::fromTitles(const QStringList& titles)
{
    ImportColumns c;
    for (int i = 0; i < titles.size(); ++i)
        c.title(titles.at(i), i);
    return c;
}

// ---- The fault lists ---------------------------------------------------------------

void FaultLines::add(int line)
{
    // Only the first Listed line numbers are kept, but count grows on every call, so the text can
    // say how many more there are.
    if (first.size() < Listed)
        first << line;
    ++count;
}

QString FaultLines::text(const QString& title) const
{
    if (isEmpty())
        return QString();
    QStringList numbers;
    for (int n : first)
        numbers << QString::number(n);
    QString t = title + numbers.join(QStringLiteral(", "));
    // If first holds 2, 5 and 9 and count is 5, the text ends "2, 5, 9 … et 2 autre(s)".
    if (count > first.size())
        t += QStringLiteral(" … et %1 autre(s)").arg(count - first.size());
    return t;
}

const QString NomFichierModele = QStringLiteral("modele_judokas.txt");

bool ImportFaults::isEmpty() const
{
    // Empty only when all eleven lists are empty.
    return nomPrenom.isEmpty() && club.isEmpty() && categorieVide.isEmpty() && categorieInconnue.isEmpty()
        && categoriePoids.isEmpty() && ceinture.isEmpty() && controle.isEmpty()
        && sexeInconnu.isEmpty() && sexeIndetermine.isEmpty() && poidsHorsLimites.isEmpty()
        && poidsNulPresent.isEmpty();
}

QString ImportFaults::message() const
{
    // These six kinds always add a line, an empty one when their list is empty, because
    // FaultLines::text then returns an empty string; the kinds below are added only when they have
    // lines.
    const QStringList parts{
        nomPrenom.text(QStringLiteral("Nom ou prénom vide en ligne(s) :")),
        club.text(QStringLiteral("Impossible de trouver le club en ligne(s) :")),
        categorieVide.text(QStringLiteral("Catégorie vide en ligne(s) :")),
        categorieInconnue.text(QStringLiteral("La catégorie d'âge n'existe pas dans le fichier compétition en ligne(s) :")),
        categoriePoids.text(QStringLiteral("Impossible de trouver la catégorie de poids, ligne(s):")),
        ceinture.text(QStringLiteral("Impossible de trouver la ceinture en ligne(s) :")),
    };
    QString text;
    for (const QString& p : parts)
        text += p + QChar(u'\n');
    if (!controle.isEmpty())
        text += controle.text(QStringLiteral("Caractère de contrôle dans le nom ou le prénom en ligne(s) :")) + QChar(u'\n');
    if (!sexeInconnu.isEmpty())
        text += sexeInconnu.text(QStringLiteral("Sexe inconnu (M, F, G, Masculin, Féminin, Garçon ou Fille) en ligne(s) :"))
              + QChar(u'\n');
    // Besides the line numbers, this kind adds advice naming the model file, where a sex column
    // settles the sex.
    if (!sexeIndetermine.isEmpty())
        text += sexeIndetermine.text(QStringLiteral("Sexe impossible à déterminer (catégorie de même nom pour les filles et "
                                                    "les garçons), ligne(s) :"))
              + QChar(u'\n')
              + QStringLiteral("Pour ces lignes, ajoutez au fichier une colonne titrée « sexe » (M ou F), comme dans "
                               "le fichier modèle %1.\n")
                    .arg(NomFichierModele);
    if (!poidsHorsLimites.isEmpty())
        text += poidsHorsLimites.text(QStringLiteral("Poids hors limites en ligne(s) :")) + QChar(u'\n');
    if (!poidsNulPresent.isEmpty())
        text += poidsNulPresent.text(QStringLiteral("Poids à 0 pour un judoka importé présent en ligne(s) :"))
              + QChar(u'\n');
    // Each part, the empty ones included, ends with its own line break.
    return text;
}

} // namespace vako
