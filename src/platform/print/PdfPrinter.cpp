#include "platform/print/PdfPrinter.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QSaveFile>

namespace vako {

PdfPrinter::PdfPrinter(const QString& path, const QMarginsF& marginsMm, int resolution)
    : PdfPrinter(path,
                 QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, marginsMm, QPageLayout::Millimeter),
                 resolution)
{
}

PdfPrinter::PdfPrinter(const QString& path, const QPageLayout& layout, int resolution)
    : m_path(path)
{
    m_buffer.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_buffer);
    // The resolution is fixed before anything is measured.
    m_writer->setResolution(resolution);
    m_writer->setPageLayout(layout);
    m_writer->setCreator(QStringLiteral("VAKO"));
    m_writer->setTitle(QFileInfo(path).completeBaseName());
    setDevice(*m_writer);
}

PdfPrinter::~PdfPrinter()
{
    abandonIfOpen();
}

void PdfPrinter::documentFinished(bool sent)
{
    if (!sent)
        return;
    // Through a temporary file renamed over the target; unbuffered so that a
    // short write (disk full) shows in the count written.
    QSaveFile file(m_path);
    const QByteArray& pdf = m_buffer.data();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(pdf) != pdf.size()
        || !file.commit()) {
        file.cancelWriting();
        setError(QStringLiteral("Impossible d'écrire le fichier ") + m_path);
    }
}

} // namespace vako
