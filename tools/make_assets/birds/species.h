#pragma once
// The nine lovebird species and the breeders' head types, as plumages for the one portrait painter.

#include <QString>

#include "birds/genes.h"
#include "birds/lovebird.h"

namespace assets {

enum class Species {
    Masked,         // A. personatus
    PeachFaced,     // A. roseicollis
    BlackCheeked,   // A. nigrigenis
    Lilians,        // A. lilianae
    BlackCollared,  // A. swindernianus
    RedHeaded,      // A. pullarius
    GreyHeaded,     // A. canus
    BlackWinged,    // A. taranta
    Fischers,       // A. fischeri
};

// The wild cock of the species, in its own colours.
Plumage SpeciesPlumage(Species species);

// Varieties within species that the classification shows beside the species.
Plumage MaskedBlueSeries();      // the masked lovebird's white mask
Plumage PeachFacedOrangeFace();  // the orange-faced mutation
Plumage PeachFacedWhiteFace();   // its blue series
Plumage PeachFacedOpaline();     // the face colour over the whole head, an even body

// The breeders' head types of Fischer's lovebird; not mutations, so they change the head of a bird
// whose colours its genes give, and nothing else.
enum class HeadPattern { Ordinary, Sable, BlackMasked };
void ApplyHeadPattern(Plumage& plumage, HeadPattern pattern, bool blueSeries);

}  // namespace assets
