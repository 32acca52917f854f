#include "prescriptions/ui/PrescriptionPreviewPane.h"

#include "ui/Accessibility.h"
#include "ui/HtmlView.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLoggingCategory>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcPreview, "qm.prescriptions.preview")

namespace {

// The browser engine rasterises the pages it prints; 300 dpi keeps print quality and
// stays small enough for an A5 page (about 1750 x 2480 pixels).
constexpr int printResolution = 300;

bool showPrintDialog(QPrinter *printer, QWidget *parent)
{
    QPrintDialog dialog(printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印"));
    dialog.setMinMax(1, 100);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintSelection |
                      QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

PrescriptionPreviewPane::PrescriptionPreviewPane(QWidget *parent) : QWidget(parent), askPrintSettings(showPrintDialog)
{
    setObjectName(QStringLiteral("previewPane"));
    setAccessibleName(QStringLiteral("打印预览"));
    setAutoFillBackground(true);

    m_printer = new QPrinter(QPrinter::HighResolution);
    m_printer->setResolution(printResolution);
    m_printer->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(6, 10, 6, 10), QPageLayout::Millimeter));
    m_printer->setDocName(QStringLiteral("处方笺"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The strip across the top: the two buttons at its right edge.
    m_strip = qm::named(new QWidget(this), "previewStrip");
    m_strip->setFixedHeight(40);
    m_strip->setAutoFillBackground(true);
    auto *strip = new QHBoxLayout(m_strip);
    strip->setContentsMargins(6, 4, 6, 4);
    strip->setSpacing(6);
    strip->addStretch(1);
    auto makeButton = [this](const char *name, const QString &caption, const QString &icon) {
        auto *button = qm::named(new QToolButton(m_strip), name, caption);
        button->setToolTip(caption);
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(24, 24));
        button->setFixedSize(32, 32);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::StrongFocus);
        return button;
    };
    m_printButton =
        makeButton("previewPrint", QStringLiteral("打印"), QStringLiteral(":/prescriptions/icons/print.svg"));
    m_closeButton =
        makeButton("previewClose", QStringLiteral("关闭"), QStringLiteral(":/prescriptions/icons/close.svg"));
    strip->addWidget(m_printButton);
    strip->addWidget(m_closeButton);
    layout->addWidget(m_strip);

    m_preview = qm::named(new QPrintPreviewWidget(m_printer, this), "previewPages", QStringLiteral("打印预览"));
    m_preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_preview->setZoomFactor(1.0);
    layout->addWidget(m_preview, 1);

    // The copy of the sheet the pages are printed from; never shown.
    m_source = qm::named(new qm::HtmlView(this), "previewSource");
    m_source->hide();

    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &PrescriptionPreviewPane::paintPages);
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, [this] { emit pagesReady(m_preview->pageCount()); });
    connect(m_printButton, &QToolButton::clicked, this, &PrescriptionPreviewPane::print);
    connect(m_closeButton, &QToolButton::clicked, this, &PrescriptionPreviewPane::closePane);
}

PrescriptionPreviewPane::~PrescriptionPreviewPane()
{
    delete m_printer;
}

void PrescriptionPreviewPane::prepare(const QString &html, const QString &style, const QString &viewStyle,
                                      const QString &fontFamily, int fontPixelSize)
{
    m_source->setBaseFont(fontFamily, fontPixelSize);
    m_source->setViewStyle(viewStyle);
    m_source->setDocumentStyle(style);
    m_source->setHtml(html);
    m_preview->updatePreview();
    m_preview->setZoomFactor(1.0);
}

int PrescriptionPreviewPane::pageCount() const
{
    return m_preview->pageCount();
}

QString PrescriptionPreviewPane::preparedHtml() const
{
    return m_source->html();
}

void PrescriptionPreviewPane::paintPages(QPrinter *printer)
{
    // The preview asks again while the engine is still printing (a resize, a second
    // request): one print at a time.
    if (m_painting)
        return;
    m_painting = true;
    QPointer<PrescriptionPreviewPane> self(this);
    const bool ok = m_source->printTo(printer);
    if (!self)
        return;
    m_painting = false;
    if (!ok)
        qCWarning(lcPreview) << "the engine did not print the sheet";
    if (m_disposePending)
        deleteLater();
}

void PrescriptionPreviewPane::dispose()
{
    hide();
    if (m_painting)
        m_disposePending = true;
    else
        deleteLater();
}

void PrescriptionPreviewPane::print()
{
    if (m_painting)
        return;
    if (askPrintSettings && !askPrintSettings(m_printer, this))
        return;
    m_preview->print();
}

void PrescriptionPreviewPane::closePane()
{
    emit closeRequested();
}
