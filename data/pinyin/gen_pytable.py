#!/usr/bin/env python3
"""Generates the tables of pinyinInitials(): src/core/PinyinTable.inc, the initials of each
character, and src/core/PinyinWords.inc, the words read otherwise in drug and formula names.

For every code point U+4E00..U+9FA5 the table holds three characters: up to three
distinct initial letters of the character's Mandarin readings, most common reading
first, padded with blanks.

Source: the Unicode Han database (Debian package unicode-data,
/usr/share/unicode/Unihan_Readings.txt.bz2). Order of the letters:

  1. the first value of kMandarin (the reading in most common use in mainland China);
  2. the further readings of the modern dictionaries, in this order: the second kMandarin
     value, kXHC1983, kTGHZ2013, kHanyuPinlu;
  3. only for characters that neither modern dictionary (kXHC1983, kTGHZ2013) lists:
     the readings of kHanyuPinyin, the large historical dictionary (for common
     characters its lists run on into archaic readings that nobody types: 感 hàn);
  4. characters without kMandarin take their first letter from the first of kTGHZ2013,
     kXHC1983, kHanyuPinlu, kHanyuPinyin that has one.

Then the overrides below, for characters of drug and prescription names whose common
reading there differs from the one the database lists first: users look a template up
by the initials they say aloud.

Some words of drug and formula names are read otherwise than their characters' first
readings, while the characters keep their first reading elsewhere (阿胶 ējiāo but 阿莫西林
āmòxīlín; 枳壳 zhǐqiào but 贝壳 bèiké; 重楼 chónglóu but 重感冒 zhònggǎnmào): those are the
WORDS below. pinyinInitials() looks for them first, the longest match at each position,
and takes each of their characters' initials from them.

Usage: python3 data/pinyin/gen_pytable.py [Unihan_Readings.txt(.bz2)] [table.inc] [words.inc]
The generated files are committed, so building the program does not need unicode-data.
"""

import bz2
import collections
import os
import sys
import unicodedata

FIRST = 0x4E00
LAST = 0x9FA5

# Character -> readings, most common in drug and formula names first. Each replaces the
# character's leading reading; its other readings follow as usual.
OVERRIDES = {
    '咳': ['ké', 'hāi'],    # 止咳, 咳嗽: ké (the database leads with hāi)
    '参': ['shēn', 'cān'],  # 人参, 党参, 丹参, 苦参: shēn
    '术': ['zhú', 'shù'],   # 白术, 苍术, 莪术: zhú
    '调': ['tiáo', 'diào'], # 调经, 调胃承气汤, 川芎茶调散: tiáo
    '蛤': ['gé', 'há'],     # 蛤蚧, 蛤壳: gé
    '芎': ['xiōng'],        # 川芎: xiōng (qiōng is the Taiwan reading)
    '豉': ['chǐ'],          # 淡豆豉, 葱豉汤: chǐ (shì is the Taiwan reading)
    '长': ['cháng', 'zhǎng'],  # 长春西汀, 长效: cháng
    '藏': ['zàng', 'cáng'], # 藏红花, 藏药: zàng
    '茄': ['qié', 'jiā'],   # 颠茄, 荜澄茄, 番茄: qié (jiā only in 雪茄)
    '炔': ['quē', 'guì'],   # 左炔诺孕酮, 炔雌醇: quē, the chemists' reading
    '吖': ['ā', 'yā'],      # 依沙吖啶: ā, the chemists' reading
}

