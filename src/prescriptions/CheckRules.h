#pragma once

#include "core/Result.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace qm {

class Database;

// The prescription check's rules as read from the dictionary (tables Rx*), with the
// names of the dictionary's entries. Read once and shared: nothing changes them after
// loading, so several threads may read one set at once.
struct CheckRules {
    struct Alias {
        QString name;
        bool processedForm = false; // 炮制品: counts as the herb it is made from
    };
    struct Pair {
        QString rule; // 十八反 or 十九畏
        QString sideA;
        QString sideB;
        QString source;
    };
    struct Member {
        int pair = 0; // index into pairs
        int side = 1;
        QString note;
    };
    struct Pregnancy {
        QString kind;  // 中药, 中成药, 化学药品
        QString level; // 禁用, 忌用, 慎用
        QString wording;
        QString source;
    };
    struct DoseLimit {
        QString toxicity;
        double maxGrams = 0;
        QString maxText;
        double powderMaxGrams = -1; // below 0: no daily maximum for 散/丸/冲服
        QString powderText;
        QString source;
    };

    QHash<QString, Alias> aliases;
    QList<Pair> pairs;
    QHash<QString, QList<Member>> members; // herb → the pair sides it stands on
    QHash<QString, Pregnancy> pregnancy;
    QHash<QString, DoseLimit> doses;
    QHash<QString, QStringList> patentIngredients;

    QSet<QString> herbEntries;             // ZYDetail names
    QSet<QString> herbNames;               // entries and every herb a rule or alias names
    QSet<QString> patentNames;             // CYIndex names
    QSet<QString> westernNames;            // XYIndex names
    QHash<QString, QString> westernByCore; // generic name without salt and form → entry

    // Whether text is a name the check knows (an entry, an alias, a herb a rule names).
    bool isKnownName(QStringView text) const;
    // Fills herbNames and westernByCore from the tables above.
    void index();
};

// A western drug's generic name without its salt and dosage form: 盐酸二甲双胍片 → 二甲双胍,
// 阿莫西林胶囊 → 阿莫西林, 注射用头孢曲松钠 → 头孢曲松.
QString westernCore(const QString &name);

// Reads the rules from the dictionary database.
class CheckRuleStore {
public:
    explicit CheckRuleStore(Database &db) : m_db(db) {}
    // The rules, or the reason they cannot be read (a dictionary of an older edition has
    // no rule tables).
    Result<CheckRules> load();

private:
    Database &m_db;
};

} // namespace qm
