#pragma once
// Texts that more than one code reference window shows.

namespace forms {

// How a trait is written with two like symbols: capitals and small letters, "+" for single or carried,
// and how the green and the blue family differ. Shown on the notation window and the chick-code notes.
inline constexpr const char kCodeNotationText[] =
    "كل صفه يعبر عنها بحرفين متشابهين واحد من الاب وواحد من الام. فالصفه السائده تكتب بحرفين كبار، فان كان احدهما "
    "متبوع بعلامة + مثل DD+ فالصفه ظاهره على الطائر مفرده (سينجل)، وان كانا بدون علامة + مثل DD فهى ظاهره مزدوجه "
    "(دابل). اما الصفه المتنحيه فتكتب بحرفين صغيرين، فان كان احدهما متبوع بعلامة + مثل blbl+ فالطائر حامل للصفه ولا "
    "تظهر عليه، وان كانا بدون علامة + مثل blbl فالصفه ظاهره عليه. ولهذا تكتب عائلة الاخضر بدون رمز البلو المتنحى اى "
    "bl+bl+ او بالرمزين واحدهما متبوع بعلامة + اى blbl+ بعكس عائلة البلو التى تكتب blbl";

}  // namespace forms
