#include "picture_set.h"

#include <QHash>

#include "catalogue/catalogue.h"
#include "windows/layout.h"

namespace assets {

void PainterRegistry::add(const QString& path, Painter painter) { exact_.append({path, std::move(painter)}); }

void PainterRegistry::addRule(std::function<bool(const PictureJob&)> test, Painter painter) {
    rules_.append({std::move(test), std::move(painter)});
}

const Painter* PainterRegistry::find(const PictureJob& job) const {
    for (const auto& entry : exact_)
        if (entry.first == job.path) return &entry.second;
    for (const auto& rule : rules_)
        if (rule.first(job)) return &rule.second;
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
