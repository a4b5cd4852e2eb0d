#pragma once
// What the pool creation asks of the page kit (Class7): the printing of one
// table's pool sheets. The competition session hands it to the pool
// creation once the page kit exists.

#include <QtGlobal>

namespace vako {

class ImpressionTableaux {
public:
    virtual ~ImpressionTableaux() = default;
    virtual void Impr_Tableau(qint16 table) = 0;
};

} // namespace vako
