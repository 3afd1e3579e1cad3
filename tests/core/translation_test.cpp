#include "mating/translation.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

namespace {

// Positions of the gene fields in the input, named after their boxes.
enum Field { Text2, Text9, Text10, Text3, Text4, Text6, Text12, Text7, Text11, Text8, Text5 };

using Fields = std::array<std::string, core::kGeneFieldCount>;

Fields fieldsWith(std::initializer_list<std::pair<Field, std::string>> entries) {
    Fields fields;
    for (const auto& [field, text] : entries) fields[field] = text;
    return fields;
}

// One input per rule, in rule order; the field alone holds the text, so the name is that rule's fragment.
struct RuleCase {
    int rule;
    Field field;
    const char* text;
    const char* name;
};

// clang-format off
const RuleCase kRuleCases[] = {
    {1,  Text2,  "DD",           " دابل دارك فاكتور "},
    {2,  Text2,  "D",            " سينجل دارك فاكتور "},
    {3,  Text2,  "D+",           ""},
    {4,  Text2,  "DD+",          " سينجل دارك فاكتور "},
    {5,  Text2,  "D+D",          " سينجل دارك فاكتور "},
    {6,  Text2,  "D+D+",         ""},
    {7,  Text9,  "VV",           " دابل فايلوت فاكتور "},
    {8,  Text9,  "V",            " سينجل فايلوت فاكتور "},
    {9,  Text9,  "V+",           ""},
    {10, Text9,  "VV+",          " سينجل فايلوت فاكتور "},
    {11, Text9,  "V+V",          " سينجل فايلوت فاكتور "},
    {12, Text9,  "V+V+",         ""},
    {13, Text10, "EdEd",         " دابل ايدجيد فاكتور(سبانجل)و "},
    {14, Text10, "Ed",           " سينجل ايدجيد فاكتور(سيلفر)و "},
    {15, Text10, "Ed+",          ""},
    {16, Text10, "EdEd+",        " سينجل ايدجيد فاكتور(سيلفر)و "},
    {17, Text10, "Ed+Ed",        " سينجل ايدجيد فاكتور(سيلفر)و "},
    {18, Text10, "Ed+Ed+",       ""},
    {19, Text3,  "Pi+",          " بيد مبقع "},
    {20, Text4,  "ss",           " ريسيسيف بيد "},
    {21, Text4,  "s",            " /حامل للريسيسيف بيد "},
    {22, Text4,  "s+",           ""},
    {23, Text4,  "ss+",          " /حامل للريسيسيف بيد "},
    {24, Text4,  "s+s",          " /حامل للريسيسيف بيد "},
    {25, Text4,  "s+s+",         ""},
    {26, Text4,  "+s",           ""},
    {27, Text6,  "aa",           " اينو "},
    {28, Text6,  "a",            " /حامل للاينو "},
    {29, Text6,  "a+",           ""},
    {30, Text6,  "aa+",          " /حامل للاينو "},
    {31, Text6,  "a+a",          " /حامل للاينو "},
    {32, Text6,  "a+a+",         ""},
    {33, Text12, "a dec a dec",  " دارك اى كلير "},
    {34, Text12, "adecdec",      " دارك اى كلير "},
    {35, Text12, "a dec",        " /حامل للدارك اى كلير "},
    {36, Text12, "adec",         " /حامل للدارك اى كلير "},
    {37, Text12, "a dec+",       ""},
    {38, Text12, "adec+",        ""},
    {39, Text12, "a deca a dec", " /حامل للدارك اى كلير "},
    {40, Text12, "adecaadec",    " /حامل للدارك اى كلير "},
    {41, Text12, "adec+adec",    " /حامل للدارك اى كلير "},
    {42, Text12, "a dec+a dec",  " /حامل للدارك اى كلير "},
    {43, Text12, "a dec+a dec+", ""},
    {44, Text12, "adec+adec+",   ""},
    {45, Text7,  "dildil",       " ديليوت "},
    {46, Text7,  "dil",          " /حامل للديليوت "},
    {47, Text7,  "dil+",         ""},
    {48, Text7,  "dildil+",      " /حامل للديليوت "},
    {49, Text7,  "dil+dil",      " /حامل للديليوت "},
    {50, Text7,  "dil+dil+",     ""},
    {51, Text11, "Slt",          " سلاتى ستيل "},
    {52, Text8,  "blbl",         " بلو  "},
    {53, Text8,  "bl+bl+",       " اخضر من (عائلة الخضر) "},
    {54, Text8,  "bl+bl",        " اخضر من (عائلة الخضر)/حامل للبلو "},
    {55, Text8,  "blbl+",        " اخضر من (عائلة الخضر)/حامل للبلو "},
    {56, Text8,  "bl",           " اخضر من (عائلة الخضر)/حامل للبلو "},
    {57, Text8,  "bl+",          " اخضر من (عائلة الخضر)/حامل للبلو "},
    {58, Text5,  "apaapa",       " باستيل "},
    {59, Text5,  "apa apa",      " باستيل "},
    {60, Text5,  "apa",          " /حامل للباستيل "},
    {61, Text5,  "apa+",         ""},
    {62, Text5,  "apaapa+",      " /حامل للباستيل "},
    {63, Text5,  "apa apa+",     " /حامل للباستيل "},
    {64, Text5,  "apa+apa",      " /حامل للباستيل "},
    {65, Text5,  "apa+apa+",     ""},
};
// clang-format on

TEST(TranslateGeneFields, EachRuleAlone) {
    ASSERT_EQ(std::size(kRuleCases), 65u);
    for (const RuleCase& c : kRuleCases) {
        EXPECT_EQ(core::TranslateGeneFields(fieldsWith({{c.field, c.text}})), c.name) << "rule " << c.rule;
    }
}

// Texts that no rule names, presence fields, and several fields at once. Single-field cases such as "D+",
// "bl", "bl+", "a", "a+", "adecdec" and "adec" are rows of the table above.
struct NameCase {
    const char* what;
    Fields fields;
    std::string name;
};

const NameCase kNameCases[] = {
    {"all empty", {}, ""},
    {"dark lower case", fieldsWith({{Text2, "dd"}}), ""},
    {"dark with a trailing space", fieldsWith({{Text2, "D "}}), ""},
    {"another field's code in dark", fieldsWith({{Text2, "blbl"}}), ""},
    {"dark single with blue: two spaces between, two at the end", fieldsWith({{Text2, "D"}, {Text8, "blbl"}}),
     " سينجل دارك فاكتور "
     " بلو  "},
    {"dominant pied, any entry", fieldsWith({{Text3, "x"}}), " بيد مبقع "},
    {"dominant pied, a lone space", fieldsWith({{Text3, " "}}), " بيد مبقع "},
    {"slaty, Pi+", fieldsWith({{Text11, "Pi+"}}), " سلاتى ستيل "},
    {"slaty, a lone space", fieldsWith({{Text11, " "}}), " سلاتى ستيل "},
    {"pastel with a trailing space", fieldsWith({{Text5, "apa "}}), ""},
    {"dark-eyed clear code in the ino field", fieldsWith({{Text6, "a dec"}}), ""},
    {"five genes in the fields' order, whatever the order of entry",
     fieldsWith({{Text5, "apa"}, {Text8, "bl+bl"}, {Text4, "s"}, {Text10, "EdEd"}, {Text9, "V"}}),
     std::string(" سينجل فايلوت فاكتور ") + " دابل ايدجيد فاكتور(سبانجل)و " + " /حامل للريسيسيف بيد " +
         " اخضر من (عائلة الخضر)/حامل للبلو " + " /حامل للباستيل "},
    {"all eleven fields",
     fieldsWith({{Text5, "apa apa"},
                 {Text8, "blbl"},
                 {Text11, "Slt"},
                 {Text7, "dil"},
                 {Text12, "a dec a dec"},
                 {Text6, "aa"},
                 {Text4, "ss"},
                 {Text3, "Pi"},
                 {Text10, "Ed"},
                 {Text9, "VV"},
                 {Text2, "DD"}}),
     std::string(" دابل دارك فاكتور ") + " دابل فايلوت فاكتور " + " سينجل ايدجيد فاكتور(سيلفر)و " + " بيد مبقع " +
         " ريسيسيف بيد " + " اينو " + " دارك اى كلير " + " /حامل للديليوت " + " سلاتى ستيل " + " بلو  " + " باستيل "},
};

TEST(TranslateGeneFields, Names) {
    for (const NameCase& c : kNameCases) EXPECT_EQ(core::TranslateGeneFields(c.fields), c.name) << c.what;
}

// Code points in UTF-8 text: every byte that does not continue a character.
int characterCount(const std::string& text) {
    int count = 0;
    for (unsigned char byte : text) count += (byte & 0xC0) != 0x80;
    return count;
}

// Each of the 21 non-empty fragments with its length in characters, spaces counted. They all begin and end
// with a space, and the blue one ends with two.
TEST(TranslateGeneFields, FragmentLengths) {
    // clang-format off
    const struct {
        Field field;
        const char* text;
        int length;
    } cases[] = {
        {Text2,  "DD",          18},
        {Text2,  "D",           19},
        {Text9,  "VV",          20},
        {Text9,  "V",           21},
        {Text10, "EdEd",        29},
        {Text10, "Ed",          29},
        {Text3,  "Pi+",         10},
        {Text4,  "ss",          13},
        {Text4,  "s",           21},
        {Text6,  "aa",          6},
        {Text6,  "a",           14},
        {Text12, "a dec a dec", 14},
        {Text12, "a dec",       22},
        {Text7,  "dildil",      8},
        {Text7,  "dil",         16},
        {Text11, "Slt",         12},
        {Text8,  "blbl",        6},
        {Text8,  "bl+bl+",      23},
        {Text8,  "bl+bl",       34},
        {Text5,  "apaapa",      8},
        {Text5,  "apa",         16},
    };
    // clang-format on
    for (const auto& c : cases) {
        const std::string name = core::TranslateGeneFields(fieldsWith({{c.field, c.text}}));
        EXPECT_EQ(characterCount(name), c.length) << c.text;
        ASSERT_FALSE(name.empty()) << c.text;
        EXPECT_EQ(name.front(), ' ') << c.text;
        EXPECT_EQ(name.back(), ' ') << c.text;
    }
}

}  // namespace
