#pragma once
// Texts that more than one code reference window shows.

namespace forms {

// How a trait is written with two like symbols: capitals and small letters, "+" for single or carried,
// and how the green and the blue family differ. Shown on the notation window and the chick-code notes.
// Both show it left to right: no-break spaces bind each "+" to its words, so that no line begins or ends
// with the mark, which would then stand at the wrong end of the line.
inline constexpr const char kCodeNotationText[] =
    "كل صفه يعبر عنها بحرفين متشابهين واحد من الاب وواحد من الام، فالصفه السائده تكتب بحرفين كبار، فان كان "
    "احدهما متبوع بعلامة\u00A0+\u00A0فهى ظاهره مفرده اى سينجل، وان كانا بدون علامه فهى ظاهره مزدوجه اى دابل، اما الصفه "
    "المتنحيه فتكتب بحرفين صغيرين، فان كان احدهما متبوع بعلامة\u00A0+\u00A0فالطائر حامل للصفه اى اسبليت ولا تظهر عليه، "
    "وان كانا بدون علامه فالصفه ظاهره، ولهذا تكتب عائلة الاخضر بدون رمز البلو المتنحى فيكون رمزيها متبوعين "
    "بعلامة\u00A0+\u00A0او بالرمزين واحدهما فقط متبوع بعلامة\u00A0+\u00A0وهو الاخضر الحامل للبلو، بعكس عائلة البلو "
    "التى تكتب بدون علامه";

}  // namespace forms
