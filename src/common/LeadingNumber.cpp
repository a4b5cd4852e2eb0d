/*
 * Gives the program's own code the val() reading used by the SQL layer.
 */
#include "common/LeadingNumber.h"

#include "platform/db/SqlFunctions.h"

namespace vako {

double valOf(const QString& text)
{
    return dao::detail::vbVal(text);
}

} // namespace vako