# Words of drug and formula names whose pharmacy reading differs from their characters'
# first readings: word -> one syllable per character. Words may hold characters outside
# the per-character table (䗪, 䓬 lie in Extension A), which the word table then reads.
WORDS = {
    '阿胶': 'ē jiāo',          # 阿胶, 黄连阿胶汤, 复方阿胶浆
    '东阿': 'dōng ē',          # 东阿阿胶 (the county the gelatin is named after)
    '枳壳': 'zhǐ qiào',        # 枳壳, 枳壳散
    '蛤壳': 'gé qiào',
    '罂粟壳': 'yīng sù qiào',
    '螵蛸': 'piāo xiāo',       # 桑螵蛸, 海螵蛸, 桑螵蛸散
    '蛤蟆': 'há ma',           # 蛤蟆油 (蛤 alone is gé: 蛤蚧, 蛤壳)
    '重楼': 'chóng lóu',
    '重组': 'chóng zǔ',        # 重组人胰岛素, 重组人干扰素
    '枸橼': 'jǔ yuán',         # 枸橼酸 (citrate); 枸杞 stays gǒuqǐ
    '䗪虫': 'zhè chóng',       # 大黄䗪虫丸
    '硫䓬': 'liú zhuó',        # 地尔硫䓬
    '氮䓬': 'dàn zhuó',        # 苯二氮䓬
}

# Further readings that the modern dictionaries of the database leave out.
EXTRA = {
    '不': ['fǒu'],  # the literary reading (as 否), which pinyin input methods still offer
}

# Characters for which the database has no Mandarin reading at all. The first seven are
# compound measure units read as two syllables (兙 shíkè, "decagram"); the initial is that
# of the first syllable. 桛, 烪 and 瓼 are Japanese-made characters with no Mandarin
# reading; the initial of their Cantonese reading stands in, so no entry starts blank.
NO_MANDARIN = {
    '兙': 'shí', '兡': 'bǎi', '嗧': 'jiā', '瓧': 'shí', '瓰': 'fēn', '瓱': 'háo', '甅': 'lí',
    '桛': 'lung', '烪': 'guan', '瓼': 'lei',
}

MODERN_FIELDS = ('kXHC1983', 'kTGHZ2013', 'kHanyuPinlu')
FALLBACK_ORDER = ('kTGHZ2013', 'kXHC1983', 'kHanyuPinlu', 'kHanyuPinyin')


def initial(reading):
    """First letter of a pinyin syllable with its tone marks removed, lower case."""
    base = unicodedata.normalize('NFD', reading.strip())
    for ch in base:
        if 'a' <= ch.lower() <= 'z':
            return ch.lower()
    return ''


def readings(field, value):
    """The readings of one Unihan field value, in the order the field lists them."""
    out = []
    for item in value.split():
        if field == 'kHanyuPinlu':
            item = item.split('(')[0]
        elif field in ('kXHC1983', 'kTGHZ2013', 'kHanyuPinyin'):
            item = item.split(':', 1)[-1]
        out.extend(r for r in item.split(',') if r)
    return out


def load(path):
    opener = bz2.open if path.endswith('.bz2') else open
    data = collections.defaultdict(dict)
    with opener(path, 'rt', encoding='utf-8') as f:
        for line in f:
            if not line.startswith('U+'):
                continue
            cp, field, value = line.rstrip('\n').split('\t', 2)
            code = int(cp[2:], 16)
            if FIRST <= code <= LAST:
                data[code][field] = value
    return data


def entry(code, fields):
    ordered = []  # readings, most common first
    override = OVERRIDES.get(chr(code))
    if override:
        ordered.extend(override)
    mandarin = readings('kMandarin', fields.get('kMandarin', ''))
    if mandarin:
        ordered.extend(mandarin)
    else:
        for field in FALLBACK_ORDER:
            found = readings(field, fields.get(field, ''))
            if found:
                ordered.append(found[0])
                break
    for field in MODERN_FIELDS:
        ordered.extend(readings(field, fields.get(field, '')))
    if not any(fields.get(f) for f in ('kXHC1983', 'kTGHZ2013')):
        ordered.extend(readings('kHanyuPinyin', fields.get('kHanyuPinyin', '')))
    ordered.extend(EXTRA.get(chr(code), []))

    letters = []
    for r in ordered:
        letter = initial(r)
        if letter and letter not in letters:
            letters.append(letter)
    letters = letters[:3]
    if not letters and chr(code) in NO_MANDARIN:
        letters = [initial(NO_MANDARIN[chr(code)])]
    if not letters:
        raise SystemExit('no reading for U+%04X' % code)
    return ''.join(letters).ljust(3)


