#pragma once
// Texts that more than one code reference window shows.

namespace forms {

// How a trait is written with two like symbols: capitals and small letters, "+" for single or carried,
// and how the green and the blue family differ. Shown on the notation window and the chick-code notes.
// Both show it left to right: no-break spaces bind each "+" to its words and each comma to the word after
// it, so that no line begins or ends with a mark, which would then stand at the wrong end of the line.
inline constexpr const char kCodeNotationText[] =
    "كل صفه يعبر عنها بحرفين متشابهين واحد من الاب وواحد من الام،\u00A0فالصفه السائده تكتب بحرفين كبيرين،\u00A0فان "
    "كان احدهما متبوع بعلامة\u00A0+\u00A0فهى ظاهره مفرده اى سينجل،\u00A0وان كانا بدون علامه فهى ظاهره مزدوجه اى "
    "دابل،\u00A0اما الصفه المتنحيه فتكتب بحرفين صغيرين،\u00A0فان كان احدهما متبوع بعلامة\u00A0+\u00A0فالطائر حامل "
    "للصفه اى اسبليت ولا تظهر عليه،\u00A0وان كانا بدون علامه فالصفه ظاهره،\u00A0ولان البلو متنحى فعائلة الاخضر اما "
    "خاليه منه فيكون رمزا البلو فيها متبوعين بعلامة\u00A0+،\u00A0واما حامله له فيكون احد رمزى البلو فقط متبوع "
    "بعلامة\u00A0+،\u00A0بعكس عائلة البلو التى تكتب بدون علامه";

}  // namespace forms
