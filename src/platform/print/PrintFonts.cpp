#include "platform/print/PrintFonts.h"

#include <QFontMetricsF>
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

double lineWidthMm(const PrintFont& font, const QString& line)
{
    return QFontMetricsF(referenceFont(font)).horizontalAdvance(line) * scaleOf(font);
}

double ascentMm(const PrintFont& font)
{
    return QFontMetricsF(referenceFont(font)).ascent() * scaleOf(font);
}

double lineHeightMm(const PrintFont& font)
{
    return QFontMetricsF(referenceFont(font)).lineSpacing() * scaleOf(font);
}

} // namespace vako
