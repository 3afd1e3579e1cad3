#include "mating/translation.h"

#include <iterator>
#include <string_view>

namespace core {

namespace {

// Index of each gene field in the input, named after its box; the order is the rule table's.
enum GeneField { Text2, Text9, Text10, Text3, Text4, Text6, Text12, Text7, Text11, Text8, Text5 };

enum Match {
    Exact,    // the field's whole text equals the rule's text, byte for byte
    AnyText,  // the field holds anything but ""
};

struct TranslationRule {
    GeneField field;
    Match match;
    std::string_view text;      // for Exact only
    std::string_view fragment;  // appended on a match; "" appends nothing
};

// The rules in the order they are applied, which is also the order of the parts of the name. The
// fragments carry their own spaces (the blue one ends with two), so they are joined with nothing between.
// clang-format off
constexpr TranslationRule kTranslationRules[] = {
    /*  1 */ {Text2,  Exact,   "DD",           " دابل دارك فاكتور "},
    /*  2 */ {Text2,  Exact,   "D",            " سينجل دارك فاكتور "},
    /*  3 */ {Text2,  Exact,   "D+",           ""},
    /*  4 */ {Text2,  Exact,   "DD+",          " سينجل دارك فاكتور "},
    /*  5 */ {Text2,  Exact,   "D+D",          " سينجل دارك فاكتور "},
    /*  6 */ {Text2,  Exact,   "D+D+",         ""},
    /*  7 */ {Text9,  Exact,   "VV",           " دابل فايلوت فاكتور "},
    /*  8 */ {Text9,  Exact,   "V",            " سينجل فايلوت فاكتور "},
    /*  9 */ {Text9,  Exact,   "V+",           ""},
    /* 10 */ {Text9,  Exact,   "VV+",          " سينجل فايلوت فاكتور "},
    /* 11 */ {Text9,  Exact,   "V+V",          " سينجل فايلوت فاكتور "},
    /* 12 */ {Text9,  Exact,   "V+V+",         ""},
    /* 13 */ {Text10, Exact,   "EdEd",         " دابل ايدجيد فاكتور(سبانجل)و "},
    /* 14 */ {Text10, Exact,   "Ed",           " سينجل ايدجيد فاكتور(سيلفر)و "},
    /* 15 */ {Text10, Exact,   "Ed+",          ""},
    /* 16 */ {Text10, Exact,   "EdEd+",        " سينجل ايدجيد فاكتور(سيلفر)و "},
    /* 17 */ {Text10, Exact,   "Ed+Ed",        " سينجل ايدجيد فاكتور(سيلفر)و "},
    /* 18 */ {Text10, Exact,   "Ed+Ed+",       ""},
    /* 19 */ {Text3,  AnyText, "",             " بيد مبقع "},
    /* 20 */ {Text4,  Exact,   "ss",           " ريسيسيف بيد "},
    /* 21 */ {Text4,  Exact,   "s",            " /حامل للريسيسيف بيد "},
    /* 22 */ {Text4,  Exact,   "s+",           ""},
    /* 23 */ {Text4,  Exact,   "ss+",          " /حامل للريسيسيف بيد "},
    /* 24 */ {Text4,  Exact,   "s+s",          " /حامل للريسيسيف بيد "},
    /* 25 */ {Text4,  Exact,   "s+s+",         ""},
    /* 26 */ {Text4,  Exact,   "+s",           ""},
    /* 27 */ {Text6,  Exact,   "aa",           " اينو "},
    /* 28 */ {Text6,  Exact,   "a",            " /حامل للاينو "},
    /* 29 */ {Text6,  Exact,   "a+",           ""},
    /* 30 */ {Text6,  Exact,   "aa+",          " /حامل للاينو "},
    /* 31 */ {Text6,  Exact,   "a+a",          " /حامل للاينو "},
    /* 32 */ {Text6,  Exact,   "a+a+",         ""},
    /* 33 */ {Text12, Exact,   "a dec a dec",  " دارك اى كلير "},
    /* 34 */ {Text12, Exact,   "adecdec",      " دارك اى كلير "},
    /* 35 */ {Text12, Exact,   "a dec",        " /حامل للدارك اى كلير "},
    /* 36 */ {Text12, Exact,   "adec",         " /حامل للدارك اى كلير "},
    /* 37 */ {Text12, Exact,   "a dec+",       ""},
    /* 38 */ {Text12, Exact,   "adec+",        ""},
    /* 39 */ {Text12, Exact,   "a deca a dec", " /حامل للدارك اى كلير "},
    /* 40 */ {Text12, Exact,   "adecaadec",    " /حامل للدارك اى كلير "},
    /* 41 */ {Text12, Exact,   "adec+adec",    " /حامل للدارك اى كلير "},
    /* 42 */ {Text12, Exact,   "a dec+a dec",  " /حامل للدارك اى كلير "},
    /* 43 */ {Text12, Exact,   "a dec+a dec+", ""},
    /* 44 */ {Text12, Exact,   "adec+adec+",   ""},
    /* 45 */ {Text7,  Exact,   "dildil",       " ديليوت "},
    /* 46 */ {Text7,  Exact,   "dil",          " /حامل للديليوت "},
    /* 47 */ {Text7,  Exact,   "dil+",         ""},
    /* 48 */ {Text7,  Exact,   "dildil+",      " /حامل للديليوت "},
    /* 49 */ {Text7,  Exact,   "dil+dil",      " /حامل للديليوت "},
    /* 50 */ {Text7,  Exact,   "dil+dil+",     ""},
    /* 51 */ {Text11, AnyText, "",             " سلاتى ستيل "},
    /* 52 */ {Text8,  Exact,   "blbl",         " بلو  "},
    /* 53 */ {Text8,  Exact,   "bl+bl+",       " اخضر من (عائلة الخضر) "},
    /* 54 */ {Text8,  Exact,   "bl+bl",        " اخضر من (عائلة الخضر)/حامل للبلو "},
    /* 55 */ {Text8,  Exact,   "blbl+",        " اخضر من (عائلة الخضر)/حامل للبلو "},
    /* 56 */ {Text8,  Exact,   "bl",           " اخضر من (عائلة الخضر)/حامل للبلو "},
    /* 57 */ {Text8,  Exact,   "bl+",          " اخضر من (عائلة الخضر)/حامل للبلو "},
    /* 58 */ {Text5,  Exact,   "apaapa",       " باستيل "},
    /* 59 */ {Text5,  Exact,   "apa apa",      " باستيل "},
    /* 60 */ {Text5,  Exact,   "apa",          " /حامل للباستيل "},
    /* 61 */ {Text5,  Exact,   "apa+",         ""},
    /* 62 */ {Text5,  Exact,   "apaapa+",      " /حامل للباستيل "},
    /* 63 */ {Text5,  Exact,   "apa apa+",     " /حامل للباستيل "},
    /* 64 */ {Text5,  Exact,   "apa+apa",      " /حامل للباستيل "},
    /* 65 */ {Text5,  Exact,   "apa+apa+",     ""},
};
// clang-format on

static_assert(std::size(kTranslationRules) == 65);

bool Matches(const TranslationRule& rule, const std::string& fieldText) {
    return rule.match == AnyText ? !fieldText.empty() : fieldText == rule.text;
}

}  // namespace

std::vector<std::string_view> TranslationFragments() {
    std::vector<std::string_view> fragments;
    fragments.reserve(std::size(kTranslationRules));
    for (const TranslationRule& rule : kTranslationRules) fragments.push_back(rule.fragment);
    return fragments;
}

std::string TranslateGeneFields(const std::array<std::string, kGeneFieldCount>& fields) {
    std::string name;
    for (const TranslationRule& rule : kTranslationRules) {
        if (Matches(rule, fields[rule.field])) name += rule.fragment;
    }
    return name;
}

}  // namespace core
