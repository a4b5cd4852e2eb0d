#include "club/meets/Images.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vako {

namespace {

QImage depuisSvg(const char* svg)
{
    QSvgRenderer rendu{QByteArray(svg)};
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    rendu.render(&p);
    return image;
}

// A blue booklet with a judoka's belt across it.
const char* const SvgPasseport = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<rect x="10" y="4" width="44" height="56" rx="4" fill="#1d4f91" stroke="#0b2447" stroke-width="2"/>
<rect x="16" y="12" width="32" height="4" fill="#f2c300"/>
<circle cx="32" cy="32" r="9" fill="none" stroke="#ffffff" stroke-width="3"/>
<rect x="10" y="44" width="44" height="5" fill="#000000"/>
</svg>)";

// Open scissors pointing right.
const char* const SvgCiseaux = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<circle cx="14" cy="18" r="9" fill="none" stroke="#000000" stroke-width="4"/>
<circle cx="14" cy="46" r="9" fill="none" stroke="#000000" stroke-width="4"/>
<line x1="21" y1="24" x2="60" y2="40" stroke="#000000" stroke-width="4"/>
<line x1="21" y1="40" x2="60" y2="24" stroke="#000000" stroke-width="4"/>
</svg>)";

} // namespace

QImage imagePasseport()
{
    static const QImage image = depuisSvg(SvgPasseport);
    return image;
}

QImage imageCiseaux()
{
    static const QImage image = depuisSvg(SvgCiseaux);
    return image;
}

} // namespace vako
