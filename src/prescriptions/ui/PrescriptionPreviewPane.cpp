#include "prescriptions/ui/PrescriptionPreviewPane.h"

#include "prescriptions/PrescriptionExport.h"
#include "ui/Accessibility.h"
#include "ui/HtmlView.h"
#include "ui/Prompts.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QIcon>
#include <QLoggingCategory>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcPreview, "qm.prescriptions.preview")

namespace {

// Pictures of pages sent to a printer: 300 dpi keeps print quality, and one A5 page
// (about 1750 x 2480 pixels, 17 MB) is held at a time.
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

QPageRanges chosenPages(const QPrinter *printer)
{
    return printer->printRange() == QPrinter::PageRange ? printer->pageRanges() : QPageRanges();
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

    // The pages one under the other at 100 %. The view draws the pages in sight when
    // they come into sight and keeps only a bounded number of them drawn.
    m_document = new QPdfDocument(this);
    m_pdfBuffer = new QBuffer(this);
    m_pageView = qm::named(new QPdfView(this), "previewPages", QStringLiteral("打印预览"));
    m_pageView->setPageMode(QPdfView::PageMode::MultiPage);
    m_pageView->setZoomMode(QPdfView::ZoomMode::Custom);
    m_pageView->setZoomFactor(1.0);
    m_pageView->setPageSpacing(12);
    m_pageView->setDocumentMargins(QMargins(12, 12, 12, 12));
    m_pageView->setBackgroundRole(QPalette::Dark);
    m_pageView->setFocusPolicy(Qt::StrongFocus);
    m_pageView->setDocument(m_document);
    layout->addWidget(m_pageView, 1);

    // The copy of the sheet the pages are printed from; never shown.
    m_source = qm::named(new qm::HtmlView(this), "previewSource");
    m_source->hide();

    connect(m_printButton, &QToolButton::clicked, this, &PrescriptionPreviewPane::print);
    connect(m_closeButton, &QToolButton::clicked, this, &PrescriptionPreviewPane::closePane);
}

PrescriptionPreviewPane::~PrescriptionPreviewPane()
{
    m_pageView->setDocument(nullptr);
    delete m_printer;
}

template <typename Work> void PrescriptionPreviewPane::whileBusy(Work work)
{
    // The engine answers through the event loop: the close button may be pressed
    // meanwhile. The pane stays until the work is over.
    m_painting = true;
    QPointer<PrescriptionPreviewPane> self(this);
    work();
    if (!self)
        return;
    m_painting = false;
    if (m_disposePending)
        deleteLater();
}

QByteArray PrescriptionPreviewPane::printDocument(const QPageLayout &layout, const QPageRanges &ranges)
{
    QByteArray pdf;
    QPointer<PrescriptionPreviewPane> self(this);
    pdf = m_source->printToPdf(layout, ranges);
    if (self && pdf.isEmpty())
        qCWarning(lcPreview) << "the engine did not print the sheet";
    return pdf;
}

void PrescriptionPreviewPane::prepare(const QString &html, const QString &style, const QString &viewStyle,
                                      const QString &fontFamily, int fontPixelSize)
{
    if (m_painting)
        return;
    m_source->setBaseFont(fontFamily, fontPixelSize);
    m_source->setViewStyle(viewStyle);
    m_source->setDocumentStyle(style);
    m_source->setHtml(html);
    whileBusy([this] {
        QPointer<PrescriptionPreviewPane> self(this);
        const QPageLayout layout = m_printer->pageLayout();
        const QByteArray pdf = printDocument(layout, {});
        if (!self || m_disposePending)
            return;
        m_document->close();
        m_pdfBuffer->close();
        m_pdf = pdf;
        m_pdfLayout = layout;
        m_pdfBuffer->setData(m_pdf);
        m_pdfBuffer->open(QIODevice::ReadOnly);
        if (!m_pdf.isEmpty())
            m_document->load(m_pdfBuffer);
        m_pageView->setZoomFactor(1.0);
        emit pagesReady(pageCount());
    });
}

int PrescriptionPreviewPane::pageCount() const
{
    return m_document->status() == QPdfDocument::Status::Ready ? m_document->pageCount() : 0;
}

QString PrescriptionPreviewPane::preparedHtml() const
{
    return m_source->html();
}

bool PrescriptionPreviewPane::paintPdfPages(const QByteArray &pdf, QPrinter *printer, QString *error)
{
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() < 1) {
        *error = QStringLiteral("页面没有能够排好。");
        return false;
    }
    QPainter painter;
    if (!painter.begin(printer)) {
        *error = QStringLiteral("打印机没有能够开始打印。");
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter's origin is the corner of the printable area; each picture covers the
    // whole sheet of paper, its own margins included.
    const QRectF printable = printer->pageRect(QPrinter::DevicePixel);
    const qreal dotsPerPoint = printer->resolution() / 72.0;
    // Finer printers get the 300 dpi picture scaled up: a page at 600 dpi would take 70 MB.
    const qreal picturePixelsPerPoint = std::min(printer->resolution(), printResolution) / 72.0;
    const int copies = printer->supportsMultipleCopies() ? 1 : std::max(1, printer->copyCount());
    bool first = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = 0; page < document.pageCount(); ++page) {
            if (!first && !printer->newPage()) {
                *error = QStringLiteral("打印机没有接受下一页。");
                return false;
            }
            first = false;
            const QSizeF points = document.pagePointSize(page);
            const QSize pixels = (points * picturePixelsPerPoint).toSize();
            // The engine leaves the paper transparent; on white the picture has no
            // seam at the edge of the printable area.
            QImage picture(pixels, QImage::Format_RGB32);
            picture.fill(Qt::white);
            {
                QPainter onWhite(&picture);
                onWhite.drawImage(0, 0, document.render(page, pixels));
            }
            painter.drawImage(QRectF(-printable.topLeft(), points * dotsPerPoint), picture);
        }
    }
    if (!painter.end()) {
        *error = QStringLiteral("打印没有完成。");
        return false;
    }
    return true;
}

