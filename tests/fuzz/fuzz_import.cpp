// Fuzz target of the judoka list reader: any bytes are decoded, cut into
// lines and cells and listed as faults without crashing, and the lines come
// out one per line end, with cells free of TABs and line ends.
#include "competition/entries/ImportTable.h"
#include "settings/TextFiles.h"

#include <cstddef>
#include <cstdint>

using namespace vako;

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool clean(const QString& cell)
{
    return !cell.contains(QLatin1Char('\t')) && !cell.contains(QLatin1Char('\r')) && !cell.contains(QLatin1Char('\n'))
        && cell == cell.trimmed();
}

// Line ends of the text: CR LF counts once.
int lineEnds(const QString& text)
{
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r')) {
            ++n;
            if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        }
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QString> text = decodeText(bytes);
    if (!text)
        return 0;
    check(!text->startsWith(QChar(u'\xfeff')));

    const ImportTable table = ImportTable::parse(*text);
    check(table.columns >= 1);
    const ImportColumns cols = table.titleColumns();
    for (int c : {cols.nom, cols.prenom, cols.categorie, cols.poids, cols.ceinture})
        check(c >= 0 && (c < table.columns || c <= 4));
    check(cols.club >= -1 && cols.club < table.columns);

    ImportFaults faults;
    int expected = 2;
    table.forEachRow(cols, [&](const ImportRow& r) {
        check(r.line == expected++);
        for (const QString* cell : {&r.nom, &r.prenom, &r.categorie, &r.poids, &r.ceinture, &r.club})
            check(clean(*cell));
        if (r.nom.isEmpty() || r.prenom.isEmpty())
            faults.nomPrenom.add(r.line);
        if (r.categorie.isEmpty())
            faults.categorieVide.add(r.line);
    });
    check(expected - 2 == lineEnds(table.text));
    check(faults.nomPrenom.first.size() <= FaultLines::Listed);
    const QString message = faults.message();
    check(message.count(QLatin1Char('\n')) == 6);
    return 0;
}
