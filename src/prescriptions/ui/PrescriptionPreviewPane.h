#pragma once

#include <QWidget>

#include <functional>

class QPrinter;
class QPrintPreviewWidget;
class QToolButton;

namespace qm {
class HtmlView;
}

// The print-preview pane that takes the sheet's place on the prescriptions page: A5
// pages at 100 %, a strip across the top with the print and close buttons at its right.
//
// The pane is prepared once, from a copy of the sheet's document: renderings of the sheet
// afterwards do not change its pages. The pages are the document as the browser engine
// prints it: the pane keeps its own hidden engine view of the copy, and every time the
// preview (or the printer) asks for pages, that view prints into the printer it is given.
class PrescriptionPreviewPane : public QWidget {
    Q_OBJECT
public:
    explicit PrescriptionPreviewPane(QWidget *parent = nullptr);
    ~PrescriptionPreviewPane() override;

    // Lays out the pages of this document (html with its style list, the view's own
    // presentation rules and its base font).
    void prepare(const QString &html, const QString &style, const QString &viewStyle, const QString &fontFamily,
                 int fontPixelSize);

    QPrintPreviewWidget *previewWidget() const { return m_preview; }
    QToolButton *printButton() const { return m_printButton; }
    QToolButton *closeButton() const { return m_closeButton; }
    QPrinter *printer() const { return m_printer; }
    // Number of pages laid out so far.
    int pageCount() const;
    // The document the pane was prepared with.
    QString preparedHtml() const;

    // Asks for the print settings before printing; the default shows the print dialog
    // (pages 1 to 100, page ranges and selection allowed). Returns false to cancel.
    std::function<bool(QPrinter *, QWidget *)> askPrintSettings;

    // Print button: print settings, then printing.
    void print();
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
    void paintPages(QPrinter *printer);

    QPrinter *m_printer;
    QWidget *m_strip;
    QToolButton *m_printButton;
    QToolButton *m_closeButton;
    QPrintPreviewWidget *m_preview;
    qm::HtmlView *m_source;
    bool m_painting = false;
    bool m_disposePending = false;
};
