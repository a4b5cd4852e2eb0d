#pragma once
// The pool-creation parameters as every build uses them: a value outside
// the numbers the parameter windows offer (typed into the settings file, or
// 0 pools per table) is brought back into range, so that no build divides
// by zero, blocks every pool or makes pools no sheet can draw.

#include <QtGlobal>

namespace vako {

inline int judokasParPoule(int m) { return qBound(2, m, 6); }
inline int poulesParTableau(int p) { return qBound(1, p, 4); }

} // namespace vako
