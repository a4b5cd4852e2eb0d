/*
 * Builds the PDF in an in-memory buffer through a QPdfWriter that serves as the painter device,
 * and copies the bytes to the target path only once the document ends as sent.
 */
#include "platform/print/PdfPrinter.h"

#include "platform/files/AtomicFile.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>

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
    // completeBaseName keeps all but the last suffix: "a.b.pdf" gives "a.b".
    m_writer->setTitle(QFileInfo(path).completeBaseName());
    setDevice(*m_writer);
}

PdfPrinter::~PdfPrinter()
{
    // Runs while the writer and buffer still exist, since members are destroyed only after this
    // body.
    abandonIfOpen();
}

void PdfPrinter::documentFinished(bool sent)
{
    // An abandoned document writes nothing, so the target is left untouched.
    if (!sent)
        return;
    // Through a temporary file renamed over the target.
    if (!writeFileAtomically(m_path, m_buffer.data()))
        setError(QStringLiteral("Impossible d'écrire le fichier ") + m_path);
}

} // namespace vako
