#pragma once

#include "dictionary/DrugKind.h"

#include <QString>

#include <functional>

namespace qm {

// A drug's insert as the detail boxes of the dictionary page show it. Each field is
// named after what its box is labelled with; the box is given beside it.
struct DrugDetail {
    QString name;              // 名称: the list entry
    QString type;              // 类型
    QString specification;     // 规格
    QString characters;        // 性状
    QString ingredients;       // 主要成分
    QString usage;             // 作用用途
    QString pharmacokinetics;  // 药物动力学
    QString indications;       // 适应症
    QString dosage;            // 用量用法
    QString adverseReactions;  // 不良反应
    QString contraindications; // 用药禁忌
    QString cautions;          // 注意事项
    QString pregnancy;         // 孕期哺乳期
    QString pediatric;         // 儿童用药
    QString geriatric;         // 老人用药
    QString overdosage;        // 药物过量

    bool operator==(const DrugDetail &) const = default;
};

// Reads a column of the detail row by name; NULL reads as the empty text.
using ColumnReader = std::function<QString(const QString &column)>;

// Fills the boxes from one detail row (XYDetail, CYDetail or ZYDetail by kind). Boxes
// the kind has no column for are empty. The specification is cleaned.
DrugDetail detailFromRow(DrugKind kind, const QString &entry, const ColumnReader &column);

// The specification as its box shows it: no blanks, subscript tags removed (only when
// an opening tag is present), line breaks CR LF removed.
QString cleanSpecification(QString text);

// The whole insert as one headed text: 16 sections for western and patent medicines,
// 12 for herbal medicines; two line breaks between sections, none after the last.
QString detailText(DrugKind kind, const DrugDetail &detail);

} // namespace qm