def word_rows(entries):
    """The word table: (word, initials, readings) sorted by UTF-16 code units. Fails on a
    word that is malformed or that the per-character table already reads the same way."""
    rows = []
    for word, reading in WORDS.items():
        syllables = reading.split()
        if len(word) < 2 or len(syllables) != len(word):
            raise SystemExit('word %s: one syllable per character needed' % word)
        if any(ord(ch) > 0xFFFF for ch in word):
            raise SystemExit('word %s: characters outside the BMP are not supported' % word)
        initials = ''.join(initial(r) for r in syllables)
        if not (initials.isascii() and initials.isalpha() and initials.islower()):
            raise SystemExit('word %s: bad initials %r' % (word, initials))
        by_character = ''.join(entries[ord(ch) - FIRST][0] if FIRST <= ord(ch) <= LAST else ch for ch in word)
        if initials == by_character:
            raise SystemExit('word %s: the per-character table already gives %s' % (word, initials))
        rows.append((word, initials, reading))
    rows.sort(key=lambda row: row[0].encode('utf-16-be'))
    return rows


def write_words(target, rows):
    lines = [
        '// Generated by data/pinyin/gen_pytable.py. Do not edit by hand: change WORDS there',
        '// and run it again.',
        '// Words read otherwise in drug and formula names, sorted by UTF-16 code units:',
        '// { word, initials (one per character) }.',
    ]
    for word, initials, reading in rows:
        escaped = ''.join('\\u%04X' % ord(ch) for ch in word)
        lines.append('{u"%s", "%s"}, // %s %s' % (escaped, initials, word, reading))
    with open(target, 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(lines) + '\n')
    print('wrote %s: %d words' % (target, len(rows)))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    core = os.path.join(here, '..', '..', 'src', 'core')
    source = sys.argv[1] if len(sys.argv) > 1 else '/usr/share/unicode/Unihan_Readings.txt.bz2'
    target = sys.argv[2] if len(sys.argv) > 2 else os.path.join(core, 'PinyinTable.inc')
    words_target = sys.argv[3] if len(sys.argv) > 3 else os.path.join(core, 'PinyinWords.inc')
    data = load(source)
    entries = [entry(code, data.get(code, {})) for code in range(FIRST, LAST + 1)]
    counts = collections.Counter(len(e.strip()) for e in entries)
    write_words(words_target, word_rows(entries))

    per_line = 32
    lines = [
        '// Generated by data/pinyin/gen_pytable.py from the Unicode Han database (Unihan %s).' % unihan_version(source),
        '// Do not edit by hand: change the script and run it again.',
        '// Three characters per code point U+4E00..U+9FA5: up to three distinct initials,',
        '// most common reading first, padded with blanks.',
        '// Entries with one letter: %d, two: %d, three: %d.' % (counts[1], counts[2], counts[3]),
    ]
    for start in range(0, len(entries), per_line):
        chunk = ''.join(entries[start:start + per_line])
        lines.append('"%s" // U+%04X' % (chunk, FIRST + start))
    with open(target, 'w', encoding='ascii', newline='\n') as f:
        f.write('\n'.join(lines) + '\n')
    print('wrote %s: %d entries; one letter %d, two %d, three %d'
          % (target, len(entries), counts[1], counts[2], counts[3]))


def unihan_version(path):
    opener = bz2.open if path.endswith('.bz2') else open
    with opener(path, 'rt', encoding='utf-8') as f:
        for line in f:
            if line.startswith('# Unicode version:'):
                return line.split(':', 1)[1].strip()
            if line.startswith('U+'):
                break
    return 'unknown version'


if __name__ == '__main__':
    main()
