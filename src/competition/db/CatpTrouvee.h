#pragma once
// The weight category found for a weight (Trouve_Catp); CP_ID -1 when none
// fits.

namespace vako {

struct CatpTrouvee {
    int CP_ID = -1;
    int CP_Poids = 0;
    int CP_Moins = 0;   // -1 for an up-to category, 0 for an over one
};

} // namespace vako
