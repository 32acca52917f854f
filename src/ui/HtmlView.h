#pragma once

#include "ui/HtmlEngine.h"

#include <QByteArray>
#include <QFont>
#include <QMap>
#include <QPageRanges>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QMenu;
class QPageLayout;

namespace qm {

// An HTML view for documents the program composes (the lookup chat, the prescription
// sheet). It keeps the document's source as text; a browser engine draws it, loaded as
// a plugin and created the first time the view is shown, so start-up does not pay for it.
//
// Safety: markup in the source is rendered as markup, but no script ever runs (page
// JavaScript is off), nothing is fetched from the network or the file system, and links
// do not navigate away. Pictures come only from the view's own numbered picture list:
// <img src=1> shows picture 1.
class HtmlView : public QWidget, public HtmlDocumentSource {
    Q_OBJECT
public:
    explicit HtmlView(QWidget *parent = nullptr);
    ~HtmlView() override;

    // Environment the engine needs, set before the application object exists: software
    // drawing (no OpenGL context at start-up) and, when running as root, no sandbox.
    static void prepareEnvironment();
    // The file name of the engine plugin, looked for beside the executable.
    static QString enginePluginName();

    // The current document.
    QString html() const { return m_html; }
    // Replaces the document and renders it again.
    void setHtml(const QString &html);
    // Appends a fragment to the document. When the rendered page is already showing,
    // the fragment is added to it in place instead of reloading the whole page.
    void append(const QString &fragment);

    // Style rules placed in the page's head, apart from the document.
    void setDocumentStyle(const QString &css);
    QString documentStyle() const { return m_style; }
    void setBaseFont(const QString &family, int pixelSize);
    // Rules for how this view presents the document (margins, scroll bars); neither part
    // of the document nor of its style list. Placed in the head before the style list.
    void setViewStyle(const QString &css);
    QString viewStyle() const { return m_viewStyle; }

    // Picture number -> encoded image bytes (PNG, JPEG, SVG).
    void setPicture(int number, const QByteArray &bytes, const QByteArray &mimeType = "image/png");
    QByteArray picture(int number) const override { return m_pictures.value(number).bytes; }
    QByteArray pictureMime(int number) const override { return m_pictures.value(number).mime; }

    // The page as the engine receives it: head with base font and style, body with the document.
    QByteArray pageBytes() const override;

    void scrollToEnd();
    void copySelection();
    QString selectedText() const;
    void setContextMenu(QMenu *menu) { m_menu = menu; }

    // Creates the engine's view when there is none and waits (with events processed)
    // until the current document has been rendered. False when it could not be.
    bool ensureRendered(int timeoutMs = 15000);
    // The engine's widget; none before the view was first shown or rendered.
    QWidget *renderWidget() const;
    bool isRendered() const { return m_loaded; }
    // Why the engine could not be loaded; empty while it works.
    static QString engineError();

    // Runs an expression of the program's own in the rendered page and waits for its
    // value; nothing when the page gives no answer in time.
    std::optional<QVariant> evaluate(const QString &expression, int timeoutMs = 10000);

    // The current document printed on paper of this layout, as a PDF (blocking, with
    // events processed); empty when it could not be printed.
    QByteArray printToPdf(const QPageLayout &layout, const QPageRanges &ranges = {}, int timeoutMs = 60000);

signals:
    void rendered();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Picture {
        QByteArray bytes;
        QByteArray mime;
    };

    bool createRenderer();
    void load();
    void showEngineError();

    QString m_html;
    QString m_style;
    QString m_viewStyle;
    QFont m_font;
    QMap<int, Picture> m_pictures;
    std::unique_ptr<HtmlRenderer> m_renderer;
    QLabel *m_errorLabel = nullptr;
    QMenu *m_menu = nullptr;
    bool m_loaded = false;
    bool m_pendingScroll = false;
    int m_generation = 0;
};

} // namespace qm
