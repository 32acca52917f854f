#include "prescriptions/PrescriptionText.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace qm {

namespace {

bool isHan(QChar c)
{
    // Surrogates carry the rarer ideographs (extension B on), which drug names use too.
    return c.script() == QChar::Script_Han || c.isSurrogate() || c == QChar(0x3007);
}

bool isLatin(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           c == QChar(0x03BC); // μ of μg
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isOpening(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{') || c == QChar(0x3010) ||
           c == QChar(0x3014) || c == QChar(0x3016);
}

QChar closingOf(QChar c)
{
    switch (c.unicode()) {
    case '(':
        return QLatin1Char(')');
    case '[':
        return QLatin1Char(']');
    case '{':
        return QLatin1Char('}');
    case 0x3010:
        return QChar(0x3011);
    case 0x3014:
        return QChar(0x3015);
    default:
        return QChar(0x3017);
    }
}

// Units that convert to grams.
struct Unit {
    const char16_t *text;
    double grams;
};
constexpr Unit gramUnits[] = {
    {u"毫克", 0.001}, {u"微克", 0.000001}, {u"千克", 1000}, {u"公斤", 1000}, {u"克", 1}, {u"钱", 3},
};
constexpr Unit latinGramUnits[] = {
    {u"mg", 0.001}, {u"ug", 0.000001}, {u"μg", 0.000001}, {u"mcg", 0.000001}, {u"kg", 1000}, {u"g", 1},
};
// Units of their own: the amount is listed as unread, never guessed.
const QStringList countUnits = {
    QStringLiteral("万单位"), QStringLiteral("单位"), QStringLiteral("毫升"), QStringLiteral("茶匙"),
    QStringLiteral("汤匙"),   QStringLiteral("枚"),   QStringLiteral("片"),   QStringLiteral("条"),
    QStringLiteral("粒"),     QStringLiteral("个"),   QStringLiteral("只"),   QStringLiteral("支"),
    QStringLiteral("头"),     QStringLiteral("茎"),   QStringLiteral("根"),   QStringLiteral("把"),
    QStringLiteral("升"),     QStringLiteral("合"),   QStringLiteral("两"),   QStringLiteral("斤"),
    QStringLiteral("分"),     QStringLiteral("丸"),   QStringLiteral("袋"),   QStringLiteral("包"),
    QStringLiteral("贴"),     QStringLiteral("盒"),   QStringLiteral("瓶"),   QStringLiteral("滴"),
    QStringLiteral("寸"),     QStringLiteral("尾"),   QStringLiteral("对"),   QStringLiteral("具"),
    QStringLiteral("张"),     QStringLiteral("块"),   QStringLiteral("朵"),   QStringLiteral("撮"),
    QStringLiteral("勺"),     QStringLiteral("匙"),   QStringLiteral("厘"),
};
const QStringList latinCountUnits = {QStringLiteral("ml"),  QStringLiteral("iu"),  QStringLiteral("u"),
                                     QStringLiteral("gtt"), QStringLiteral("tab"), QStringLiteral("cap"),
                                     QStringLiteral("pcs")};
// A number with one of these is an instruction (每日1剂, 分2次, 7天), not a dose.
const QStringList instructionUnits = {QStringLiteral("剂"), QStringLiteral("次"), QStringLiteral("日"),
                                      QStringLiteral("天"), QStringLiteral("周"), QStringLiteral("月"),
                                      QStringLiteral("付"), QStringLiteral("副"), QStringLiteral("岁")};
// Latin words after a dose that say how often, not what unit.
const QStringList frequencyWords = {
    QStringLiteral("qd"),    QStringLiteral("bid"), QStringLiteral("tid"), QStringLiteral("qid"), QStringLiteral("qn"),
    QStringLiteral("qod"),   QStringLiteral("prn"), QStringLiteral("st"),  QStringLiteral("sos"), QStringLiteral("qh"),
    QStringLiteral("po"),    QStringLiteral("iv"),  QStringLiteral("im"),  QStringLiteral("ih"),  QStringLiteral("sc"),
    QStringLiteral("ivgtt"), QStringLiteral("hs"),  QStringLiteral("ac"),  QStringLiteral("pc"),  QStringLiteral("qm"),
};
// How a drug is prepared or taken, written beside it.
const QStringList usageWords = {
    QStringLiteral("先煎"), QStringLiteral("后下"),   QStringLiteral("包煎"),     QStringLiteral("另煎"),
    QStringLiteral("烊化"), QStringLiteral("冲服"),   QStringLiteral("吞服"),     QStringLiteral("兑服"),
    QStringLiteral("泡服"), QStringLiteral("焗服"),   QStringLiteral("研末冲服"), QStringLiteral("研末吞服"),
    QStringLiteral("研冲"), QStringLiteral("打碎"),   QStringLiteral("捣碎"),     QStringLiteral("先下"),
    QStringLiteral("后入"), QStringLiteral("布包"),   QStringLiteral("单煎"),     QStringLiteral("研末"),
    QStringLiteral("烊冲"), QStringLiteral("另炖"),   QStringLiteral("久煎"),     QStringLiteral("先煎久煎"),
    QStringLiteral("冲"),   QStringLiteral("去皮尖"), QStringLiteral("去心"),     QStringLiteral("去节"),
    QStringLiteral("口服"),
};
// Words that make the whole prescription a powder or pills.
const QStringList powderWords = {QStringLiteral("为散"),  QStringLiteral("为末"), QStringLiteral("细末"),
                                 QStringLiteral("研末"),  QStringLiteral("散剂"), QStringLiteral("为丸"),
                                 QStringLiteral("丸剂"),  QStringLiteral("蜜丸"), QStringLiteral("水丸"),
                                 QStringLiteral("炼蜜"),  QStringLiteral("冲服"), QStringLiteral("吞服"),
                                 QStringLiteral("装胶囊")};

// Words that begin an instruction, never a drug's name.
bool isInstruction(const QString &name)
{
    static const QStringList starts = {QStringLiteral("每"),   QStringLiteral("共"),   QStringLiteral("上药"),
                                       QStringLiteral("以上"), QStringLiteral("日"),   QStringLiteral("一日"),
                                       QStringLiteral("分"),   QStringLiteral("顿服"), QStringLiteral("水煎")};
    for (const QString &w : starts)
        if (name.startsWith(w))
            return true;
    return false;
}

bool mentionsPowder(const QString &text)
{
    for (const QString &w : powderWords)
        if (text.contains(w))
            return true;
    return false;
}

QString normalised(const QString &body)
{
    // Full-width digits, letters and punctuation become their ASCII forms (and ㎎, ㎏ their
    // letters). Most texts hold none: they are not normalised at all.
    const bool compatibilityForms = std::any_of(body.cbegin(), body.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0xFF00 && u <= 0xFFEF) || (u >= 0x3300 && u <= 0x33FF) || u == 0x3000;
    });
    QString text = compatibilityForms ? body.normalized(QString::NormalizationForm_KC) : body;
    text.replace(QChar(0x301C), QLatin1Char('~')); // 〜
    text.replace(QChar(0x2014), QLatin1Char('-'));
    text.replace(QChar(0x2013), QLatin1Char('-'));
    return text;
}

// A dose in Chinese numerals at the end of a name: "附子三钱".
const QRegularExpression &chineseDose()
{
    static const QRegularExpression re(QStringLiteral("^(.+?)([一二三四五六七八九十两半]+)(钱|克)$"));
    return re;
}

double chineseNumber(const QString &s)
{
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    if (s == QStringLiteral("半"))
        return 0.5;
    double value = 0;
    double current = 0;
    for (QChar c : s) {
        if (c == QChar(u'十')) {
            value += (current == 0 ? 1 : current) * 10;
            current = 0;
        } else if (c == QChar(u'两')) {
            current = 2;
        } else if (c == QChar(u'半')) {
            current += 0.5;
        } else {
            current = digits.indexOf(c);
        }
    }
    return value + current;
}

class LineReader {
public:
    LineReader(const QString &line, int number, PrescriptionText &result,
               const std::function<bool(QStringView)> &isKnownName)
        : s(line), n(static_cast<int>(line.size())), lineNo(number), out(result), known(isKnownName)
    {
    }

