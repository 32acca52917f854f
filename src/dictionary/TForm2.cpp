#include "TForm2.h"

#include "Accessibility.h"
#include "FontRole.h"
#include "ChatHtml.h"
#include "Config.h"
#include "DictionaryLog.h"
#include "DictionaryStore.h"
#include "DrugLookup.h"
#include "Guard.h"
#include "HtmlView.h"
#include "TDataModule1.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

TForm2 *Form2 = nullptr;

namespace {
QByteArray resourceBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TForm2::TForm2(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("查找药品"));
    resize(624, 454);

    nickname = qm::readConfig(qm::ConfigKey::nickname);

    HtPanel1 = qm::named(new qm::HtmlView(this), "HtPanel1", QStringLiteral("对话"));
    HtPanel1->setBaseFont(QStringLiteral("Tahoma"), 17);
    HtPanel1->setDocumentStyle(qm::chatStyleSheet());
    // The conversation's style sheet asks for 30 px between letters, which a browser
    // engine honours literally and which makes every bubble unreadable. The sheet stays
    // as it is; the view only draws letters at their normal spacing.
    HtPanel1->setViewStyle(QStringLiteral("p { letter-spacing: normal !important; }"));
    // ImageList2: picture 1 the user's avatar, picture 2 the program's.
    HtPanel1->setPicture(1, resourceBytes(QStringLiteral(":/icons/avatar-user.svg")), "image/svg+xml");
    HtPanel1->setPicture(2, resourceBytes(QStringLiteral(":/icons/avatar-app.svg")), "image/svg+xml");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    t1 = PopupMenu1->addAction(QStringLiteral("复制"));
    t1->setObjectName(QStringLiteral("t1"));
    connect(t1, &QAction::triggered, this, &TForm2::t1Click);
    HtPanel1->setContextMenu(PopupMenu1);

    Panel2 = qm::named(new QWidget(this), "Panel2");
    Panel2->setFixedHeight(78);
    Edit1 = qm::named(new QLineEdit(qm::lookupPrompt, Panel2), "Edit1", QStringLiteral("关键词或拼音编码"));
    Edit1->setFixedSize(591, 36);
    QFont editFont(QStringLiteral("Tahoma"));
    editFont.setPixelSize(21);
    qm::setFontRole(Edit1, editFont, QStringLiteral("tahoma21"));
    Edit1RightButton = Edit1->addAction(QIcon(QStringLiteral(":/icons/search.svg")), QLineEdit::TrailingPosition);
    Edit1RightButton->setObjectName(QStringLiteral("Edit1RightButton"));
    Edit1RightButton->setToolTip(QStringLiteral("查找"));
    Edit1->installEventFilter(this);
    connect(Edit1, &QLineEdit::returnPressed, this, &TForm2::Getdoing);
    connect(Edit1RightButton, &QAction::triggered, this, &TForm2::Getdoing);

    auto *panelLayout = new QVBoxLayout(Panel2);
    panelLayout->setContentsMargins(16, 0, 16, 0);
    panelLayout->addWidget(Edit1, 0, Qt::AlignCenter);

    Memo1 = qm::named(new QPlainTextEdit(this), "Memo1");
    Memo1->setVisible(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(HtPanel1, 1);
    layout->addWidget(Panel2);
}

bool TForm2::ConversationIn(const QString &Instr, const QString &Uname, const QString &Code, const QString &Uimg)
{
    Q_UNUSED(Code);
    Q_UNUSED(Uimg);
    appendBubble(qm::questionBubble(Uname, Instr));
    return true;
}

bool TForm2::ConversationOut(const QString &Outstr, const QString &Aname, const QString &Code, const QString &Aimg)
{
    Q_UNUSED(Aname);
    Q_UNUSED(Code);
    Q_UNUSED(Aimg);
    appendBubble(qm::answerBubble(Outstr));
    return false;
}

void TForm2::appendBubble(const QString &fragment)
{
    HtPanel1->append(fragment + QStringLiteral("\r\n"));
    HtPanel1->scrollToEnd();
}

void TForm2::Getdoing()
{
    qm::guard(
        "Getdoing",
        [&] {
            ConversationIn(Edit1->text(), nickname, QString(), QString());
            Edit1->setText(qm::trimControls(Edit1->text()));
            const QString text = Edit1->text();
            Memo1->clear();
            if (!DataModule1)
                throw qm::DbError(QStringLiteral("the data module does not exist"));
            QStringList lines;
            qm::tuneDictionaryConnection(DataModule1->FDConnection2);
            const QString answer = qm::DrugLookup(DataModule1->FDConnection2).answer(text, &lines);
            Memo1->setPlainText(lines.join(QLatin1Char('\n')));
            ConversationOut(answer, QStringLiteral("Quilmedo"), QString(), QString());
        },
        lcDictionary());
}

void TForm2::Edit1Click()
{
    qm::guard(
        "Edit1Click",
        [&] {
            if (Edit1->text() == qm::lookupPrompt)
                Edit1->clear();
        },
        lcDictionary());
}

void TForm2::t1Click()
{
    qm::guard("t1Click", [&] { HtPanel1->copySelection(); }, lcDictionary());
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // restored from the task bar: not a showing
    if (!m_placed) {
        m_placed = true;
        qm::centreOverMainWindow(this);
    }
    qm::guard(
        "FormShow",
        [&] {
            if (yaoname.isEmpty())
                return;
            Edit1->setText(yaoname);
            yaoname.clear();
            Getdoing();
        },
        lcDictionary());
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::MouseButtonPress)
        Edit1Click();
    return QWidget::eventFilter(watched, event);
}
