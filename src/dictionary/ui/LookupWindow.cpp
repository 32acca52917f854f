#include "dictionary/ui/LookupWindow.h"

#include "core/Config.h"
#include "core/Guard.h"
#include "data/AppDatabases.h"
#include "dictionary/ChatHtml.h"
#include "dictionary/DictionaryLog.h"
#include "dictionary/DictionaryStore.h"
#include "dictionary/DrugLookup.h"
#include "dictionary/ui/WindowPlacement.h"
#include "ui/Accessibility.h"
#include "ui/FieldLimit.h"
#include "ui/HtmlView.h"
#include "ui/Skin.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include <utility>

namespace qm {

namespace {
QByteArray resourceBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

LookupWindow::LookupWindow(qm::Database &dictionary, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_dictionary(dictionary)
{
    setObjectName(QStringLiteral("lookupWindow"));
    setWindowTitle(QStringLiteral("查找药品"));
    resize(624, 454);

    nickname = qm::readConfig(qm::ConfigKey::signature);

    conversationView = qm::named(new qm::HtmlView(this), "conversationView", QStringLiteral("对话"));
    conversationView->setBaseFont(QStringLiteral("Tahoma"), 17);
    conversationView->setDocumentStyle(qm::chatStyleSheet());
    // The conversation's style sheet asks for 30 px between letters, which a browser
    // engine honours literally and which makes every bubble unreadable. The sheet stays
    // as it is; the view only draws letters at their normal spacing.
    conversationView->setViewStyle(QStringLiteral("p { letter-spacing: normal !important; }"));
    // ImageList2: picture 1 the user's avatar, picture 2 the program's.
    conversationView->setPicture(1, resourceBytes(QStringLiteral(":/icons/avatar-user.svg")), "image/svg+xml");
    conversationView->setPicture(2, resourceBytes(QStringLiteral(":/icons/avatar-app.svg")), "image/svg+xml");

    conversationMenu = new QMenu(this);
    conversationMenu->setObjectName(QStringLiteral("conversationMenu"));
    copyAction = conversationMenu->addAction(QStringLiteral("复制"));
    copyAction->setObjectName(QStringLiteral("copyAction"));
    connect(copyAction, &QAction::triggered, this, &LookupWindow::copySelection);
    conversationView->setContextMenu(conversationMenu);

    inputPanel = qm::named(new QWidget(this), "inputPanel");
    inputPanel->setFixedHeight(78);
    questionEdit =
        qm::named(new QLineEdit(qm::lookupPrompt, inputPanel), "questionEdit", QStringLiteral("关键词或拼音编码"));
    questionEdit->setFixedSize(591, 36);
    qm::limitLength(questionEdit, qm::searchTextLimit);
    questionEdit->setFont(qm::tahomaFont(21));
    askAction = questionEdit->addAction(QIcon(QStringLiteral(":/icons/search.svg")), QLineEdit::TrailingPosition);
    askAction->setObjectName(QStringLiteral("askAction"));
    askAction->setToolTip(QStringLiteral("查找"));
    questionEdit->installEventFilter(this);
    connect(questionEdit, &QLineEdit::returnPressed, this, &LookupWindow::lookUp);
    connect(askAction, &QAction::triggered, this, &LookupWindow::lookUp);

    auto *panelLayout = new QVBoxLayout(inputPanel);
    panelLayout->setContentsMargins(16, 0, 16, 0);
    panelLayout->addWidget(questionEdit, 0, Qt::AlignCenter);

    answerLinesText = qm::named(new QPlainTextEdit(this), "answerLinesText");
    answerLinesText->setVisible(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(conversationView, 1);
    layout->addWidget(inputPanel);
}

bool LookupWindow::addQuestion(const QString &question, const QString &userName, const QString &code,
                               const QString &userPicture)
{
    Q_UNUSED(code);
    Q_UNUSED(userPicture);
    appendBubble(qm::questionBubble(userName, question));
    return true;
}

bool LookupWindow::addAnswer(const QString &answer, const QString &appName, const QString &code,
                             const QString &appPicture)
{
    Q_UNUSED(appName);
    Q_UNUSED(code);
    Q_UNUSED(appPicture);
    appendBubble(qm::answerBubble(answer));
    return false;
}

void LookupWindow::appendBubble(const QString &fragment)
{
    conversationView->append(fragment + QStringLiteral("\r\n"));
    conversationView->scrollToEnd();
}

void LookupWindow::lookUp()
{
    qm::guard(
        "lookUp",
        [&] {
            if (qm::refuseOverlongSearch(questionEdit->text(), this))
                return;
            addQuestion(questionEdit->text(), nickname, QString(), QString());
            questionEdit->setText(qm::trimControls(questionEdit->text()));
            const QString text = questionEdit->text();
            answerLinesText->clear();
            QStringList lines;
            qm::tuneDictionaryConnection(m_dictionary);
            const QString answer = qm::DrugLookup(m_dictionary).answer(text, &lines);
            answerLinesText->setPlainText(lines.join(QLatin1Char('\n')));
            addAnswer(answer, QStringLiteral("Quilmedo"), QString(), QString());
        },
        lcDictionary());
}

void LookupWindow::ask()
{
    qm::guard(
        "ask",
        [&] {
            if (questionEdit->text() == qm::lookupPrompt)
                questionEdit->clear();
        },
        lcDictionary());
}

void LookupWindow::copySelection()
{
    qm::guard(
        "copySelection", [&] { conversationView->copySelection(); }, lcDictionary());
}

void LookupWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // restored from the task bar: not a showing
    if (!m_placed) {
        m_placed = true;
        qm::centreOverMainWindow(this);
    }
    lookUpPendingDrug();
}

void LookupWindow::handOverDrug(const QString &name)
{
    pendingDrugName = name;
    // A window that is showing already gets no show event.
    if (isVisible())
        lookUpPendingDrug();
}

void LookupWindow::lookUpPendingDrug()
{
    qm::guard(
        "lookUpHandedOverDrug",
        [&] {
            if (pendingDrugName.isEmpty())
                return;
            const QString name = std::exchange(pendingDrugName, QString());
            // A long selection handed over from a prescription is refused, not cut.
            if (qm::refuseOverlongSearch(name, this))
                return;
            questionEdit->setText(name);
            lookUp();
        },
        lcDictionary());
}

bool LookupWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == questionEdit && event->type() == QEvent::MouseButtonPress)
        ask();
    return QWidget::eventFilter(watched, event);
}

} // namespace qm
