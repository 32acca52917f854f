#include "editor/ui/TablePanel.h"

#include "editor/ui/ColorListBox.h"
#include "ui/Accessibility.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qm {

namespace {

QLineEdit *field(QWidget *parent, const char *name, const QString &text, int maxLength)
{
    auto *edit = named(new QLineEdit(text, parent), name);
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

TablePanel::TablePanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("tablePanel"));
    setAccessibleName(QStringLiteral("插入表格"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);

    rowsEdit = field(this, "rowsEdit", QStringLiteral("1"), 3);
    columnsEdit = field(this, "columnsEdit", QStringLiteral("1"), 3);
    widthEdit = field(this, "widthEdit", kDefaultTableWidth, 4);
    marginEdit = field(this, "marginEdit", QStringLiteral("10"), 3);
    colorBox = named(new ColorListBox(this), "colorBox");
    styleBox = named(new QComboBox(this), "styleBox");
    styleBox->addItems({kDashedBorders, kSolidBorders});
    insertButton = named(new QPushButton(QStringLiteral("插入"), this), "insertButton", QStringLiteral("插入"));
    cancelButton = named(new QPushButton(QStringLiteral("取消"), this), "cancelButton", QStringLiteral("取消"));
    insertButton->setDefault(true);

    auto *form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setVerticalSpacing(3);
    form->setHorizontalSpacing(6);
    const auto row = [&](const QString &label, QWidget *w) {
        auto *l = new QLabel(label, this);
        labelFor(l, w);
        form->addRow(l, w);
    };
    row(QStringLiteral("行数"), rowsEdit);
    row(QStringLiteral("列数"), columnsEdit);
    row(QStringLiteral("宽度"), widthEdit);
    row(QStringLiteral("边距"), marginEdit);
    row(QStringLiteral("颜色"), colorBox);
    row(QStringLiteral("样式"), styleBox);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(insertButton);
    buttons->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(5);
    layout->addLayout(form);
    layout->addLayout(buttons);

    for (QLineEdit *edit : {rowsEdit, columnsEdit, widthEdit, marginEdit})
        connect(edit, &QLineEdit::returnPressed, this, &TablePanel::insertRequested);
    connect(insertButton, &QPushButton::clicked, this, &TablePanel::insertRequested);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::hide);
}

TableFields TablePanel::fields() const
{
    return {rowsEdit->text(),   columnsEdit->text(), widthEdit->text(),
            marginEdit->text(), colorBox->color(),   styleBox->currentText()};
}

} // namespace qm