    void read()
    {
        while (i < n) {
            const QChar c = s[i];
            if (isOpening(c)) {
                readNote();
            } else if (isHan(c)) {
                readDrug();
            } else if (isLatin(c)) {
                attachUsage(readLatin());
            } else if (isDigit(c)) {
                // A number with no name before it: skip it with its unit (0.5g×3: the 3).
                double v = 0;
                readNumber(&v);
                readUnitSkip();
            } else {
                ++i;
            }
        }
    }

private:
    void skipSpaces()
    {
        while (i < n && (s[i].isSpace()))
            ++i;
    }

    QString readLatin()
    {
        const int start = i;
        while (i < n && (isLatin(s[i]) || (i > start && isDigit(s[i]))))
            ++i;
        return s.mid(start, i - start);
    }

    void readNote()
    {
        const QChar close = closingOf(s[i]);
        const int start = ++i;
        while (i < n && s[i] != close)
            ++i;
        const QString note = s.mid(start, i - start).trimmed();
        if (i < n)
            ++i;
        attachUsage(note);
    }

    void attachUsage(const QString &note)
    {
        if (note.isEmpty())
            return;
        if (last >= 0) {
            PrescribedDrug &d = out.drugs[last];
            d.usage += d.usage.isEmpty() ? note : QStringLiteral("，") + note;
        } else if (mentionsPowder(note)) {
            out.powderOrPill = true;
        }
    }

