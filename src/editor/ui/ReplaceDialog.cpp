#include "editor/ui/ReplaceDialog.h"

#include "ui/Accessibility.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

ReplaceDialog::ReplaceDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("replaceDialog"));
    setWindowTitle(QStringLiteral("替换"));
    setModal(false);

    searchEdit = named(new QLineEdit(this), "searchEdit", QStringLiteral("查找内容"));
    replacementEdit = named(new QLineEdit(this), "replacementEdit", QStringLiteral("替换为"));
    wholeWordBox =
        named(new QCheckBox(QStringLiteral("全字匹配(&W)"), this), "wholeWordBox", QStringLiteral("全字匹配"));
    matchCaseBox =
        named(new QCheckBox(QStringLiteral("区分大小写(&C)"), this), "matchCaseBox", QStringLiteral("区分大小写"));
    findNextButton =
        named(new QPushButton(QStringLiteral("查找下一个(&F)"), this), "findNextButton", QStringLiteral("查找下一个"));
    replaceButton = named(new QPushButton(QStringLiteral("替换(&R)"), this), "replaceButton", QStringLiteral("替换"));
    replaceAllButton =
        named(new QPushButton(QStringLiteral("全部替换(&A)"), this), "replaceAllButton", QStringLiteral("全部替换"));
    cancelButton = named(new QPushButton(QStringLiteral("取消"), this), "cancelButton", QStringLiteral("取消"));
    findNextButton->setDefault(true);
    for (QPushButton *b : {findNextButton, replaceButton, replaceAllButton})
        b->setEnabled(false);

    auto *searchLabel = new QLabel(QStringLiteral("查找内容(&N):"), this);
    searchLabel->setBuddy(searchEdit);
    auto *replacementLabel = new QLabel(QStringLiteral("替换为(&P):"), this);
    replacementLabel->setBuddy(replacementEdit);

    auto *grid = new QGridLayout;
    grid->addWidget(searchLabel, 0, 0);
    grid->addWidget(searchEdit, 0, 1);
    grid->addWidget(replacementLabel, 1, 0);
    grid->addWidget(replacementEdit, 1, 1);
    grid->addWidget(wholeWordBox, 2, 0, 1, 2);
    grid->addWidget(matchCaseBox, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {findNextButton, replaceButton, replaceAllButton, cancelButton})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    connect(searchEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        for (QPushButton *b : {findNextButton, replaceButton, replaceAllButton})
            b->setEnabled(!text.isEmpty());
    });
    connect(findNextButton, &QPushButton::clicked, this, &ReplaceDialog::findNextRequested);
    connect(replaceButton, &QPushButton::clicked, this, &ReplaceDialog::replaceRequested);
    connect(replaceAllButton, &QPushButton::clicked, this, &ReplaceDialog::replaceAllRequested);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
    resize(420, sizeHint().height());
}

QString ReplaceDialog::searchText() const
{
    return searchEdit->text();
}

void ReplaceDialog::setSearchText(const QString &text)
{
    searchEdit->setText(text);
    searchEdit->selectAll();
}

QString ReplaceDialog::replacementText() const
{
    return replacementEdit->text();
}

SearchOptions ReplaceDialog::options() const
{
    return {true, matchCaseBox->isChecked(), wholeWordBox->isChecked()};
}

} // namespace qm
