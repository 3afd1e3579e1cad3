#include "picture_set.h"

#include <QHash>

#include "catalogue/catalogue.h"
#include "windows/layout.h"

namespace assets {

namespace {

struct Registration {
    forms::FormId window;
    WindowPictures::Step step;
};

// Filled before main() runs, in the order the files are linked.
QList<Registration>& Registrations() {
    static QList<Registration> list;
    return list;
}

QString WindowName(forms::FormId window) { return QStringLiteral("Form%1").arg(int(window)); }

bool InFolder(const QString& path, const QString& window) { return path.startsWith(window + QLatin1Char('/')); }

}  // namespace

WindowPictures::WindowPictures(forms::FormId window, Step step) { Registrations().append({window, step}); }

PainterRegistry AllPainters() {
    PainterRegistry registry;
    for (const Registration& registration : Registrations()) {
        registry.window_ = WindowName(registration.window);
        registration.step(registry);
    }
    registry.window_.clear();
    return registry;
}

bool PainterRegistry::claim(const QString& path) {
    if (!InFolder(path, window_) && path.contains(QLatin1Char('/'))) {
        problems_.append(QStringLiteral("%1's painter file adds %2, a picture of another window").arg(window_, path));
        return false;
    }
    if (claimed_.contains(path)) {
        problems_.append(QStringLiteral("%1 is added twice").arg(path));
        return false;
    }
    claimed_.insert(path);
    return true;
}

void PainterRegistry::add(const QString& path, Painter painter) {
    if (claim(path)) exact_.insert(path, std::move(painter));
}

void PainterRegistry::addRule(std::function<bool(const PictureJob&)> test, Painter painter) {
    rules_.append({window_, std::move(test), std::move(painter)});
}

void PainterRegistry::addScreenshot(const QString& path) {
    if (claim(path)) screenshots_.insert(path);
}

const Painter* PainterRegistry::find(const PictureJob& job) const {
    if (const auto exact = exact_.constFind(job.path); exact != exact_.cend()) return &exact.value();
    for (const Rule& rule : rules_)
        if (InFolder(job.path, rule.window) && rule.test(job)) return &rule.painter;
    return nullptr;
}

namespace {

bool IsStockPicture(const QString& window, const QString& control) {
    if (window != QLatin1String("Form1")) return false;
    for (int row = 0; row < core::kVarietyCount; ++row) {
        const auto variety = core::LookupVariety(row, core::ParentSide::Cock);
        if (variety && QString::fromUtf8(variety->picture) == control) return true;
    }
    return false;
}

QStringList ContainersOf(const forms::FormLayout& layout, const char* container) {
    QStringList chain;
    while (container) {
        chain.append(QString::fromUtf8(container));
        const char* next = nullptr;
        for (const forms::ControlDesc& row : layout.controls)
            if (QString::fromUtf8(row.name) == chain.last()) next = row.container;
        if (chain.size() > 16) break;  // a container listing itself would loop
        container = next;
    }
    return chain;
}

}  // namespace

QList<PictureJob> CollectPictureJobs(QStringList& errors) {
    QList<PictureJob> jobs;
    QHash<QString, qsizetype> seen;
    auto add = [&](PictureJob job) {
        if (job.size.isEmpty()) {
            errors.append(QStringLiteral("%1: no size for %2").arg(job.window, job.path));
            return;
        }
        if (seen.contains(job.path)) {
            const PictureJob& first = jobs[seen.value(job.path)];
            if (first.size != job.size)
                errors.append(QStringLiteral("%1 is asked for at %2x%3 and at %4x%5")
                                  .arg(job.path)
                                  .arg(first.size.width())
                                  .arg(first.size.height())
                                  .arg(job.size.width())
                                  .arg(job.size.height()));
            return;
        }
        seen.insert(job.path, jobs.size());
        jobs.append(std::move(job));
    };

    for (const forms::LayoutEntry& entry : forms::AllLayouts()) {
        const forms::FormLayout& layout = *entry.layout;
        const QString window = QString::fromUtf8(layout.window.name);
        if (layout.window.picture)
            add({QString::fromUtf8(layout.window.picture),
                 window,
                 QString(),
                 {},
                 QSize(layout.window.pictureWidth, layout.window.pictureHeight)});
        if (layout.window.icon) add({QString::fromUtf8(layout.window.icon), window, QString(), {}, QSize(32, 32)});
        for (const forms::ControlDesc& row : layout.controls) {
            if (!row.picture) continue;
            const QString control = QString::fromUtf8(row.name);
            QSize size(row.pictureWidth, row.pictureHeight);
            if (size.isEmpty()) {
                // Unstretched: the control takes the picture's size. Stretched: twice the shown size,
                // so that it stays sharp. Stock pictures fill the parent displays.
                const QSize shown(forms::TwipsToPixels(row.width), forms::TwipsToPixels(row.height));
                if (IsStockPicture(window, control))
                    size = kStockPictureSize;
                else
                    size = row.stretch ? shown * 2 : shown;
            }
            add({QString::fromUtf8(row.picture), window, control, ContainersOf(layout, row.container), size});
        }
    }
    return jobs;
}

}  // namespace assets
