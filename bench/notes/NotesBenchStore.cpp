#include "NotesBenchStore.h"

#include "data/Database.h"
#include "notes/NoteDocumentFormat.h"
#include "notes/NotesStore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <cstdio>

namespace qm {

const QString NotesBenchStore::bigCategoryName = QStringLiteral("千篇分类");
const QString NotesBenchStore::bigDocumentName = QStringLiteral("一兆字节的笔记");
const QString NotesBenchStore::rareWord = QStringLiteral("双硫仑样反应");
const QString NotesBenchStore::commonWord = QStringLiteral("每日三次");

namespace {

const char *const version = "notes-bench-5";

const QStringList phrases = {
    QStringLiteral("阿莫西林胶囊"),
    QStringLiteral("头孢克肟片"),
    QStringLiteral("青霉素类抗生素"),
    QStringLiteral("饭后服用"),
    QStringLiteral("注意过敏反应"),
    QStringLiteral("肝肾功能不全者慎用"),
    QStringLiteral("孕妇及哺乳期妇女"),
    QStringLiteral("儿童用量酌减"),
    QStringLiteral("不良反应有恶心、呕吐、腹泻"),
    QStringLiteral("与华法林合用时应监测凝血"),
    QStringLiteral("老年患者"),
    QStringLiteral("血药浓度"),
    QStringLiteral("半衰期约为"),
    QStringLiteral("小时"),
    QStringLiteral("静脉滴注"),
    QStringLiteral("口服"),
    QStringLiteral("硝苯地平控释片"),
    QStringLiteral("降压"),
    QStringLiteral("心率"),
    QStringLiteral("二甲双胍"),
    QStringLiteral("血糖"),
    QStringLiteral("胰岛素"),
    QStringLiteral("阿司匹林肠溶片"),
    QStringLiteral("胃肠道出血"),
    QStringLiteral("布洛芬缓释胶囊"),
    QStringLiteral("解热镇痛"),
    QStringLiteral("氯雷他定"),
    QStringLiteral("抗组胺"),
    QStringLiteral("奥美拉唑"),
    QStringLiteral("质子泵抑制剂"),
    QStringLiteral("辛伐他汀"),
    QStringLiteral("横纹肌溶解"),
    QStringLiteral("Amoxicillin 0.5g"),
    QStringLiteral("tid"),
    QStringLiteral("qd"),
    QStringLiteral("mg/kg"),
    QStringLiteral("，"),
    QStringLiteral("。"),
    QStringLiteral("；"),
    QStringLiteral("（"),
    QStringLiteral("）"),
};

QString sentence(QRandomGenerator &rng, int chars)
{
    QString s;
    while (s.size() < chars)
        s += phrases.at(rng.bounded(static_cast<int>(phrases.size())));
    return s;
}

QByteArray jpeg(QRandomGenerator &rng, int side, int quality)
{
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const int noise = rng.bounded(60);
            line[x] = qRgb((x * 255 / side + noise) & 255, (y * 255 / side + noise) & 255, (x + y + noise) & 255);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

struct Pictures {
    QList<QByteArray> normal; // 40 to 80 KB
    QList<QByteArray> big;    // about 95 KB, for the 1 MB document
};

Pictures makePictures()
{
    QRandomGenerator rng(11);
    Pictures pictures;
    for (int side : {300, 350, 400, 450})
        pictures.normal.append(jpeg(rng, side, 85));
    for (int i = 0; i < 5; ++i)
        pictures.big.append(jpeg(rng, 420, 85));
    return pictures;
}

// A note: paragraphs of medical text, some runs bold or coloured, pictures among them.
QTextDocument *note(QRandomGenerator &rng, int chars, const QList<QByteArray> &pictures, bool rare, bool common)
{
    auto *document = new QTextDocument;
    QTextCursor cursor(document);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat red;
    red.setForeground(QColor(200, 30, 30));
    QTextBlockFormat paragraph;
    paragraph.setLineHeight(130, QTextBlockFormat::ProportionalHeight);
    cursor.setBlockFormat(paragraph);
    int written = 0;
    int picture = 0;
    bool first = true;
    while (written < chars) {
        if (!first)
            cursor.insertBlock(paragraph);
        first = false;
        const int length = 60 + rng.bounded(240);
        cursor.insertText(sentence(rng, 6), bold);
        cursor.insertText(sentence(rng, length / 2), plain);
        if (rng.bounded(4) == 0)
            cursor.insertText(sentence(rng, 8), red);
        cursor.insertText(sentence(rng, length / 2), plain);
        written += length + 20;
        if (picture < pictures.size() && rng.bounded(3) == 0) {
            const QString name = QStringLiteral("picture%1.jpg").arg(picture);
            document->addResource(QTextDocument::ImageResource, QUrl(name), pictures[picture]);
            QTextImageFormat image;
            image.setName(name);
            cursor.insertImage(image);
            ++picture;
        }
    }
    for (; picture < pictures.size(); ++picture) {
        const QString name = QStringLiteral("picture%1.jpg").arg(picture);
        document->addResource(QTextDocument::ImageResource, QUrl(name), pictures[picture]);
        QTextImageFormat image;
        image.setName(name);
        cursor.insertBlock(paragraph);
        cursor.insertImage(image);
    }
    if (rare)
        cursor.insertText(QStringLiteral("与酒精同服可引起") + NotesBenchStore::rareWord + QStringLiteral("。"));
    if (common)
        cursor.insertText(NotesBenchStore::commonWord + QStringLiteral("，每次一片。"));
    return document;
}

void generate(const QString &path, NotesBenchStore::Size size)
{
    std::fprintf(stderr, "generating the %s notes store in %s ...\n",
                 size == NotesBenchStore::Size::Large ? "large" : "small", qPrintable(path));
    QFile::remove(path);
    Database db(path, Database::Mode::ReadWriteCreate);
    QFile schema(QStringLiteral(":/data/user-schema.sql"));
    schema.open(QIODevice::ReadOnly);
    db.exec(QString::fromUtf8(schema.readAll()));
    db.exec(QStringLiteral("PRAGMA synchronous = OFF; BEGIN"));
    NotesStore store(db);
    QRandomGenerator rng(20240601);
    const Pictures pictures = makePictures();
    const bool large = size == NotesBenchStore::Size::Large;

    // 50 top-level categories with 9 subcategories each.
    QList<qint32> categories;
    for (int top = 0; top < 50; ++top) {
        const qint32 parent = store
                                  .insertCategory(1,
                                                  top == 0 ? NotesBenchStore::bigCategoryName
                                                           : QStringLiteral("分类%1 ").arg(top) + sentence(rng, 4),
                                                  QStringLiteral("%1").arg(top, 2, 10, QLatin1Char('0')))
                                  .value();
        categories.append(parent);
        for (int sub = 0; sub < 9; ++sub)
            categories.append(store
                                  .insertCategory(parent,
                                                  QStringLiteral("子类%1-%2 ").arg(top).arg(sub) + sentence(rng, 3),
                                                  QStringLiteral("%1").arg(sub))
                                  .value());
    }
    const qint32 bigCategory = categories.first();

    const auto addDocument = [&](qint32 parent, const QString &subject, int index, QTextDocument *content) {
        const qint32 id =
            store.insertDocument(parent, subject, QString(), QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')))
                .value();
        if (!store.saveContent(id, NoteDocumentFormat::write(*content), NoteDocumentFormat::searchableText(*content)))
            qFatal("a generated note could not be stored");
        delete content;
    };

    for (int i = 0; i < NotesBenchStore::documentCount - 1; ++i) {
        // The first 1,000 go into the big category, a hundred sit under the root, the rest
        // are spread over the other categories.
        const qint32 parent = i < 1000   ? bigCategory
                              : i < 1100 ? 1
                                         : categories.at(1 + rng.bounded(static_cast<int>(categories.size()) - 1));
        QList<QByteArray> withPictures;
        if (large && i % 20 == 7) {
            withPictures.append(pictures.normal.at(rng.bounded(static_cast<int>(pictures.normal.size()))));
            if (rng.bounded(2))
                withPictures.append(pictures.normal.at(rng.bounded(static_cast<int>(pictures.normal.size()))));
        }
        const int chars = large ? 1000 + rng.bounded(2000) : 30 + rng.bounded(60);
        const QString subject =
            phrases.at(rng.bounded(static_cast<int>(phrases.size()))) + QStringLiteral(" 笔记%1").arg(i);
        addDocument(parent, subject, i % 1000,
                    note(rng, chars, withPictures, rng.bounded(100) == 0, rng.bounded(2) == 0));
        if (i % 2000 == 0)
            std::fprintf(stderr, "  %d documents\n", i);
    }
    // The 1 MB document with 5 pictures.
    addDocument(categories.at(12), NotesBenchStore::bigDocumentName, 999,
                note(rng, large ? 250000 : 100, large ? pictures.big : QList<QByteArray>(), false, true));
    db.exec(QStringLiteral("COMMIT"));
    QFile marker(QFileInfo(path).dir().filePath(QStringLiteral("version")));
    marker.open(QIODevice::WriteOnly);
    marker.write(version);
}

} // namespace

QString NotesBenchStore::directory(Size size)
{
    const QString dir = QDir(QDir::tempPath())
                            .filePath(size == Size::Large ? QStringLiteral("qm-notes-bench/large")
                                                          : QStringLiteral("qm-notes-bench/small"));
    QDir().mkpath(dir);
    QFile marker(QDir(dir).filePath(QStringLiteral("version")));
    const bool current = marker.open(QIODevice::ReadOnly) && marker.readAll() == version;
    if (!current)
        generate(QDir(dir).filePath(QStringLiteral("data.db")), size);
    return dir;
}

} // namespace qm
