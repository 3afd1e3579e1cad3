#pragma once
// What a variety's gamete codes say about its genes, and how those genes colour the bird.

#include <array>
#include <string_view>

#include "birds/lovebird.h"

namespace assets {

// Allele counts (0, 1 or 2) of each mutation, read from the codes; a symbol followed by "+" is the
// wild-type allele and counts nothing.
struct Genes {
    bool isVoid = false;      // the codes say "void": no bird
    bool unreadable = false;  // a code held something that is no known symbol
    int blueAlleles = 0;      // "bl"
    int greenAlleles = 0;     // "bl+"
    int dark = 0;             // D
    int violet = 0;           // V
    int ino = 0;              // a
    int pastel = 0;           // apa
    int darkEyedClear = 0;    // a dec
    int dilute = 0;           // dil
    int slaty = 0;            // Slt
    int motley = 0;           // mlt
    int dominantPied = 0;     // Pi
    int recessivePied = 0;    // s
    int edged = 0;            // Ed

    bool blue() const { return greenAlleles == 0 && blueAlleles > 0; }
};

Genes DeriveGenes(const std::array<std::string_view, 4>& slots);

// The colours breeders know for the visual variety of these genes; carriers look like their colour.
Plumage PlumageFor(const Genes& genes);
// The colours of the bird whose gamete codes these are.
inline Plumage PlumageForCodes(const std::array<std::string_view, 4>& codes) { return PlumageFor(DeriveGenes(codes)); }

// A short English name of the visual variety ("Cobalt", "Pastel olive", ...), for the contact sheet.
QString VisualName(const Genes& genes);

}  // namespace assets
