#pragma once
// What the pool creation asks of the sheet printing: the tables it made,
// printed in a row with one printer choice and into one document. The
// competition session hands the pool printing (Class8) to the creation.

#include <QList>
#include <QtGlobal>

namespace vako {

class ImpressionTableaux {
public:
    virtual ~ImpressionTableaux() = default;
    virtual void Impr_Tableaux(const QList<qint16>& tableaux) = 0;
};

} // namespace vako