bool PrescriptionPreviewPane::printTo(QPrinter *printer, QString *error)
{
    // The pages shown fit this printer unless its paper, margins or pages were changed.
    QByteArray pdf = m_pdf;
    const QPageRanges ranges = chosenPages(printer);
    if (!ranges.isEmpty() || !printer->pageLayout().isEquivalentTo(m_pdfLayout))
        pdf = printDocument(printer->pageLayout(), ranges);
    if (pdf.isEmpty()) {
        *error = QStringLiteral("页面没有能够排好。");
        return false;
    }
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        QString reason;
        if (writeFileAtomically(printer->outputFileName(), pdf, &reason))
            return true;
        *error = QStringLiteral("无法写入文件 ") + printer->outputFileName() + QStringLiteral("\n") + reason;
        return false;
    }
    return paintPdfPages(pdf, printer, error);
}

void PrescriptionPreviewPane::print()
{
    if (m_painting)
        return;
    if (askPrintSettings && !askPrintSettings(m_printer, this))
        return;
    QString error;
    bool printed = false;
    QPointer<PrescriptionPreviewPane> self(this);
    whileBusy([&] { printed = printTo(m_printer, &error); });
    if (printed)
        return;
    QWidget *parent = self && !m_disposePending ? this : nullptr;
    qm::prompts().message(QStringLiteral("处方没有打印：") + error, qm::appTitle, qm::MsgIcon::Warning,
                          qm::MsgButton::Ok, parent);
}

void PrescriptionPreviewPane::dispose()
{
    hide();
    if (m_painting)
        m_disposePending = true;
    else
        deleteLater();
}

void PrescriptionPreviewPane::closePane()
{
    emit closeRequested();
}
