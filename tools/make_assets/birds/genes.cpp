/*
 * Turns gamete codes into allele counts, and the counts into a bird's colours and an English name.
 * DeriveGenes sums the symbols of four slots into one Genes, and PlumageFor and VisualName each
 * work from that alone, with the same thresholds for when a mutation shows. PlumageFor starts from
 * a fully pigmented bird and lets each mutation mix or overwrite what is already there, so the
 * order of its steps decides the result.
 */
#include "birds/genes.h"

#include <QStringList>
#include <algorithm>

#include "kit/paint_util.h"

namespace assets {

namespace {

// Symbols in the order they must be tried: longer spellings before their prefixes ("a dec" and "apa"
// before "a").
struct Symbol {
    std::string_view text;
    // A pointer to the member to raise, so that one loop can serve all the symbols of the table.
    int Genes::*count;
};
// Matching is case-sensitive. Were "a" tried first, "a dec" would count as ino and leave "dec"
// behind as unreadable.
constexpr Symbol kSymbols[] = {
    {"a dec", &Genes::darkEyedClear},
    {"apa", &Genes::pastel},
    {"dil", &Genes::dilute},
    {"Slt", &Genes::slaty},
    {"mlt", &Genes::motley},
    {"Pi", &Genes::dominantPied},
    {"Ed", &Genes::edged},
    {"D", &Genes::dark},
    {"V", &Genes::violet},
    {"a", &Genes::ino},
    {"s", &Genes::recessivePied},
};

constexpr std::string_view kVoid = "لاغى";

// Adds the alleles of one code to genes without resetting it. "bl+ D" gives one green allele and
// one dark factor; "D+" is read but counts nothing.
void ReadCode(std::string_view code, Genes& genes) {
    // Only a code that equals the word exactly is void; with anything around it, it goes through
    // the symbol loop instead.
    if (code == kVoid) {
        genes.isVoid = true;
        return;
    }
    std::size_t i = 0;
    while (i < code.size()) {
        if (code[i] == ' ') {
            ++i;
            continue;
        }
        const std::string_view rest = code.substr(i);
        // Handled apart from the table because its wild-type allele is counted too: blue() needs
        // to know that no "bl+" is present.
        if (rest.starts_with("bl")) {
            i += 2;
            const bool wild = i < code.size() && code[i] == '+';
            if (wild) ++i;
            ++(wild ? genes.greenAlleles : genes.blueAlleles);
            continue;
        }
        bool known = false;
        for (const Symbol& symbol : kSymbols) {
            if (!rest.starts_with(symbol.text)) continue;
            i += symbol.text.size();
            // The plus must follow its symbol directly. In "D +" the D counts as a mutation and
            // the lone plus is unreadable.
            const bool wild = i < code.size() && code[i] == '+';
            if (wild)
                ++i;
            else
                ++(genes.*symbol.count);
            known = true;
            break;
        }
        if (!known) {
            // Skip one byte and read on, so the symbols after an unknown one still count; stepping
            // also guarantees that the loop ends.
            genes.unreadable = true;
            ++i;
        }
    }
}

// Counts are plain sums and can pass 2 when a symbol is repeated across the slots. They index
// tables of three colours or names, so an unclamped 3 would read past the end.
constexpr int Clamp2(int n) { return std::clamp(n, 0, 2); }

}  // namespace

Genes DeriveGenes(const std::array<std::string_view, 4>& slots) {
    Genes genes;
    for (std::string_view code : slots) ReadCode(code, genes);
    return genes;
}

namespace {

// Body colour by series and number of dark factors: green, dark green, olive; sky blue, cobalt, mauve;
// then the violet factors and slaty over it.
QColor BodyColour(const Genes& g) {
    const bool blue = g.blue();
    const int dark = Clamp2(g.dark), violet = Clamp2(g.violet);
    const char* greens[] = {"#5db632", "#2e8a3a", "#6d7a31"};
    const char* blues[] = {"#58b0e3", "#2b62be", "#77739b"};
    QColor body = Hex(blue ? blues[dark] : greens[dark]);
    if (violet > 0) {
        if (blue) {
            const char* violets[] = {"#7b7ee0", "#5a3cb6", "#6a4893"};
            body = Mix(body, Hex(violets[dark]), violet == 1 ? 0.6 : 0.95);
        } else {
            // Violet shows far less on green: one factor moves the colour 22% of the way, against
            // 60% in the blue series.
            body = Mix(body, Hex("#2c745e"), violet == 1 ? 0.22 : 0.38);
        }
    }
    if (g.slaty >= 1) {
        const char* slates[] = {"#6f8597", "#51657b", "#5e566e"};
        const char* greenSlates[] = {"#7a8a5c", "#5b6a48", "#5f6046"};
        QColor slate = Hex(blue ? slates[dark] : greenSlates[dark]);
        // Slate covers 85% of the colour below, which would all but hide violet, so the slate
        // itself is tinted first.
        if (violet > 0) slate = Mix(slate, Hex("#6a5aa8"), 0.45);
        body = Mix(body, slate, 0.85);
    }
    return body;
}

// The bird of that body colour with all its melanin: wings, flights, rump, tail, mask and beak.
Plumage Pigmented(const Genes& g, const QColor& body, const QColor& clear) {
    const bool blue = g.blue();
    const int dark = Clamp2(g.dark);
    Plumage p;
    p.body = body;
    p.breast = blue ? Shade(body, 1.12) : Mix(body, Hex("#a6d24e"), dark == 0 ? 0.4 : 0.22);
    p.wing = Desaturate(Shade(body, 0.9), 0.05);
    p.wingEdge = Shade(body, 0.6);
    p.flight = Mix(Shade(body, 0.55), Hex(blue ? "#1c2d5a" : "#21391f"), 0.5);
    p.rump = Hex(blue ? "#7f88dd" : "#6161cf");
    if (g.slaty >= 1) p.rump = Mix(p.rump, body, 0.5);
    p.tail = Mix(body, Hex(blue ? "#3a5fb0" : "#3a8f8c"), 0.28);
    p.tailTip = Mix(Shade(body, 0.6), Hex("#26386e"), 0.4);
    p.mask = Hex(blue ? "#ecebe5" : (dark == 2 ? "#dc4e2b" : "#f0552a"));
    p.maskFade = Hex(blue ? "#f5f4ef" : "#f6b43a");
    if (g.slaty >= 1 && blue) {
        p.mask = Hex("#dfe0e1");
        p.maskFade = Hex("#e9eaea");
    }
    p.crown = blue ? Mix(body, Hex("#b9c1c9"), 0.5) : Mix(body, Hex("#8c8a24"), 0.6);
    // The blue series lacks the yellow-red pigment: its beak is a pale horn-pink, not red.
    p.beak = Hex(blue ? "#e6b3a3" : "#d6262a");
    p.eye = Hex("#2c1a10");
    p.eyeRing = Hex("#fbfbf8");
    p.feet = Hex("#8d8995");
    p.clear = clear;
    return p;
}

// Pastel and dilute: the colours washed toward the clear colour by amount.
void Lighten(Plumage& p, double amount, const QColor& clear) {
    for (QColor* c : {&p.body, &p.breast, &p.wing, &p.tail, &p.tailTip})
        *c = Desaturate(Mix(*c, clear, amount), amount * 0.3);
    p.wingEdge = Mix(p.wingEdge, p.body, 0.35);
    p.flight = Mix(p.flight, Hex("#cfcabd"), amount * 1.1);
    p.rump = Mix(p.rump, Hex("#ffffff"), amount);
    p.crown = Mix(p.crown, p.body, 0.5);
}

// Lutino and albino: no dark pigment at all, red eyes.
void MakeIno(Plumage& p, bool blue) {
    // Set before the rest, since wing, wing edge and crown are derived from it.
    p.body = Hex(blue ? "#f7f7f3" : "#f7e53d");
    p.breast = Hex(blue ? "#fbfbf8" : "#f9ea5c");
    p.wing = Shade(p.body, 0.97);
    p.wingEdge = Shade(p.body, 0.86);
    p.flight = Hex(blue ? "#ecebe5" : "#f2e9ad");
    p.rump = Hex(blue ? "#fbfbf8" : "#f8efa6");
    p.tail = p.tailTip = Hex(blue ? "#efefe9" : "#f1e48a");
    p.mask = Hex(blue ? "#f6f3ed" : "#f2592b");
    p.maskFade = Hex(blue ? "#f8f6f1" : "#f7c243");
    p.crown = p.body;
    p.eye = Hex("#c9122e");
    p.feet = Hex("#e6aaa2");
    p.beak = Hex(blue ? "#efc3b5" : "#e2343a");
    // DrawLovebird reads this and leaves out the dark beak mark on a chick without melanin.
    p.melanin = false;
}

// Dark-eyed clear: a clear bird too, but a softer tone, a trace of colour on the rump and dark eyes.
void MakeDarkEyedClear(Plumage& p, bool blue) {
    p.body = Hex(blue ? "#eef1f2" : "#efd34c");
    p.breast = Hex(blue ? "#f5f7f7" : "#f2da60");
    p.wing = Shade(p.body, 0.96);
    p.wingEdge = Shade(p.body, 0.84);
    p.flight = Hex(blue ? "#e2e6e7" : "#ead37c");
    p.rump = Mix(p.body, Hex(blue ? "#93a2db" : "#8dc46a"), 0.35);
    p.tail = p.tailTip = Mix(p.body, Hex(blue ? "#a8b8c8" : "#b8c46a"), 0.25);
    p.mask = Hex(blue ? "#f3f1ec" : "#ef6a34");
    p.maskFade = Hex(blue ? "#f6f5f1" : "#f4bf4e");
    p.crown = p.body;
    p.feet = Hex("#b3a5a3");
    p.melanin = false;
}

// Edged: a single factor draws each feather with a broad dark edge (spangle); a double factor leaves the
// bird nearly clear with a trace of its colour. body is the colour before any dilution.
void MakeEdged(Plumage& p, int edged, const QColor& body, const QColor& clear) {
    if (edged == 1) {
        p.body = Mix(p.body, clear, 0.22);
        p.breast = Mix(p.breast, clear, 0.3);
        // Mixed from the undiluted body, so that pastel or dilute does not wash out the contrast
        // between feather and edge.
        p.wing = Mix(body, clear, 0.52);
        p.wingEdge = Shade(body, 0.5);
        p.edgeWidth = 1.0;
        p.flight = Mix(p.flight, clear, 0.3);
        p.bodyScallops = 0.5;
    } else if (edged >= 2) {
        // A copy, because the next line overwrites p.body. Without it the breast would keep only
        // 0.15 of 0.24, under 4% of the tint.
        const QColor tint = p.body;
        p.body = Mix(clear, tint, 0.24);
        p.breast = Mix(clear, tint, 0.15);
        p.wing = Mix(clear, tint, 0.18);
        p.wingEdge = Mix(clear, tint, 0.6);
        p.edgeWidth = 0.6;
        p.flight = Mix(clear, p.flight, 0.2);
        p.tail = Mix(clear, p.tail, 0.25);
        p.tailTip = Mix(clear, p.tailTip, 0.3);
        p.rump = Mix(clear, p.rump, 0.35);
        p.crown = Mix(clear, p.crown, 0.3);
        p.bodyScallops = 0.3;
    }
}

}  // namespace

// Does not look at isVoid: a void Genes with no counts comes out as a plain green bird, so a
// caller that wants no bird must check the flag itself.
Plumage PlumageFor(const Genes& g) {
    const bool blue = g.blue();
    // Recessive mutations show only with two alleles; a bird with one "a" is coloured as if it had
    // none.
    const bool ino = g.ino >= 2, clearBird = g.darkEyedClear >= 2, pastel = g.pastel >= 2, dilute = g.dilute >= 2;
    const QColor body = BodyColour(g);
    const QColor clear = Hex(blue ? "#f2f4f6" : "#f4dc46");
    Plumage p = Pigmented(g, body, clear);
    if (pastel && !ino && !clearBird) {
        Lighten(p, 0.38, clear);
        if (!blue) {
            p.mask = Hex("#f4875a");
            p.maskFade = Hex("#f5cd72");
        }
    }
    // With pastel as well, both washes apply in turn, leaving about 0.62 * 0.32, or 20%, of the
    // first colour; the mask is then the dilute one.
    if (dilute && !ino && !clearBird) {
        Lighten(p, 0.68, clear);
        if (!blue) {
            p.mask = Hex("#f5ad86");
            p.maskFade = Hex("#f6e0a0");
        }
    }
    // Ino wins when both pairs are present, as in VisualName.
    if (ino)
        MakeIno(p, blue);
    else if (clearBird)
        MakeDarkEyedClear(p, blue);
    MakeEdged(p, g.edged, body, clear);
    // A plumage holds one pattern, so the last match stands: dominant pied over recessive pied
    // over motley.
    if (g.motley >= 2) p.pattern = Plumage::Pattern::Motley;
    if (g.recessivePied >= 2) p.pattern = Plumage::Pattern::RecessivePied;
    if (g.dominantPied >= 1) p.pattern = Plumage::Pattern::DominantPied;
    return p;
}

// Two dark factors and two pastel alleles without "bl" give "Pastel olive".
QString VisualName(const Genes& g) {
    if (g.isVoid) return QStringLiteral("void");
    const bool blue = g.blue();
    const int dark = Clamp2(g.dark);
    QStringList words;
    if (g.dominantPied >= 1) words << "dominant pied";
    if (g.recessivePied >= 2) words << "recessive pied";
    if (g.motley >= 2) words << "motley";
    if (g.edged == 1) words << "single edged";
    if (g.edged >= 2) words << "double edged";
    if (g.pastel >= 2) words << "pastel";
    if (g.dilute >= 2) words << "dilute";
    if (g.slaty >= 1) words << "slaty";
    // Clear birds are named without their dark and violet factors, which their body colour does
    // not show.
    if (g.ino >= 2) {
        words << (blue ? "albino" : "lutino");
    } else if (g.darkEyedClear >= 2) {
        words << (blue ? "dark-eyed clear white" : "dark-eyed clear yellow");
    } else {
        if (g.violet == 1) words << "violet";
        if (g.violet >= 2) words << "double violet";
        const char* greens[] = {"green", "dark green", "olive"};
        const char* blues[] = {"blue", "cobalt", "mauve"};
        words << (blue ? blues[dark] : greens[dark]);
    }
    QString name = words.join(' ');
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

}  // namespace assets
