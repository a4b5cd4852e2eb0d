#pragma once
// The title of the printout being started, for the printer of the run when
// it asks where a PDF file goes (the file name it offers is made from it).
// A printout names itself for as long as it asks for its printer:
//     PrintoutTitle titre(QStringLiteral("Feuille de cours ") + designation);
//     auto imprimante = ui.currentPrinter();

#include <QString>

namespace vako {

class PrintoutTitle {
public:
    explicit PrintoutTitle(const QString& title);
    ~PrintoutTitle();
    PrintoutTitle(const PrintoutTitle&) = delete;
    PrintoutTitle& operator=(const PrintoutTitle&) = delete;

    // The title of the innermost printout naming itself; empty when none.
    static QString current();

private:
    QString m_before;
};

} // namespace vako
