#include "settings/TextFiles.h"

#include "platform/files/AtomicFile.h"

#include <QFile>
#include <QStringDecoder>

namespace vako {

QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi("Windows-1252");
    if (ansi.isValid())
        return ansi.decode(bytes);
    return QString::fromLatin1(bytes);
}

std::optional<QString> readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return decodeText(bytes);
}

bool writeTextFile(const QString& path, const QString& text)
{
    return writeFileAtomically(path, text.toUtf8());
}

} // namespace vako
