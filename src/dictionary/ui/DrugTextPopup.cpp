#include "dictionary/ui/DrugTextPopup.h"

#include "dictionary/ui/WindowPlacement.h"
#include "ui/Accessibility.h"
#include "ui/Skin.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qm {

DrugTextPopup::DrugTextPopup(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("drugTextPopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("药品详情"));
    resize(504, 282);

    textView = qm::named(new QPlainTextEdit(this), "textView", QStringLiteral("药品详情"));
    textView->setReadOnly(true);
    textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textView->setFont(qm::tahomaFont(16));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(textView);

    qm::centreOverMainWindow(this);
}

void DrugTextPopup::showText(const QString &text)
{
    textView->setPlainText(text);
}

} // namespace qm
