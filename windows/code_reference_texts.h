#pragma once
// Texts that more than one code reference window shows.

namespace forms {

// How a trait is written with two like symbols: capitals and small letters, "+" for single or carried,
// and how the green and the blue family differ. Shown on the notation window and the chick-code notes.
inline constexpr const char kCodeNotationText[] =
    "كل صفه يعبر عنها بحرفين متشابهين واحد من الاب وواحد من الام. فالصفه السائده تكتب بحرفين كبار، فان كان "
    "احدهما متبوع بعلامة + فهى ظاهره مفرده (سينجل)، وان كانا بدون علامه فهى ظاهره مزدوجه (دابل). اما الصفه "
    "المتنحيه فتكتب بحرفين صغيرين، فان كان احدهما متبوع بعلامة + فالطائر حامل للصفه (اسبليت) ولا تظهر عليه، وان "
    "كانا بدون علامه فالصفه ظاهره. ولهذا تكتب عائلة الاخضر بدون رمز البلو المتنحى فيكون رمزيها متبوعين بعلامة + "
    "، او بالرمزين واحدهما فقط متبوع بعلامة + وهو الاخضر الحامل للبلو، بعكس عائلة البلو التى تكتب بدون علامه";

}  // namespace forms
