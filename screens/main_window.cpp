// The main window: its menu opens every other window of the program; its load step plays the start sound.

#include <QAction>
#include <QCoreApplication>
#include <QObject>

#include "screens/sound.h"
#include "windows/form.h"
#include "windows/message.h"
#include "windows/registry.h"

namespace {

using forms::FormId;

constexpr const char* kScreenAdvice =
    " Welcome 4 u in Reshlan 2010 trial version . you should reset your screen resolution with 1280 by 720 pixels ,"
    " thx deer ";

void Open(FormId id) { forms::Registry::instance().open(id); }

void OnAboutMenuClick() { Open(FormId::Form15); }
void OnThanksMenuClick() { Open(FormId::Form7); }
void OnSupportMenuClick() { Open(FormId::Form23); }

void OnExitMenuClick() {
    // Ends at once: every window goes without a close event and nothing is asked or saved.
    forms::Registry::instance().closeAll();
    QCoreApplication::exit(0);
}

void OnCalculatorMenuClick() { Open(FormId::Form1); }
void OnMutationShapesMenuClick() { Open(FormId::Form3); }
void OnMutationTypesMenuClick() { Open(FormId::Form5); }

void OnSymbolTableMenuClick() {
    // Three reference windows; the last one opened ends in front.
    Open(FormId::Form6);
    Open(FormId::Form19);
    Open(FormId::Form22);
}

void OnDictionaryMenuClick() { Open(FormId::Form13); }
void OnCompareMenuClick() { Open(FormId::Form11); }
void OnNewNamesMenuClick() { Open(FormId::Form9); }
void OnCombinationsMenuClick() { Open(FormId::Form10); }
void OnChicksMenuClick() { Open(FormId::Form12); }
void OnScientificClassificationMenuClick() { Open(FormId::Form17); }
void OnHeadClassificationMenuClick() { Open(FormId::Form18); }
void OnStudioMenuClick() { Open(FormId::Form14); }
void OnHelpMenuClick() { Open(FormId::Form16); }
void OnChickCodeNotesMenuClick() { Open(FormId::Form20); }
void OnAccuracyMenuClick() { Open(FormId::Form21); }
void OnScreenSettingsMenuClick() { forms::ShowMessage(QString::fromUtf8(kScreenAdvice)); }

void OnForm2Load() { PlayProgramSound(QStringLiteral("2.dll")); }

struct MenuHandler {
    const char* item;
    void (*handler)();
};

// The drop-down menus themselves (a, in, sssss, jhg, ali) only open their items.
constexpr MenuHandler kMenuHandlers[] = {
    {"bhgf", &OnAboutMenuClick},
    {"sh", &OnThanksMenuClick},
    {"sdaewr", &OnSupportMenuClick},
    {"end", &OnExitMenuClick},
    {"ssdd", &OnCalculatorMenuClick},
    {"ببب", &OnMutationShapesMenuClick},
    {"zz", &OnMutationTypesMenuClick},
    {"aaaa", &OnSymbolTableMenuClick},
    {"saw", &OnDictionaryMenuClick},
    {"compare", &OnCompareMenuClick},
    {"wqwq", &OnNewNamesMenuClick},
    {"zxzxz", &OnCombinationsMenuClick},
    {"ssssss", &OnChicksMenuClick},
    {"lkjjh", &OnScientificClassificationMenuClick},
    {"ww", &OnHeadClassificationMenuClick},
    {"GHJKL", &OnStudioMenuClick},
    {"SDGJK", &OnHelpMenuClick},
    {"KLJNN", &OnChickCodeNotesMenuClick},
    {"ssdfghhj", &OnAccuracyMenuClick},
    {"zxdsa", &OnScreenSettingsMenuClick},
};

}  // namespace

void AttachForm2(forms::Form& form) {
    for (const MenuHandler& entry : kMenuHandlers) {
        QAction* action = form.menuItem(QString::fromUtf8(entry.item));
        if (!action) continue;
        QObject::connect(action, &QAction::triggered, action, [handler = entry.handler] { handler(); });
    }
    OnForm2Load();
}
