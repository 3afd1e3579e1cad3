#include "windows/message.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

namespace forms {

namespace {
MessageSeam& Seam() {
    static MessageSeam seam;
    return seam;
}

bool HasArabic(const QString& text) {
    for (QChar c : text)
        if (c.script() == QChar::Script_Arabic) return true;
    return false;
}
}  // namespace

void SetMessageSeam(MessageSeam seam) { Seam() = std::move(seam); }

void ShowMessage(const QString& text) {
    const QString title = QString::fromUtf8(kProgramTitle);
    if (Seam()) {
        Seam()(title, text);
        return;
    }
    QMessageBox box;
    box.setWindowTitle(title);
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(QMessageBox::Ok);
    // An OK button only, with no icon, whatever the style would put on it.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setIcon(QIcon());
    box.setWindowModality(Qt::ApplicationModal);
    if (HasArabic(text)) box.setLayoutDirection(Qt::RightToLeft);
    box.exec();
}

}  // namespace forms
