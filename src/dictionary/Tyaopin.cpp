#include "Tyaopin.h"

#include "Accessibility.h"
#include "FontRole.h"
#include "WindowPlacement.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

Tyaopin::Tyaopin(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("yaopin"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("药品详情"));
    resize(504, 282);

    Memo1 = qm::named(new QPlainTextEdit(this), "Memo1", QStringLiteral("药品详情"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    qm::setFontRole(Memo1, font, QStringLiteral("tahoma16"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);

    qm::centreOverMainWindow(this);
}

void Tyaopin::SetParam(const QString &YaoPinValue)
{
    Memo1->setPlainText(YaoPinValue);
}
