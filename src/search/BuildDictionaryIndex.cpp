// Adds the search index to a freshly built qmedo.db: run by the build, never by users.
#include "data/Database.h"
#include "search/SearchIndex.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream err(stderr);
    if (arguments.size() != 2) {
        err << "usage: qm_build_search_index qmedo.db\n";
        return 2;
    }
    try {
        qm::Database db(arguments.at(1));
        if (const qm::Status built = qm::SearchIndex::buildDictionaryIndex(db); !built) {
            err << "indexing failed: " << built.reason() << '\n';
            return 1;
        }
        db.exec(QStringLiteral("VACUUM"));
    } catch (const qm::DbError &e) {
        err << "indexing failed: " << e.message() << '\n';
        return 1;
    }
    return 0;
}
