#pragma once
// A recording printer that goes off line at the first page break: the break
// is refused and the printer says why, as a real one does.

#include "platform/print/RecordingPrinter.h"

namespace vako::test {

class OfflinePrinter : public RecordingPrinter {
public:
    void newPage() override { m_erreur = QStringLiteral("Imprimante hors ligne"); }
    QString lastError() const override { return m_erreur; }

private:
    QString m_erreur;
};

} // namespace vako::test
