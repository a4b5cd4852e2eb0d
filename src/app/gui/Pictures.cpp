#include "app/gui/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>

// The resources live in a static library: they are registered explicitly.
static void initAppPictures()
{
    Q_INIT_RESOURCE(app_pictures);
}

namespace vako::gui {

namespace {
QString resourcePath(const QString& name)
{
    static const bool ready = (initAppPictures(), true);
    Q_UNUSED(ready);
    return QStringLiteral(":/app/%1.svg").arg(name);
}
} // namespace

QSize pictureSize(const QString& name)
{
    QSvgRenderer renderer(resourcePath(name));
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QImage picture(const QString& name, QSize size)
{
    QSvgRenderer renderer(resourcePath(name));
    if (!renderer.isValid())
        return QImage();
    if (size.isEmpty())
        size = renderer.defaultSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace vako::gui
