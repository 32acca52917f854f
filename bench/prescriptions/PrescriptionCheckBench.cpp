// Figures of the prescription check: one template of 30 drugs, and every one of 20,000
// generated templates read from data.db and checked as "审查全部模版" does, plus reading
// the rules from the shipped qmedo.db.
//
// Run: build/bench/prescriptions_check_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "data/Database.h"
#include "prescriptions/CheckRules.h"
#include "prescriptions/PrescriptionCheck.h"
#include "prescriptions/PrescriptionCheckAll.h"
#include "prescriptions/PrescriptionStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int templateCount = 20000;

qm::Database &dictionary()
{
    static qm::Database db(QStringLiteral(QM_SHIPPED_DICTIONARY), qm::Database::Mode::ReadOnly);
    return db;
}

const qm::CheckRules &rules()
{
    static const qm::CheckRules loaded = qm::CheckRuleStore(dictionary()).load().value();
    return loaded;
}

// Names as prescriptions write them: entries, aliases, processed forms with a prefix.
QStringList drugNames()
{
    QStringList names(rules().herbEntries.cbegin(), rules().herbEntries.cend());
    for (auto it = rules().aliases.cbegin(); it != rules().aliases.cend(); ++it)
        names << it.key();
    names << QStringLiteral("炒白术") << QStringLiteral("醋香附") << QStringLiteral("酒大黄")
          << QStringLiteral("焦山楂") << QStringLiteral("阿莫西林胶囊") << QStringLiteral("消渴丸");
    std::sort(names.begin(), names.end());
    return names;
}

// One line per drug or several on a line, doses in the ways users write them.
QString generatedTemplate(const QStringList &names, int drugs, QRandomGenerator &rng)
{
    static const QStringList units = {QStringLiteral("g"), QStringLiteral("克"), QStringLiteral(" g"),
                                      QStringLiteral("g"), QStringLiteral(""),   QStringLiteral("枚")};
    QString body;
    for (int i = 0; i < drugs; ++i) {
        body += names[rng.bounded(static_cast<int>(names.size()))];
        body += rng.bounded(2) ? QStringLiteral(" ") : QString();
        body += QString::number(1 + rng.bounded(30)) + units[rng.bounded(static_cast<int>(units.size()))];
        body += rng.bounded(3) == 0 ? QStringLiteral("\r\n") : QStringLiteral(" ");
    }
    return body + QStringLiteral("\r\n水煎服，每日1剂，分2次温服");
}

void BM_LoadRules(benchmark::State &state)
{
    for (auto _ : state) {
        qm::Result<qm::CheckRules> loaded = qm::CheckRuleStore(dictionary()).load();
        benchmark::DoNotOptimize(loaded.ok());
    }
}
BENCHMARK(BM_LoadRules)->Unit(benchmark::kMillisecond);

void BM_CheckTemplateOf30Drugs(benchmark::State &state)
{
    QRandomGenerator rng(30);
    const QString body = generatedTemplate(drugNames(), 30, rng);
    int warnings = 0;
    for (auto _ : state) {
        const qm::CheckReport report = qm::checkPrescription(rules(), body);
        warnings = static_cast<int>(report.warnings.size());
        benchmark::DoNotOptimize(warnings);
    }
    state.SetLabel(QStringLiteral("30 drugs, %1 warnings").arg(warnings).toStdString());
}
BENCHMARK(BM_CheckTemplateOf30Drugs)->Unit(benchmark::kMicrosecond);

struct Templates {
    QTemporaryDir dir;
    QString path;
    Templates()
    {
        path = QDir(dir.path()).filePath(QStringLiteral("data.db"));
        qm::Database db(path, qm::Database::Mode::ReadWriteCreate);
        QFile schema(QStringLiteral(":/data/user-schema.sql"));
        schema.open(QIODevice::ReadOnly);
        db.exec(QString::fromUtf8(schema.readAll()));
        db.exec(QStringLiteral("BEGIN"));
        PrescriptionStore store(db);
        const QStringList names = drugNames();
        QRandomGenerator rng(20000);
        for (int i = 0; i < templateCount; ++i) {
            PrescriptionRow row;
            row.cfname = QStringLiteral("模版%1").arg(i);
            row.zhenduan = QStringLiteral("诊断");
            row.chufang = generatedTemplate(names, 6 + rng.bounded(19), rng); // 6 to 24 drugs
            (void)store.insert(row).value();
        }
        db.exec(QStringLiteral("COMMIT"));
    }
};

void BM_CheckAllTemplates(benchmark::State &state)
{
    static Templates templates;
    int flagged = 0;
    for (auto _ : state) {
        qm::CheckProgress progress;
        const qm::Result<qm::CheckAllResult> result = qm::checkAllTemplates(templates.path, rules(), progress);
        flagged = static_cast<int>(result.value().withWarnings.size());
        benchmark::DoNotOptimize(flagged);
    }
    state.SetLabel(
        QStringLiteral("%1 templates of 6-24 drugs, %2 with warnings").arg(templateCount).arg(flagged).toStdString());
}
BENCHMARK(BM_CheckAllTemplates)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
