#include "notes/ui/NoteIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>

namespace qm {

namespace {

constexpr int side = 16;
constexpr qreal scale = 2.0; // drawn at twice the size, so the icons stay sharp on high-DPI screens

const QColor outline(70, 70, 70);
const QColor folderFill(240, 196, 64);
const QColor folderEdge(176, 128, 32);
const QColor paper(255, 255, 255);
const QColor textGrey(150, 150, 150);

void page(QPainter &p, QRectF r = QRectF(3, 1, 10, 14))
{
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 3, r.top());
    path.lineTo(r.right(), r.top() + 3);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(outline, 0.8));
    p.setBrush(paper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - 3, r.top()), QPointF(r.right() - 3, r.top() + 3));
    p.drawLine(QPointF(r.right() - 3, r.top() + 3), QPointF(r.right(), r.top() + 3));
}

void lines(QPainter &p, qreal left, qreal right, qreal top, int count, QColor color = textGrey)
{
    p.setPen(QPen(color, 1));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * 2), QPointF(right, top + i * 2));
}

void closedFolder(QPainter &p)
{
    p.setPen(QPen(folderEdge, 0.8));
    p.setBrush(folderFill);
    QPolygonF shape({{1, 3}, {6, 3}, {7.5, 4.5}, {15, 4.5}, {15, 14}, {1, 14}});
    p.drawPolygon(shape);
    p.setPen(QPen(folderFill.lighter(130), 1));
    p.drawLine(QPointF(2, 6), QPointF(14, 6));
}

void openFolder(QPainter &p)
{
    p.setPen(QPen(folderEdge, 0.8));
    p.setBrush(folderFill.darker(110));
    p.drawPolygon(QPolygonF({{1, 3}, {6, 3}, {7.5, 4.5}, {13, 4.5}, {13, 7}, {1, 7}}));
    p.drawRect(QRectF(1, 6, 12, 8));
    p.setBrush(folderFill);
    p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {13, 14}, {1, 14}}));
}

void pencil(QPainter &p, QPointF tip, QPointF end, QColor body)
{
    p.setPen(QPen(outline, 0.6));
    QLineF axis(end, tip);
    QLineF normal = axis.normalVector();
    normal.setLength(1.3);
    const QPointF off = normal.p2() - normal.p1();
    const QPointF shoulder = tip + (end - tip) * 0.25;
    p.setBrush(body);
    p.drawPolygon(QPolygonF({end + off, shoulder + off, shoulder - off, end - off}));
    p.setBrush(QColor(240, 210, 170));
    p.drawPolygon(QPolygonF({shoulder + off, tip, shoulder - off}));
}

void padlock(QPainter &p, QPointF at, QColor body)
{
    p.setPen(QPen(QColor(120, 120, 120), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(at.x() + 1.2, at.y(), 4.6, 6), 0, 180 * 16);
    p.drawLine(QPointF(at.x() + 1.2, at.y() + 3), QPointF(at.x() + 1.2, at.y() + 4));
    p.drawLine(QPointF(at.x() + 5.8, at.y() + 3), QPointF(at.x() + 5.8, at.y() + 4));
    p.setPen(QPen(body.darker(150), 0.7));
    p.setBrush(body);
    p.drawRect(QRectF(at.x(), at.y() + 4, 7, 5));
}

void tick(QPainter &p, QColor color, QPointF a, QPointF b, QPointF c, qreal width)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({a, b, c}));
}

