// Every layout table is checked as it is typed: a mistake names its window and row instead of quietly
// putting a control in the wrong place or opening a window without its behaviour.

#include "windows/layouts.h"

#include <QSet>
#include <QtTest>

#include "app/program.h"
#include "windows/form.h"
#include "windows/registry.h"

using namespace forms;

namespace {

QString Where(const LayoutEntry& entry, const ControlDesc& row) {
    return FormName(entry.id) + QLatin1Char('.') + QString::fromUtf8(row.name);
}

bool IsContainer(Kind kind) { return kind == Kind::PictureBox || kind == Kind::Frame; }
bool ShowsPicture(Kind kind) { return kind == Kind::Image || kind == Kind::PictureBox; }

}  // namespace

class LayoutsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyContainerIsAPictureBoxOrFrameOfTheSameWindow() {
        for (const LayoutEntry& entry : AllLayouts()) {
            QHash<QString, Kind> kinds;
            for (const ControlDesc& row : entry.layout->controls) kinds.insert(QString::fromUtf8(row.name), row.kind);
            for (const ControlDesc& row : entry.layout->controls) {
                if (!row.container) continue;
                const QString container = QString::fromUtf8(row.container);
                QVERIFY2(kinds.contains(container), qPrintable(Where(entry, row) + " stands in unknown " + container));
                QVERIFY2(IsContainer(kinds.value(container)),
                         qPrintable(Where(entry, row) + " stands in " + container + ", which holds no controls"));
                QVERIFY2(container != QString::fromUtf8(row.name), qPrintable(Where(entry, row) + " holds itself"));
            }
        }
    }

    void picturesStandOnlyWhereTheKindShowsOne() {
        for (const LayoutEntry& entry : AllLayouts())
            for (const ControlDesc& row : entry.layout->controls)
                if (row.picture)
                    QVERIFY2(ShowsPicture(row.kind), qPrintable(Where(entry, row) + " cannot show its picture"));
    }

    void namesAreUniqueWithinAWindow() {
        for (const LayoutEntry& entry : AllLayouts()) {
            QSet<QString> names;
            for (const ControlDesc& row : entry.layout->controls) {
                const QString name = QString::fromUtf8(row.name);
                QVERIFY2(!name.isEmpty(), qPrintable(FormName(entry.id) + " has a row without a name"));
                QVERIFY2(!names.contains(name), qPrintable(Where(entry, row) + " is named twice"));
                names.insert(name);
            }
            for (const MenuDesc& item : entry.layout->menu) {
                const QString name = QString::fromUtf8(item.name);
                QVERIFY2(!names.contains(name), qPrintable(FormName(entry.id) + "." + name + " is named twice"));
                names.insert(name);
            }
        }
    }

    void tabIndexesAreUniqueWithinAContainer() {
        for (const LayoutEntry& entry : AllLayouts()) {
            QHash<QString, QSet<int>> taken;
            for (const ControlDesc& row : entry.layout->controls) {
                if (row.tabIndex < 0) continue;
                QSet<int>& indexes = taken[QString::fromUtf8(row.container ? row.container : "")];
                QVERIFY2(!indexes.contains(row.tabIndex),
                         qPrintable(Where(entry, row) + QStringLiteral(" repeats tab index %1").arg(row.tabIndex)));
                indexes.insert(row.tabIndex);
            }
        }
    }

    void everyLayoutHasARowInTheProgramTable() {
        DefineProgramWindows();
        for (const LayoutEntry& entry : AllLayouts())
            QVERIFY2(Registry::instance().isDefined(entry.id),
                     qPrintable(FormName(entry.id) + " has no row in the program table"));
    }

    void everyWindowIsListedOnceAndUnderItsOwnName() {
        QSet<int> seen;
        for (const LayoutEntry& entry : AllLayouts()) {
            QVERIFY2(!seen.contains(static_cast<int>(entry.id)), qPrintable(FormName(entry.id) + " is listed twice"));
            seen.insert(static_cast<int>(entry.id));
            QCOMPARE(QString::fromUtf8(entry.layout->window.name), FormName(entry.id));
        }
    }
};

QTEST_APPLESS_MAIN(LayoutsTest)
#include "layouts_test.moc"
