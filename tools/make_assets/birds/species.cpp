#include "birds/species.h"

#include "kit/paint_util.h"

namespace assets {

namespace {

Plumage WildFischers() { return PlumageFor(DeriveGenes({"bl+", "bl+", "", ""})); }

// A green lovebird of the genus without the Fischer's orange face: the face takes the body's green.
Plumage GreenHeaded(const char* body) {
    Plumage p = WildFischers();
    p.body = Hex(body);
    p.breast = Mix(p.body, Hex("#b4d85a"), 0.35);
    p.wing = Desaturate(Shade(p.body, 0.9), 0.05);
    p.wingEdge = Shade(p.body, 0.6);
    p.flight = Mix(Shade(p.body, 0.55), Hex("#21391f"), 0.5);
    p.tail = Mix(p.body, Hex("#3a8f8c"), 0.2);
    p.mask = Mix(p.body, Hex("#c6e060"), 0.3);
    p.maskFade = Mix(p.body, Hex("#d2e86a"), 0.25);
    p.crown = Shade(p.body, 0.95);
    p.rump = Shade(p.body, 0.95);
    return p;
}

// The mask over forehead, cheeks and throat: its colour, the glow it fades into, how far it reaches about
// the face and how much of it is drawn at full colour.
void SetMask(Plumage& p, const QColor& mask, const QColor& fade, double reach, double solid) {
    p.mask = mask;
    p.maskFade = fade;
    p.maskReach = reach;
    p.maskSolid = solid;
}

// The bare ring round the eye: wide and white in the Fischer's group, narrower and tinted elsewhere.
void SetEyeRing(Plumage& p, const QColor& ring, double size) {
    p.eyeRing = ring;
    p.eyeRingSize = size;
}

}  // namespace

Plumage SpeciesPlumage(Species species) {
    switch (species) {
        case Species::Masked: {
            // Black head, yellow collar and breast, green body, red beak, white eye ring.
            Plumage p = WildFischers();
            SetMask(p, Hex("#1b1612"), Hex("#f6d62c"), 1.32, 0.72);
            p.crown = Hex("#1b1612");
            p.breast = Mix(p.body, Hex("#e9d63a"), 0.55);
            p.rump = Hex("#4f74b8");
            return p;
        }
        case Species::PeachFaced: {
            // Rose-pink face and throat, red forehead, green body, bright blue rump, horn beak, narrow ring.
            Plumage p = GreenHeaded("#62b43c");
            SetMask(p, Hex("#f48592"), Mix(p.body, Hex("#f2a3a4"), 0.55), 1.15, 0.68);
            p.forehead = Hex("#e5353f");
            p.rump = Hex("#2f86e6");
            p.beak = Hex("#e6d7a2");
            SetEyeRing(p, Hex("#d9dcd0"), 0.66);
            return p;
        }
        case Species::BlackCheeked: {
            // Brown-black cheeks and throat, rusty-orange crown, green body, red beak, white eye ring.
            Plumage p = GreenHeaded("#4fa83a");
            SetMask(p, Hex("#2e1d16"), Hex("#e29a5c"), 1, 0.6);
            p.crown = Hex("#c26a2e");
            return p;
        }
        case Species::Lilians: {
            // Orange-red forehead and face fading to salmon, green crown and rump, red beak, white ring.
            Plumage p = GreenHeaded("#5db836");
            SetMask(p, Hex("#ef5a34"), Hex("#f4a07e"), 1, 0.62);
            p.crown = Mix(p.body, Hex("#9cc83e"), 0.3);
            return p;
        }
        case Species::BlackCollared: {
            // Green, a narrow black band on the nape above a yellow-orange one, black beak, no white ring.
            Plumage p = GreenHeaded("#4ca53a");
            p.collar = Hex("#15130f");
            p.collarBelow = Hex("#e8a33a");
            p.beak = Hex("#2a2624");
            SetEyeRing(p, Shade(p.body, 0.8), 0.62);
            p.rump = Hex("#5a76c4");
            return p;
        }
        case Species::RedHeaded: {
            // The cock: a bright orange-red face, blue rump, red beak.
            Plumage p = GreenHeaded("#55b33a");
            SetMask(p, Hex("#f04a26"), Mix(p.body, Hex("#d8e45a"), 0.3), 1.18, 0.7);
            p.crown = Hex("#e8522a");
            p.rump = Hex("#3f6ed6");
            SetEyeRing(p, Hex("#d5d8c8"), 0.62);
            return p;
        }
        case Species::GreyHeaded: {
            // The cock: a pale grey head, neck and breast, green body, pale grey beak.
            Plumage p = GreenHeaded("#5fae48");
            SetMask(p, Hex("#d9dbd7"), Hex("#dcdedb"), 1.25, 0.7);
            p.crown = Hex("#d2d4d0");
            p.breast = Hex("#cfd6c6");
            p.beak = Hex("#d8d6cc");
            SetEyeRing(p, Hex("#c9ccc4"), 0.6);
            return p;
        }
        case Species::BlackWinged: {
            // The cock: a red forehead and eye ring, black underwings showing at the flights; red beak.
            Plumage p = GreenHeaded("#4fa33c");
            p.forehead = Hex("#d9262c");
            SetEyeRing(p, Hex("#d22a2e"), 0.75);
            p.flight = Hex("#15180f");
            p.tailTip = Hex("#1d2318");
            return p;
        }
        case Species::Fischers:
            return WildFischers();
    }
    return WildFischers();
}

Plumage MaskedBlueSeries() {
    Plumage p = PlumageFor(DeriveGenes({"bl", "bl", "", ""}));
    SetMask(p, Hex("#1b1612"), Hex("#f4f4f0"), 1.32, 0.72);
    p.crown = Hex("#1b1612");
    return p;
}

Plumage PeachFacedOrangeFace() {
    Plumage p = SpeciesPlumage(Species::PeachFaced);
    p.mask = Hex("#f7a043");
    p.maskFade = Mix(p.body, Hex("#f6c070"), 0.55);
    p.forehead = Hex("#f07a2a");
    return p;
}

// No yellow-red pigment: a white face on a blue body.
Plumage PeachFacedWhiteFace() {
    Plumage p = SpeciesPlumage(Species::PeachFaced);
    const Plumage blue = PlumageFor(DeriveGenes({"bl", "bl", "", ""}));
    p.body = Mix(blue.body, Hex("#3f9fb0"), 0.35);
    p.breast = Shade(p.body, 1.12);
    p.wing = Desaturate(Shade(p.body, 0.9), 0.05);
    p.wingEdge = Shade(p.body, 0.6);
    p.flight = blue.flight;
    p.tail = blue.tail;
    p.tailTip = blue.tailTip;
    p.crown = Mix(p.body, Hex("#d8dde2"), 0.3);
    p.mask = Hex("#f2f1ec");
    p.maskFade = Hex("#e9ecec");
    p.forehead = Hex("#fbfbf8");
    p.rump = Hex("#3a78e0");
    return p;
}

// The face colour spreads over the whole head, and the body is one even green.
Plumage PeachFacedOpaline() {
    Plumage p = SpeciesPlumage(Species::PeachFaced);
    SetMask(p, Hex("#f27f8e"), Hex("#f3a0a6"), 1.4, 0.75);
    p.crown = Hex("#f08a96");
    p.breast = p.body;
    p.wing = Shade(p.body, 0.97);
    p.bodyScallops = 0.03;
    return p;
}

void ApplyHeadPattern(Plumage& p, HeadPattern pattern, bool blueSeries) {
    switch (pattern) {
        case HeadPattern::Ordinary:
            return;
        case HeadPattern::Sable:
            // A heavy mask over forehead, face and throat: deep orange-red, or white to snow-white in blue.
            SetMask(p, blueSeries ? Hex("#fdfdfb") : Mix(p.mask, Hex("#c8281a"), 0.45),
                    blueSeries ? Hex("#f7f7f4") : Mix(p.maskFade, Hex("#ef7a2a"), 0.6), 1.22, 0.68);
            p.crown = Mix(p.crown, p.mask, 0.55);
            return;
        case HeadPattern::BlackMasked:
            // A dark mask from old crosses with the masked lovebird; the collar keeps the bird's own glow.
            SetMask(p, Hex("#231914"), p.maskFade, 1.14, 0.64);
            p.crown = Mix(p.crown, Hex("#231914"), 0.7);
            return;
    }
}

}  // namespace assets
