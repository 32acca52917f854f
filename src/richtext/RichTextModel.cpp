#include "richtext/RichTextModel.h"

namespace qm {

void RichTextModel::Paragraph::append(const QString &more, int runFormat)
{
    if (more.isEmpty())
        return;
    text += more;
    if (!runs.empty() && runs.back().format == runFormat)
        runs.back().length += static_cast<int>(more.size());
    else
        runs.push_back(Run{static_cast<int>(more.size()), runFormat});
}

int RichTextModel::addCharFormat(const QTextCharFormat &format)
{
    m_charFormats.push_back(format);
    return static_cast<int>(m_charFormats.size() - 1);
}

int RichTextModel::addParagraphFormat(const ParagraphFormat &format)
{
    m_paragraphFormats.push_back(format);
    return static_cast<int>(m_paragraphFormats.size() - 1);
}

int RichTextModel::addList(const QTextListFormat &format)
{
    m_lists.push_back(format);
    return static_cast<int>(m_lists.size() - 1);
}

int RichTextModel::addImage(const QString &name, const QByteArray &bytes, const QTextImageFormat &format)
{
    if (!m_imageNames.contains(name)) {
        m_imageNames.insert(name);
        m_images.push_back(Image{name, bytes});
    }
    return addCharFormat(format);
}

void RichTextModel::clearBlocks()
{
    m_blocks.clear();
}

} // namespace qm
