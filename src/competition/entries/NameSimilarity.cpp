/*
 * Two ways of comparing names. normaliseNom strips a fixed set of French accented vowels and the
 * separators by hand, for the letter-by-letter score of ressemblance. cleDeNom removes every
 * combining mark through Unicode decomposition and folds the case, for telling whether two names
 * are equal.
 */
#include "competition/entries/NameSimilarity.h"

#include <algorithm>

namespace vako {

namespace {

QChar plainLetter(QChar c)
{
    // Only lower-case forms are listed because normaliseNom lowers the text first; letters such as
    // ç go through unchanged.
    switch (c.unicode()) {
    case u'à': case u'ä': case u'â': case u'ã': return u'a';
    case u'é': case u'è': case u'ê': case u'ë': return u'e';
    case u'ï': case u'î': return u'i';
    case u'ö': case u'ô': case u'õ': return u'o';
    case u'û': case u'ü': return u'u';
    default: return c;
    }
}

} // namespace

QString normaliseNom(const QString& text)
{
    const QString lower = text.toLower();
    QString out;
    out.reserve(lower.size());
    for (QChar c : lower) {
        // Dropped, so "Jean-Pierre" and "jean pierre" both give "jeanpierre".
        if (c == u' ' || c == u'-' || c == u'_')
            continue;
        out.append(plainLetter(c));
    }
    return out;
}

QString cleDeNom(const QString& text)
{
    // The accents are the marks of the decomposed letters.
    const QString decompose = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decompose.size());
    // Only non-spacing marks are removed; letters and every other category, spaces and hyphens
    // included, are kept.
    for (QChar c : decompose)
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    return out.toCaseFolded();
}

float ressemblance(const QString& typed, const QString& stored)
{
    if (typed.isEmpty())
        return 0.0f;
    const QString a = normaliseNom(typed);
    const QString b = normaliseNom(stored);
    // Bounded by both normalised lengths, so that at() stays in range, and also by the typed
    // length.
    const qsizetype n = std::min({a.size(), b.size(), typed.size()});
    // Example: typed "Dupont" and stored "Dupond" match at 5 of 6 positions, which gives 10 × 5 /
    // 6 ≈ 8.33.
    int same = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (a.at(i) == b.at(i))
            ++same;
    }
    // Product rather than a running sum, so that 3 of 6 gives exactly 5.
    return static_cast<float>(10.0 * same / typed.size());
}

} // namespace vako
