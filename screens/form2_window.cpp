// The main window: its menu opens every other window of the program; its load step plays the start sound.

#include <QCoreApplication>
#include <QObject>

#include "screens/sound.h"
#include "screens/windows.h"
#include "windows/behaviour.h"
#include "windows/form.h"
#include "windows/message.h"
#include "windows/registry.h"

namespace {

using forms::FormId;

constexpr const char* kScreenAdvice =
    " Welcome 4 u in Reshlan 2010 trial version . you should reset your screen resolution with 1280 by 720 pixels ,"
    " thx deer ";

void OnExitMenuClick() {
    // Ends at once: every window goes without a close event and nothing is asked or saved.
    forms::Registry::instance().closeAll();
    QCoreApplication::exit(0);
}

void OnSymbolTableMenuClick() {
    // Three reference windows; the last one opened ends in front.
    auto& registry = forms::Registry::instance();
    registry.open(FormId::Form6);
    registry.open(FormId::Form19);
    registry.open(FormId::Form22);
}

void OnScreenSettingsMenuClick() { forms::ShowMessage(QString::fromUtf8(kScreenAdvice)); }

void OnForm2Load() { PlayProgramSound(QStringLiteral("2.dll")); }

struct MenuLink {
    const char* item;
    FormId target;
};

// Items that open one window each, with the handler each item's click stands for. The drop-down menus themselves (a,
// in, sssss, jhg, ali) only open their items.
constexpr MenuLink kMenuLinks[] = {
    {"bhgf", FormId::Form15},      // OnAboutMenuClick
    {"sh", FormId::Form7},         // OnThanksMenuClick
    {"sdaewr", FormId::Form23},    // OnSupportMenuClick
    {"ssdd", FormId::Form1},       // OnCalculatorMenuClick
    {"ببب", FormId::Form3},        // OnMutationShapesMenuClick
    {"zz", FormId::Form5},         // OnMutationTypesMenuClick
    {"saw", FormId::Form13},       // OnDictionaryMenuClick
    {"compare", FormId::Form11},   // OnCompareMenuClick
    {"wqwq", FormId::Form9},       // OnNewNamesMenuClick
    {"zxzxz", FormId::Form10},     // OnCombinationsMenuClick
    {"ssssss", FormId::Form12},    // OnChicksMenuClick
    {"lkjjh", FormId::Form17},     // OnScientificClassificationMenuClick
    {"ww", FormId::Form18},        // OnHeadClassificationMenuClick
    {"GHJKL", FormId::Form14},     // OnStudioMenuClick
    {"SDGJK", FormId::Form16},     // OnHelpMenuClick
    {"KLJNN", FormId::Form20},     // OnChickCodeNotesMenuClick
    {"ssdfghhj", FormId::Form21},  // OnAccuracyMenuClick
};

struct MenuHandler {
    const char* item;
    void (*handler)();
};

constexpr MenuHandler kMenuHandlers[] = {
    {"end", &OnExitMenuClick},
    {"aaaa", &OnSymbolTableMenuClick},
    {"zxdsa", &OnScreenSettingsMenuClick},
};

}  // namespace

void AttachForm2(forms::Form& form) {
    for (const MenuLink& link : kMenuLinks) forms::Opens(form.menuItem(QString::fromUtf8(link.item)), link.target);
    for (const MenuHandler& entry : kMenuHandlers)
        forms::OnClick(form.menuItem(QString::fromUtf8(entry.item)), entry.handler);
    OnForm2Load();
}