    bool knownAt(int start, int end) const
    {
        if (!known)
            return false;
        for (int len = end - start; len >= 2; --len)
            if (known(QStringView(s).mid(start, len)))
                return true;
        return false;
    }

    int hanRunEnd(int from) const
    {
        int j = from;
        while (j < n && isHan(s[j]))
            ++j;
        return j;
    }

    bool readNumber(double *value)
    {
        const int start = i;
        while (i < n && (isDigit(s[i]) || (s[i] == QLatin1Char('.') && i + 1 < n && isDigit(s[i + 1]))))
            ++i;
        *value = s.mid(start, i - start).toDouble();
        // A range: the upper end is what may be given.
        int j = i;
        while (j < n && s[j] == QLatin1Char(' '))
            ++j;
        if (j < n &&
            (s[j] == QLatin1Char('-') || s[j] == QLatin1Char('~') || s[j] == QChar(u'至') || s[j] == QChar(u'到'))) {
            ++j;
            while (j < n && s[j] == QLatin1Char(' '))
                ++j;
            if (j < n && isDigit(s[j])) {
                const int upper = j;
                while (j < n && (isDigit(s[j]) || (s[j] == QLatin1Char('.') && j + 1 < n && isDigit(s[j + 1]))))
                    ++j;
                *value = s.mid(upper, j - upper).toDouble();
                i = j;
            }
        }
        return i > start;
    }

    void readUnitSkip()
    {
        skipSpaces();
        if (i < n && isLatin(s[i])) {
            const int save = i;
            const QString word = readLatin().toLower();
            if (frequencyWords.contains(word))
                i = save;
        } else if (i < n && isHan(s[i])) {
            const QStringView rest = QStringView(s).mid(i);
            for (const QStringList *units : {&countUnits, &instructionUnits})
                for (const QString &u : *units)
                    if (rest.startsWith(u)) {
                        i += static_cast<int>(u.size());
                        return;
                    }
            for (const Unit &u : gramUnits) {
                const QStringView t(u.text);
                if (rest.startsWith(t)) {
                    i += static_cast<int>(t.size());
                    return;
                }
            }
        }
    }

    enum class UnitKind { None, Grams, Count, Instruction };

    // Reads the unit at i; grams per unit for Grams, the unit's text for Count.
    UnitKind readUnit(double *gramsPerUnit, QString *unitText)
    {
        const int save = i;
        skipSpaces();
        if (i < n && isLatin(s[i])) {
            const int start = i;
            const QString word = readLatin();
            const QString lower = word.toLower();
            for (const Unit &u : latinGramUnits) {
                if (lower == QStringView(u.text)) {
                    *gramsPerUnit = u.grams;
                    *unitText = word;
                    return UnitKind::Grams;
                }
            }
            if (latinCountUnits.contains(lower)) {
                *unitText = word;
                return UnitKind::Count;
            }
            // tid, bid …: said after a bare number; anything else is not a unit either.
            i = start;
            return UnitKind::None;
        }
        if (i < n && isHan(s[i])) {
            const QStringView rest = QStringView(s).mid(i);
            for (const Unit &u : gramUnits) {
                const QStringView t(u.text);
                if (rest.startsWith(t)) {
                    i += static_cast<int>(t.size());
                    *gramsPerUnit = u.grams;
                    *unitText = t.toString();
                    return UnitKind::Grams;
                }
            }
            // A unit character that begins a drug's name is the name ("6片姜黄").
            if (knownAt(i, hanRunEnd(i))) {
                i = save;
                return UnitKind::None;
            }
            for (const QString &u : instructionUnits) {
                if (rest.startsWith(u)) {
                    i += static_cast<int>(u.size());
                    *unitText = u;
                    return UnitKind::Instruction;
                }
            }
            for (const QString &u : countUnits) {
                if (rest.startsWith(u)) {
                    i += static_cast<int>(u.size());
                    *unitText = u;
                    return UnitKind::Count;
                }
            }
        }
        i = save;
        return UnitKind::None;
    }

