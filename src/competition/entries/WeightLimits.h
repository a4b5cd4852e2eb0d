#pragma once
// The weights a judoka can have, in kilograms: keys "POIDS_MINIMUM" and
// "POIDS_MAXIMUM" of the settings file, 10 and 250 when a key is missing or
// is not a number. A weight of 0 stands for a weight not known yet.

#include <QString>

namespace vako {

struct LimitesPoids {
    static const QString Cle_Minimum;
    static const QString Cle_Maximum;

    double minimum = 10;
    double maximum = 250;

    static LimitesPoids lire();
    bool contient(double poids) const { return poids >= minimum && poids <= maximum; }
};

} // namespace vako
