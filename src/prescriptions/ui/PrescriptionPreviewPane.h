#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QWidget>

#include <functional>

class QBuffer;
class QPageRanges;
class QPdfDocument;
class QPdfView;
class QPrinter;
class QToolButton;

namespace qm {
class HtmlView;
}

// The print-preview pane that takes the sheet's place on the prescriptions page: A5
// pages at 100 %, a strip across the top with the print and close buttons at its right.
//
// The pane is prepared once, from a copy of the sheet's document: renderings of the sheet
// afterwards do not change its pages. The pages are the document as the browser engine
// prints it, held as one PDF: the preview draws only the pages in sight (and keeps a
// few of them), so a long sheet costs little memory; printing to a file writes the PDF
// itself, printing to a printer sends each page as a picture at the printer's
// resolution, the paper's full size, so nothing is enlarged or moved.
class PrescriptionPreviewPane : public QWidget {
    Q_OBJECT
public:
    explicit PrescriptionPreviewPane(QWidget *parent = nullptr);
    ~PrescriptionPreviewPane() override;

    // Lays out the pages of this document (html with its style list, the view's own
    // presentation rules and its base font).
    void prepare(const QString &html, const QString &style, const QString &viewStyle, const QString &fontFamily,
                 int fontPixelSize);

    QPdfView *pageView() const { return m_pageView; }
    QToolButton *printButton() const { return m_printButton; }
    QToolButton *closeButton() const { return m_closeButton; }
    QPrinter *printer() const { return m_printer; }
    // Number of pages laid out so far.
    int pageCount() const;
    // The document the pane was prepared with.
    QString preparedHtml() const;
    // The pages shown, as a PDF document.
    QByteArray pagesPdf() const { return m_pdf; }

    // Asks for the print settings before printing; the default shows the print dialog
    // (pages 1 to 100, page ranges and selection allowed). Returns false to cancel.
    std::function<bool(QPrinter *, QWidget *)> askPrintSettings;

    // Print button: print settings, then printing; a failure is reported to the user.
    void print();
    // Prints the pages with printer's page size, margins and page ranges. False with a
    // reason when nothing could be printed.
    bool printTo(QPrinter *printer, QString *error);
    // Paints the pages of pdf into printer, each as a picture at the printer's
    // resolution covering the whole sheet of paper. The way to a printer that is not a file.
    static bool paintPdfPages(const QByteArray &pdf, QPrinter *printer, QString *error);

    // Close button: the owner decides what closing means.
    void closePane();
    // Hides the pane and deletes it once the event that closed it has been handled (and
    // any print still running into it has finished).
    void dispose();
    bool isPainting() const { return m_painting; }

signals:
    void closeRequested();
    // Emitted when the pages have been laid out.
    void pagesReady(int pageCount);

private:
    // The document printed by the engine with this layout and these pages; empty on failure.
    QByteArray printDocument(const QPageLayout &layout, const QPageRanges &ranges);
    // Runs work with the pane marked busy; a dispose asked for meanwhile happens after.
    template <typename Work> void whileBusy(Work work);

    QPrinter *m_printer;
    QWidget *m_strip;
    QToolButton *m_printButton;
    QToolButton *m_closeButton;
    QPdfView *m_pageView;
    QPdfDocument *m_document;
    QBuffer *m_pdfBuffer;
    qm::HtmlView *m_source;
    QByteArray m_pdf;
    QPageLayout m_pdfLayout;
    bool m_painting = false;
    bool m_disposePending = false;
};