void cross(QPainter &p, QRectF r, QColor color, qreal width)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void magnifier(QPainter &p, QPointF centre, qreal radius)
{
    p.setPen(QPen(QColor(90, 60, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF handle = centre + QPointF(radius * 0.75, radius * 0.75);
    p.drawLine(handle, handle + QPointF(radius * 0.9, radius * 0.9));
    p.setPen(QPen(outline, 1.2));
    p.setBrush(QColor(190, 225, 250, 200));
    p.drawEllipse(centre, radius, radius);
}

void arrow(QPainter &p, bool right)
{
    p.setPen(QPen(QColor(30, 100, 40), 0.8));
    p.setBrush(QColor(60, 170, 70));
    QPolygonF shape({{2, 6}, {9, 6}, {9, 2.5}, {14.5, 8}, {9, 13.5}, {9, 10}, {2, 10}});
    if (!right)
        for (QPointF &point : shape)
            point.setX(16 - point.x());
    p.drawPolygon(shape);
}

void draw(QPainter &p, int index)
{
    switch (index) {
    case ClosedFolderPicture:
        closedFolder(p);
        break;
    case OpenFolderPicture:
        openFolder(p);
        break;
    case DocumentWithPencilPicture:
        page(p);
        lines(p, 5, 10, 5, 3);
        pencil(p, QPointF(7, 14), QPointF(15, 5), QColor(240, 170, 40));
        break;
    case DocumentWithLinesPicture:
        page(p);
        lines(p, 5, 11, 5, 5, QColor(90, 110, 160));
        break;
    case PadlocksPicture:
        padlock(p, QPointF(0.5, 5), QColor(230, 180, 50));
        padlock(p, QPointF(8.5, 2), QColor(200, 200, 210));
        break;
    case GlobePicture: {
        p.setPen(QPen(QColor(30, 80, 160), 0.9));
        p.setBrush(QColor(120, 180, 240));
        p.drawEllipse(QPointF(8, 6), 5, 5);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8, 6), 2, 5);
        p.drawLine(QPointF(3, 6), QPointF(13, 6));
        p.setPen(QPen(outline, 1));
        p.drawLine(QPointF(8, 11), QPointF(8, 13));
        p.drawLine(QPointF(2, 13.5), QPointF(14, 13.5));
        p.setBrush(QColor(120, 120, 120));
        p.drawRect(QRectF(1, 13, 2, 2));
        p.drawRect(QRectF(13, 13, 2, 2));
        break;
    }
    case FloppyDiskPicture:
        p.setPen(QPen(QColor(20, 40, 100), 0.8));
        p.setBrush(QColor(50, 90, 180));
        p.drawPolygon(QPolygonF({{1.5, 1.5}, {13, 1.5}, {14.5, 3}, {14.5, 14.5}, {1.5, 14.5}}));
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(QColor(50, 90, 180));
        p.drawRect(QRectF(9, 2.5, 2, 3));
        p.setBrush(paper);
        p.drawRect(QRectF(3.5, 9, 9, 5.5));
        break;
    case BinocularsPicture:
        p.setPen(QPen(outline, 0.9));
        p.setBrush(QColor(60, 60, 70));
        p.drawRect(QRectF(6.5, 4, 3, 4));
        p.drawEllipse(QPointF(4.5, 10.5), 3.5, 3.5);
        p.drawEllipse(QPointF(11.5, 10.5), 3.5, 3.5);
        p.setBrush(QColor(140, 190, 230));
        p.drawEllipse(QPointF(4.5, 10.5), 2, 2);
        p.drawEllipse(QPointF(11.5, 10.5), 2, 2);
        break;
    case ScissorsPicture:
        p.setPen(QPen(QColor(140, 140, 150), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 1), QPointF(10.5, 10));
        p.drawLine(QPointF(12, 1), QPointF(5.5, 10));
        p.setPen(QPen(QColor(200, 40, 40), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
        p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
        break;
    case CopyPicture:
        page(p, QRectF(1.5, 1, 9, 11));
        lines(p, 3.5, 7.5, 4, 3);
        page(p, QRectF(5.5, 4, 9, 11));
        lines(p, 7.5, 12.5, 8, 3);
        break;
    case PastePicture:
        p.setPen(QPen(QColor(110, 70, 30), 0.8));
        p.setBrush(QColor(180, 120, 60));
        p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12.5), 1, 1);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4, 1, 5, 3));
        page(p, QRectF(6.5, 6, 8, 9));
        lines(p, 8, 12.5, 9, 3);
        break;
    case PalettePicture:
        p.setPen(QPen(QColor(150, 110, 60), 0.8));
        p.setBrush(QColor(235, 205, 150));
        p.drawEllipse(QRectF(1, 3, 13, 11));
        p.setPen(Qt::NoPen);
        for (const auto &[x, y, color] : {std::tuple{4.5, 6.5, QColor(220, 40, 40)},
                                          {8.0, 5.5, QColor(40, 160, 60)},
                                          {11.0, 7.5, QColor(40, 80, 220)},
                                          {5.0, 10.5, QColor(240, 200, 20)}}) {
            p.setBrush(color);
            p.drawEllipse(QPointF(x, y), 1.4, 1.4);
        }
        pencil(p, QPointF(9, 12), QPointF(15.5, 15.5), QColor(120, 80, 40));
        break;
    case BlankPagePicture:
        page(p);
        break;
    case HighlighterPicture:
        page(p);
        lines(p, 5, 11, 5, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 0, 170));
        p.drawRect(QRectF(4.5, 8, 7, 2));
        pencil(p, QPointF(8, 9), QPointF(15, 2), QColor(250, 230, 40));
        break;
    case UndoArrowPicture: {
        p.setPen(QPen(QColor(40, 90, 170), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(3, 3, 11, 10), 90 * 16, -200 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 90, 170));
        p.drawPolygon(QPolygonF({{1, 4}, {6.5, 0.5}, {6.5, 7.5}}));
        break;
    }
    case RedCrossPicture:
        cross(p, QRectF(3, 3, 10, 10), QColor(210, 30, 30), 2.6);
        break;
    case PurpleBookPicture:
        p.setPen(QPen(QColor(70, 20, 90), 0.8));
        p.setBrush(QColor(130, 60, 170));
        p.drawRoundedRect(QRectF(3, 1.5, 10, 13), 1, 1);
        p.setBrush(paper);
        p.drawRect(QRectF(4.5, 12, 8.5, 2.5));
        p.setPen(QPen(QColor(230, 210, 120), 1));
        p.drawLine(QPointF(6, 5), QPointF(11, 5));
        break;
    case WindowWithMagnifierPicture:
        p.setPen(QPen(QColor(40, 70, 130), 0.8));
        p.setBrush(paper);
        p.drawRect(QRectF(1, 2, 13, 11));
        p.setBrush(QColor(70, 110, 190));
        p.drawRect(QRectF(1, 2, 13, 2.5));
        magnifier(p, QPointF(8.5, 9), 2.8);
        break;
    case PageOfLinesPicture:
        page(p, QRectF(2.5, 1, 11, 14));
        lines(p, 4.5, 11.5, 4, 6, QColor(60, 60, 60));
        break;
    case RedButtonPicture:
        p.setPen(QPen(QColor(140, 10, 10), 0.8));
        p.setBrush(QColor(215, 35, 35));
        p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
        cross(p, QRectF(5, 5, 6, 6), Qt::white, 2);
        break;
    case FolderWithArrowPicture:
        openFolder(p);
        p.setPen(QPen(QColor(20, 110, 30), 0.7));
        p.setBrush(QColor(60, 180, 70));
        p.drawPolygon(QPolygonF({{8, 1}, {12, 1}, {12, 4}, {14.5, 4}, {10, 8.5}, {5.5, 4}, {8, 4}}));
        break;
    case BlueTickPicture:
        tick(p, QColor(30, 90, 210), QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5), 2.6);
        break;
    case DocumentWithTickPicture:
        page(p);
        lines(p, 5, 11, 5, 3);
        tick(p, QColor(210, 30, 30), QPointF(5, 11), QPointF(7.5, 13.5), QPointF(14, 6.5), 2);
        break;
    case LoudspeakerPicture:
        p.setPen(QPen(outline, 0.8));
        p.setBrush(QColor(110, 110, 120));
        p.drawPolygon(QPolygonF({{1.5, 6}, {4.5, 6}, {9, 2}, {9, 14}, {4.5, 10}, {1.5, 10}}));
        p.setPen(QPen(QColor(40, 90, 170), 1.1));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(7, 5, 5, 6), -60 * 16, 120 * 16);
        p.drawArc(QRectF(7, 2.5, 8, 11), -60 * 16, 120 * 16);
        break;
    case MagnifierPicture:
        magnifier(p, QPointF(6.5, 6.5), 4.5);
        break;
    case LetterAPicture: {
        QFont font;
        font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Times New Roman")});
        font.setPixelSize(15);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(30, 60, 150));
        p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case ArrowRightPicture:
        arrow(p, true);
        break;
    case ArrowLeftPicture:
        arrow(p, false);
        break;
    default:
        break;
    }
}

} // namespace

QPixmap NoteIcons::picture(int index)
{
    static std::array<QPixmap, count + 1> cache;
    const int slot = (index >= 0 && index < count) ? index : count;
    QPixmap &pixmap = cache[static_cast<size_t>(slot)];
    if (pixmap.isNull()) {
        pixmap = QPixmap(QSize(side, side) * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, slot);
    }
    return pixmap;
}

QIcon NoteIcons::nodeIcon(int normal, int selected)
{
    static QHash<QPair<int, int>, QIcon> cache;
    const auto key = qMakePair(normal, selected);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QIcon icon;
        icon.addPixmap(picture(normal), QIcon::Normal);
        icon.addPixmap(picture(normal), QIcon::Active);
        icon.addPixmap(picture(selected), QIcon::Selected);
        it = cache.insert(key, icon);
    }
    return *it;
}

} // namespace qm
