// The program's windows, one row each: the window's id, which is also its name, its layout table
// (windows/FormN.cpp) and the attach steps it runs when it is created, in order (at most two). A screen
// that only shows its layout names no step. Row N is FormN.
//
// Every other list of windows is made from these rows: FormId and kFormCount (windows/layout.h), the
// layout tables' declarations (windows/layouts.h) and registry (windows/all_layouts.cpp), the program
// table (app/program.cpp) and the layout sources the build compiles (CMakeLists.txt). A list defines
// RESHLAN_WINDOW(id, layout, steps...) and includes this file, which undefines it again; so there is no
// include guard.

// clang-format off
RESHLAN_WINDOW(Form1,  kForm1Layout,  AttachForm1Lists, AttachForm1Grid)
RESHLAN_WINDOW(Form2,  kForm2Layout,  AttachForm2)
RESHLAN_WINDOW(Form3,  kForm3Layout,  AttachForm3)
RESHLAN_WINDOW(Form4,  kForm4Layout,  AttachForm4)
RESHLAN_WINDOW(Form5,  kForm5Layout)
RESHLAN_WINDOW(Form6,  kForm6Layout)
RESHLAN_WINDOW(Form7,  kForm7Layout)
RESHLAN_WINDOW(Form8,  kForm8Layout,  AttachForm8)
RESHLAN_WINDOW(Form9,  kForm9Layout)
RESHLAN_WINDOW(Form10, kForm10Layout, AttachForm10)
RESHLAN_WINDOW(Form11, kForm11Layout)
RESHLAN_WINDOW(Form12, kForm12Layout, AttachForm12)
RESHLAN_WINDOW(Form13, kForm13Layout, AttachForm13)
RESHLAN_WINDOW(Form14, kForm14Layout, AttachForm14)
RESHLAN_WINDOW(Form15, kForm15Layout)
RESHLAN_WINDOW(Form16, kForm16Layout, AttachForm16)
RESHLAN_WINDOW(Form17, kForm17Layout, AttachForm17)
RESHLAN_WINDOW(Form18, kForm18Layout, AttachForm18)
RESHLAN_WINDOW(Form19, kForm19Layout, AttachForm19)
RESHLAN_WINDOW(Form20, kForm20Layout, AttachForm20)
RESHLAN_WINDOW(Form21, kForm21Layout, AttachForm21)
RESHLAN_WINDOW(Form22, kForm22Layout)
RESHLAN_WINDOW(Form23, kForm23Layout)
RESHLAN_WINDOW(Form24, kForm24Layout)
// clang-format on

#undef RESHLAN_WINDOW
