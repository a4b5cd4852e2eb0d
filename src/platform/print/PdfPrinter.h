#pragma once
// A printer writing an A4 PDF file. The document is built in memory and the
// file is written when the document ends, through a temporary file renamed
// over the target: an abandoned document leaves no file (and an older file
// of that name as it was).

#include "platform/print/PainterPrinter.h"
#include "platform/print/PrintFonts.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <memory>

namespace vako {

class PdfPrinter : public PainterPrinter {
public:
    // marginsMm: the unprintable border of the page, none by default.
    explicit PdfPrinter(const QString& path, const QMarginsF& marginsMm = QMarginsF(),
                        int resolution = DefaultPrintResolution);
    // A page of another size or margins (the printer dialog's "print to file").
    PdfPrinter(const QString& path, const QPageLayout& layout, int resolution);
    ~PdfPrinter() override;

    QString path() const { return m_path; }

protected:
    void documentFinished(bool sent) override;

private:
    QString m_path;
    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
};

} // namespace vako