    void readDrug()
    {
        const int start = i;
        while (i < n) {
            const QChar c = s[i];
            if (isHan(c) || c == QChar(0x00B7)) {
                ++i;
            } else if (isLatin(c) && i > start) {
                ++i; // 维生素B, 辅酶Q
            } else if (isDigit(c) && i > start && isLatin(s[i - 1]) && i + 1 < n &&
                       (isHan(s[i + 1]) || isDigit(s[i + 1]) || isLatin(s[i + 1]))) {
                // 维生素B1片, 辅酶Q10胶囊: digits after a letter and before more of the name.
                while (i < n && isDigit(s[i]))
                    ++i;
            } else {
                break;
            }
        }
        QString name = s.mid(start, i - start);

        const bool knownName = known && known(name);
        if (usageWords.contains(name) || (!knownName && mentionsPowder(name))) {
            if (last >= 0)
                attachUsage(name);
            else if (mentionsPowder(name))
                out.powderOrPill = true;
            return;
        }
        if (!knownName && isInstruction(name)) {
            skipSpaces();
            double ignored = 0;
            if (i < n && isDigit(s[i]) && readNumber(&ignored))
                readUnitSkip();
            return; // 每服6g, 共研, 日服2次
        }

        PrescribedDrug drug;
        drug.line = lineNo;
        bool each = false; // 当归、川芎各10g: the dose is each one's
        const int afterName = i;
        skipSpaces();
        if (i < n && isDigit(s[i])) {
            const int numberStart = i;
            double value = 0;
            readNumber(&value);
            double perUnit = 1;
            QString unit;
            const UnitKind kind = readUnit(&perUnit, &unit);
            if (kind == UnitKind::Instruction) {
                if (mentionsPowder(name))
                    out.powderOrPill = true;
                return; // 每日1剂, 分2次: not a drug
            }
            if (name.endsWith(QChar(u'各')) && name.size() > 1) {
                name.chop(1);
                each = true;
            }
            drug.amountText = s.mid(numberStart, i - numberStart).simplified();
            if (kind == UnitKind::Grams) {
                drug.grams = value * perUnit;
                drug.doseRead = true;
            } else if (kind == UnitKind::Count) {
                drug.unreadUnit = unit;
            } else {
                drug.grams = value;
                drug.doseRead = true;
                drug.bareNumber = true;
            }
        } else {
            i = afterName;
            const QRegularExpressionMatch m = chineseDose().match(name);
            if (m.hasMatch()) {
                name = m.captured(1);
                if (name.endsWith(QChar(u'各')) && name.size() > 1) {
                    name.chop(1);
                    each = true;
                }
                drug.amountText = m.captured(2) + m.captured(3);
                drug.grams = chineseNumber(m.captured(2)) * (m.captured(3) == QStringLiteral("钱") ? 3 : 1);
                drug.doseRead = true;
            }
        }
        drug.name = name;
        if (each) {
            for (int k : std::as_const(undosed)) {
                PrescribedDrug &d = out.drugs[k];
                d.amountText = drug.amountText;
                d.grams = drug.grams;
                d.doseRead = drug.doseRead;
                d.bareNumber = drug.bareNumber;
                d.unreadUnit = drug.unreadUnit;
            }
        }
        out.drugs.append(drug);
        last = static_cast<int>(out.drugs.size()) - 1;
        if (drug.amountText.isEmpty())
            undosed.append(last);
        else
            undosed.clear();
    }

    const QString &s;
    const int n;
    const int lineNo;
    PrescriptionText &out;
    const std::function<bool(QStringView)> &known;
    int i = 0;
    int last = -1;      // the drug notes on this line belong to
    QList<int> undosed; // drugs since the last dose, for 各
};

} // namespace

QString PrescribedDrug::display() const
{
    return amountText.isEmpty() ? name : name + QLatin1Char(' ') + amountText;
}

bool PrescribedDrug::takenAsPowder() const
{
    return usage.contains(QChar(u'冲')) || usage.contains(QChar(u'吞')) || usage.contains(QStringLiteral("研末")) ||
           usage.contains(QStringLiteral("入丸")) || usage.contains(QStringLiteral("入散"));
}

PrescriptionText readPrescription(const QString &body, const std::function<bool(QStringView)> &isKnownName)
{
    PrescriptionText result;
    const QString text = normalised(body);
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = unified.split(QLatin1Char('\n'));
    for (int k = 0; k < lines.size(); ++k)
        LineReader(lines[k], k + 1, result, isKnownName).read();
    return result;
}

} // namespace qm
