#include "editor/ui/FindDialog.h"

#include "ui/Accessibility.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm {

FindDialog::FindDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("findDialog"));
    setWindowTitle(QStringLiteral("查找"));
    setModal(false);

    searchEdit = named(new QLineEdit(this), "searchEdit");
    wholeWordBox =
        named(new QCheckBox(QStringLiteral("全字匹配(&W)"), this), "wholeWordBox", QStringLiteral("全字匹配"));
    matchCaseBox =
        named(new QCheckBox(QStringLiteral("区分大小写(&C)"), this), "matchCaseBox", QStringLiteral("区分大小写"));
    auto *direction = new QGroupBox(QStringLiteral("方向"), this);
    upButton = named(new QRadioButton(QStringLiteral("向上(&U)"), direction), "upButton", QStringLiteral("向上"));
    downButton = named(new QRadioButton(QStringLiteral("向下(&D)"), direction), "downButton", QStringLiteral("向下"));
    downButton->setChecked(true);
    auto *directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(upButton);
    directionLayout->addWidget(downButton);
    findNextButton =
        named(new QPushButton(QStringLiteral("查找下一个(&F)"), this), "findNextButton", QStringLiteral("查找下一个"));
    cancelButton = named(new QPushButton(QStringLiteral("取消"), this), "cancelButton", QStringLiteral("取消"));
    findNextButton->setDefault(true);
    findNextButton->setEnabled(false);

    auto *label = new QLabel(QStringLiteral("查找内容(&N):"), this);
    label->setBuddy(searchEdit);
    searchEdit->setAccessibleName(QStringLiteral("查找内容"));

    auto *grid = new QGridLayout;
    grid->addWidget(label, 0, 0);
    grid->addWidget(searchEdit, 0, 1, 1, 2);
    auto *options = new QVBoxLayout;
    options->addWidget(wholeWordBox);
    options->addWidget(matchCaseBox);
    options->addStretch();
    grid->addLayout(options, 1, 0, 1, 2);
    grid->addWidget(direction, 1, 2);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(findNextButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    connect(searchEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { findNextButton->setEnabled(!text.isEmpty()); });
    connect(findNextButton, &QPushButton::clicked, this, &FindDialog::findNextRequested);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
    resize(420, sizeHint().height());
}

QString FindDialog::searchText() const
{
    return searchEdit->text();
}

void FindDialog::setSearchText(const QString &text)
{
    searchEdit->setText(text);
    searchEdit->selectAll();
}

SearchOptions FindDialog::options() const
{
    return {downButton->isChecked(), matchCaseBox->isChecked(), wholeWordBox->isChecked()};
}

} // namespace qm
