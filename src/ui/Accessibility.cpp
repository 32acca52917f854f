#include "ui/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

#include <QLabel>
#include <QWidget>

namespace qm {

namespace {

// A combo box for assistive technology: its label as name, its choice as value, a press
// action that opens its list.
class LabelledComboBox : public QAccessibleWidget {
public:
    explicit LabelledComboBox(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        auto *box = static_cast<QComboBox *>(widget());
        switch (t) {
        case QAccessible::Name:
            return box->accessibleName().isEmpty() ? box->currentText() : box->accessibleName();
        case QAccessible::Value:
            return box->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction())
            static_cast<QComboBox *>(widget())->showPopup();
    }
};

QAccessibleInterface *comboBoxFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QComboBox") && object && object->isWidgetType())
        if (auto *box = qobject_cast<QComboBox *>(object))
            return new LabelledComboBox(box);
    return nullptr;
}

} // namespace

void installAccessibilityFixes()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(comboBoxFactory);
        installed = true;
    }
}

void setNames(QWidget *widget, const char *objectName, const QString &accessibleName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    if (!accessibleName.isEmpty())
        widget->setAccessibleName(accessibleName);
}

void labelFor(QLabel *label, QWidget *field)
{
    label->setBuddy(field);
    field->setAccessibleName(label->text());
}

} // namespace qm
