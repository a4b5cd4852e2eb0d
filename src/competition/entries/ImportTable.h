#pragma once
// Reading a judoka list: a tab-separated text whose first line holds the
// column titles, cut into lines and the cells the import reads, and the
// lists of faulty lines that the check reports.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

namespace vako {

// Column (0-based) of each field, from the titles of line 1: "nom",
// "prénom", "catégorie", "poids", "ceinture", "club", "sexe", "licence", any
// case; a field without title keeps its default column, and there is no
// club, sex or licence column without its title.
struct ImportColumns {
    int nom = 0;
    int prenom = 1;
    int categorie = 2;
    int poids = 3;
    int ceinture = 4;
    int club = -1;
    int sexe = -1;
    int licence = -1;

    static ImportColumns fromTitles(const QStringList& titles);
    // Takes the title of column `index` into account.
    void title(QStringView text, int index);
};

// One line of the file: the cells the import reads, trimmed. A cell beyond
// the end of the line, or beyond the width of the title line, is empty.
struct ImportRow {
    int line = 0;   // the title line being line 1
    QString nom, prenom, categorie, poids, ceinture, club, sexe, licence;
};

// The file cut into lines (at CR LF, LF or CR) and cells (at TAB). Lines are
// cut from the text as they are read, one at a time: nothing is built for
// the cells the import does not read, so that a title line of a million
// cells costs no more memory than its text.
struct ImportTable {
    int columns = 0;   // TABs of line 1 + 1
    QString text;      // the whole file, in composed form

    static ImportTable parse(const QString& text);

    // The columns named by the titles of line 1.
    ImportColumns titleColumns() const;
    // Calls `f` for every line from line 2, in order, with its cells at `cols`.
    void forEachRow(const ImportColumns& cols, const std::function<void(const ImportRow&)>& f) const;
};

// Line numbers of one fault: every one is counted, the first ones are kept
// for the message.
struct FaultLines {
    static constexpr int Listed = 20;
    QList<int> first;
    int count = 0;

    void add(int line);
    bool isEmpty() const { return count == 0; }
    // "title3, 7, 9", then " … et {n} autre(s)" past the first 20.
    QString text(const QString& title) const;
};

// The lists of faulty line numbers (line 1 being the titles).
struct ImportFaults {
    FaultLines nomPrenom;
    FaultLines club;
    FaultLines categorieVide;
    FaultLines categorieInconnue;
    FaultLines categoriePoids;
    FaultLines ceinture;
    FaultLines controle;   // a control character in a name
    FaultLines sexeInconnu;       // a "sexe" cell that names no sex
    FaultLines sexeIndetermine;   // no sex given, category name used by both
    FaultLines poidsHorsLimites;  // a weight outside the limits of the settings
    FaultLines poidsNulPresent;   // weight 0 (not known) for a judoka imported present

    bool isEmpty() const;
    // The six lists, one a line (an empty list leaves an empty line), then
    // the control characters, the sex faults (with how to mend the file)
    // and the weight faults when there are any.
    QString message() const;
};

// The model of a judoka list the import window offers, in the program folder.
extern const QString NomFichierModele;

// A judoka list is far smaller than this: a larger file is refused unread.
inline constexpr qint64 MaxImportFileBytes = 20 * 1024 * 1024;

} // namespace vako
