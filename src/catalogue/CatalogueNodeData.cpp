#include "catalogue/CatalogueNodeData.h"

#include "core/TextCodec.h"

namespace qm {

QString catalogueName(const QString &name)
{
    // No UTF-16 unit takes more than two bytes of GBK, so short names need no conversion;
    // that keeps loading a large catalogue quick.
    if (name.size() * 2 <= catalogueNameBytes)
        return name;
    bool ascii = true;
    for (QChar c : name) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return name.left(catalogueNameBytes);
    return cutToGbkBytes(name, catalogueNameBytes);
}

} // namespace qm
