#include "platform/print/PrintFonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <mutex>

namespace vako {

void installPrintFontSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    });
}

namespace {

QFont styled(const PrintFont& font)
{
    QFont f(font.name);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethru);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Reference pixels to millimetres.
double scaleOf(const PrintFont& font)
{
    return emMm(font) / ReferencePixelSize;
}

} // namespace

QFont toQFont(const PrintFont& font)
{
    QFont f = styled(font);
    f.setPointSizeF(font.size);
    return f;
}

QFont referenceFont(const PrintFont& font)
{
    QFont f = styled(font);
    f.setPixelSize(ReferencePixelSize);
    return f;
}

namespace {

// The metrics at the reference size depend only on the face and its style,
// not on the size: they are built once per style and kept, since building
// them costs far more than measuring a line (sheets measure thousands).
// Printing happens on the GUI thread; the cache is per thread all the same,
// and never destroyed: font metrics must not outlive the application object.
const QFontMetricsF& referenceMetrics(const PrintFont& font)
{
    thread_local auto* cache = new QHash<QString, QFontMetricsF>;
    const QString key = font.name + QLatin1Char('\x1f') + QLatin1Char(font.bold ? '1' : '0')
        + QLatin1Char(font.italic ? '1' : '0') + QLatin1Char(font.underline ? '1' : '0')
        + QLatin1Char(font.strikethru ? '1' : '0');
    auto it = cache->constFind(key);
    if (it == cache->constEnd())
        it = cache->insert(key, QFontMetricsF(referenceFont(font)));
    return *it;
}

} // namespace

double lineWidthMm(const PrintFont& font, const QString& line)
{
    return referenceMetrics(font).horizontalAdvance(line) * scaleOf(font);
}

double ascentMm(const PrintFont& font)
{
    return referenceMetrics(font).ascent() * scaleOf(font);
}

double lineHeightMm(const PrintFont& font)
{
    return referenceMetrics(font).lineSpacing() * scaleOf(font);
}

} // namespace vako
